/*
 * Formats version numbers with snprintf, which cuts an oversized result to the buffer instead of
 * overrunning it.
 */
#include "version_text.h"

#include <cstdio>

namespace datimo {

std::string version_text(int major, int minor, int revision) {
    char text[32];
    if (revision == 0) std::snprintf(text, sizeof text, "%d.%.2d", major, minor);
    else std::snprintf(text, sizeof text, "%d.%.2d.%.3d", major, minor, revision);
    return text;
}

}  // namespace datimo
