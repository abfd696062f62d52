// The sample structure that macros try the accessors on: one movable block
// of global memory, filled once when the library starts.
#pragma once

#include "win16/types.h"

namespace vialib {

constexpr char kSampleText[] = "This is a string";
constexpr char kSampleBoxText[] = "Hello World!";
constexpr char kSampleBoxCaption[] = "BOX";
constexpr short kSampleInt = 3;
constexpr LONG kSampleLong = 1234567;
constexpr float kSampleFloat = 3.14159f;
constexpr double kSampleDouble = 0.123456;

class SampleStructure {
public:
    // False when the block cannot be had; nothing is kept then.
    bool create(HINSTANCE library);
    void destroy();
    void* address() const { return bytes_; }

private:
    HGLOBAL block_ = 0;
    void* bytes_ = nullptr;
};

// The sample function: shows the "Hello World!" box.
void sample_function();

}  // namespace vialib
