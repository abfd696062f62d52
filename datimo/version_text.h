// The library's version as text: 1.02.001.
#pragma once

#include <string>

namespace datimo {

inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 2;
inline constexpr int kVersionRevision = 1;

// "major.minor.revision" with two and three digits, or "major.minor" when
// the revision is 0.
std::string version_text(int major = kVersionMajor, int minor = kVersionMinor, int revision = kVersionRevision);

}  // namespace datimo
