// The boxes the sample function asked for in the unit tests.
#pragma once

#include <string>
#include <vector>

namespace vialib_test {

struct ShownBox {
    std::string text;
    std::string caption;
};
std::vector<ShownBox>& shown_boxes();

}  // namespace vialib_test
