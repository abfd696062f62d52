// Screenshots compared pixel for pixel with reference pictures of our own,
// kept in the source tree. When a look changes on purpose, run
// scripts/update-reference-images, which sets VELM_UPDATE_REFERENCE_IMAGES
// so that these checks write the pictures again instead of comparing.
#pragma once

#include <filesystem>

namespace velm::testing {

// Saves the screen and compares it with the picture at `reference`, a path
// relative to the source tree; a test failure names the first difference.
void expect_screen_like_reference(const std::filesystem::path& reference);

}  // namespace velm::testing
