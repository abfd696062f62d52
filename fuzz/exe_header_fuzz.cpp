// Feeds arbitrary bytes to the executable-header reader as a file's content.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "exe_description.h"

namespace {

// Borrows the fuzzer's bytes without copying, so it must not outlive the call that made it.
class BytesReader : public velmdos::ByteReader {
public:
    BytesReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    long read_at(DWORD offset, BYTE* out, std::size_t count) override {
        if (offset >= size_) return 0;
        // The check above keeps the subtraction from wrapping. Of 10 bytes, a read of 4 at offset
        // 8 gives 2.
        const std::size_t got = count < size_ - offset ? count : size_ - offset;
        std::memcpy(out, data_ + offset, got);
        return static_cast<long>(got);
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    BytesReader reader(data, size);
    velmdos::ExeDescription result = velmdos::describe_executable(reader, "C:\\FUZZ\\INPUT.EXE");
    // A text exactly as long as the room already fails.
    if (result.text.size() >= velmdos::kDescriptionRoom) std::abort();
    return 0;
}
