// Stands in for the module's message box in the unit tests.
#include "sample_box_recorder.h"

#include "sample_box.h"

namespace vialib_test {

std::vector<ShownBox>& shown_boxes() {
    static std::vector<ShownBox> boxes;
    return boxes;
}

}  // namespace vialib_test

void vialib::show_sample_box(const char* text, const char* caption) {
    vialib_test::shown_boxes().push_back({text, caption});
}
