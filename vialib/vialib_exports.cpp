// VIALIB's exports, its start routine and its exit procedure.
//
// Addresses arrive as native pointers and are used as they are: the
// library checks neither them nor the offsets. Function pointers arrive as
// procedure handles; one that names no procedure is not called, since the
// platform's handle look-up already tells so.
#include "argument_list.h"
#include "memory_access.h"
#include "native_call.h"
#include "real_words.h"
#include "sample_structure.h"
#include "string_copies.h"
#include "vialib/vialib.h"
#include "win16/kernel.h"

namespace {

constexpr short kStored = 0;

vialib::SampleStructure& sample() {
    static vialib::SampleStructure the_sample;
    return the_sample;
}

double as_received(WORD reversed, double value) { return reversed != 0 ? vialib::with_words_reversed(value) : value; }

template <class Result>
Result call_without_arguments(FARPROC function) {
    auto* native = ProcPointerAs<Result()>(function);
    if (native == nullptr) return Result();
    return native();
}

}  // namespace

extern "C" {

int LibMain(HINSTANCE instance, WORD data_segment, WORD heap_size, LPSTR command_line) {
    return sample().create(instance) ? 1 : 0;
}

int WEP(int exit_type) {
    sample().destroy();
    return 1;
}

short VL_PEEK(LPVOID pointer, WORD offset) { return vialib::read_at<signed char>(pointer, offset); }

short VL_POKE(LPVOID pointer, WORD offset, WORD value) {
    vialib::write_at<BYTE>(pointer, offset, LOBYTE(value));
    return kStored;
}

short VL_GETINT(LPVOID pointer, WORD offset) { return vialib::read_at<short>(pointer, offset); }

short VL_SETINT(LPVOID pointer, WORD offset, short value) {
    vialib::write_at<short>(pointer, offset, value);
    return kStored;
}

LONG VL_GETLONG(LPVOID pointer, WORD offset) { return vialib::read_at<LONG>(pointer, offset); }

short VL_SETLONG(LPVOID pointer, WORD offset, LONG value) {
    vialib::write_at<LONG>(pointer, offset, value);
    return kStored;
}

double VL_GETFLOAT(LPVOID pointer, WORD offset) { return vialib::read_at<float>(pointer, offset); }

short VL_SETFLOAT(LPVOID pointer, WORD offset, WORD reversed, double value) {
    vialib::write_at<float>(pointer, offset, static_cast<float>(as_received(reversed, value)));
    return kStored;
}

double VL_GETDOUBLE(LPVOID pointer, WORD offset) { return vialib::read_at<double>(pointer, offset); }

short VL_SETDOUBLE(LPVOID pointer, WORD offset, WORD reversed, double value) {
    vialib::write_at<double>(pointer, offset, as_received(reversed, value));
    return kStored;
}

LPSTR VL_GETSTRING(LPVOID pointer, WORD offset) {
    static char empty[] = "";
    LPSTR stored = vialib::read_at<LPSTR>(pointer, offset);
    return stored != nullptr ? stored : empty;
}

short VL_SETSTRING(LPVOID pointer, WORD offset, LPCSTR text) {
    if (text != nullptr) vialib::write_at<LPSTR>(pointer, offset, vialib::keep_copy_of(text));
    return kStored;
}

FARPROC VL_GETFUNCPTR(LPVOID pointer, WORD offset) { return vialib::read_at<FARPROC>(pointer, offset); }

void VL_EXECVOIDFUNCPTR(FARPROC function) { call_without_arguments<void>(function); }

short VL_EXECINTFUNCPTR(FARPROC function) { return call_without_arguments<short>(function); }

LONG VL_EXECLONGFUNCPTR(FARPROC function) { return call_without_arguments<LONG>(function); }

LONG VL_EXECVAFUNCPTR(FARPROC function, const VLARGUMENT* arguments, WORD count) {
    const auto list = vialib::collect_arguments(arguments, count);
    NATIVEPROC native = ProcPointer(function);
    if (!list || native == nullptr) return 0;
    return vialib::call_with_arguments(native, *list);
}

LPVOID VL_GETSTRUCT() { return sample().address(); }

}  // extern "C"
