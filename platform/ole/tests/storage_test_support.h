// Small helpers of the structured-storage tests: owning interface
// pointers and whole-stream reads and writes.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "win16/ole.h"

namespace ole_test {

// Releases the interface it holds when it goes.
template <class Interface>
class Held {
public:
    Held() = default;
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() { reset(); }
    Interface** out() {
        reset();
        return &pointer_;
    }
    Interface* operator->() const { return pointer_; }
    Interface* get() const { return pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }
    void reset() {
        if (pointer_) pointer_->Release();
        pointer_ = nullptr;
    }

private:
    Interface* pointer_ = nullptr;
};

inline constexpr DWORD kCreateMode = STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE;
inline constexpr DWORD kReadRoot = STGM_READ | STGM_SHARE_DENY_WRITE;
inline constexpr DWORD kReadElement = STGM_READ | STGM_SHARE_EXCLUSIVE;

inline void write_stream(IStorage* storage, const char* name, const std::string& bytes) {
    Held<IStream> stream;
    ASSERT_EQ(storage->CreateStream(name, kCreateMode, 0, 0, stream.out()), S_OK) << name;
    ULONG written = 0;
    ASSERT_EQ(stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &written), S_OK);
    EXPECT_EQ(written, bytes.size());
}

// The bytes of `count` at `offset` of a stream, as far as they go.
inline std::string read_at(IStream* stream, std::uint64_t offset, ULONG count) {
    ULARGE_INTEGER position{};
    EXPECT_EQ(stream->Seek(make_large(static_cast<std::int64_t>(offset)), STREAM_SEEK_SET, &position), S_OK);
    EXPECT_EQ(to_uint64(position), offset);
    std::string bytes(count, '\0');
    ULONG got = 0;
    EXPECT_EQ(stream->Read(bytes.data(), count, &got), S_OK);
    bytes.resize(got);
    return bytes;
}

inline std::string pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return bytes;
}

}  // namespace ole_test
