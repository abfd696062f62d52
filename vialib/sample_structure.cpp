#include "sample_structure.h"

#include <string>

#include "memory_access.h"
#include "string_copies.h"
#include "vialib/vialib.h"
#include "win16/kernel.h"
#include "win16/user.h"

namespace vialib {

namespace {

// One block for every caller of the library, so it belongs to the library
// and not to whichever task happened to load it first.
constexpr UINT kSampleFlags = GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_SHARE;

std::string padded_sample_text() {
    std::string text = kSampleText;
    text.resize(VL_SAMPLE_TEXT_LENGTH, ' ');
    return text;
}

}  // namespace

// A box of its own, owned by no window.
void sample_function() { MessageBox(0, kSampleBoxText, kSampleBoxCaption, MB_OK); }

bool SampleStructure::create(HINSTANCE library) {
    block_ = GlobalAlloc(kSampleFlags, VL_SAMPLE_SIZE);
    if (block_ == 0) return false;
    bytes_ = GlobalLock(block_);
    if (bytes_ == nullptr) {
        GlobalFree(block_);
        block_ = 0;
        return false;
    }
    write_at<short>(bytes_, VL_SAMPLE_INT_OFFSET, kSampleInt);
    write_at<LONG>(bytes_, VL_SAMPLE_LONG_OFFSET, kSampleLong);
    write_at<float>(bytes_, VL_SAMPLE_FLOAT_OFFSET, kSampleFloat);
    write_at<double>(bytes_, VL_SAMPLE_DOUBLE_OFFSET, kSampleDouble);
    write_at<LPSTR>(bytes_, VL_SAMPLE_STRING_OFFSET, keep_copy_of(padded_sample_text().c_str()));
    write_at<FARPROC>(bytes_, VL_SAMPLE_FUNCTION_OFFSET, MakeProcInstance(&sample_function, library));
    return true;
}

void SampleStructure::destroy() {
    if (block_ == 0) return;
    GlobalUnlock(block_);
    GlobalFree(block_);
    block_ = 0;
    bytes_ = nullptr;
}

}  // namespace vialib
