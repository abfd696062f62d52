// The sample macros of a new root, in the global template NORMAL.DOT:
// each shows what a macro library does, ready to run from Tools > Macro.
#pragma once

#include <string>
#include <vector>

#if VELM_HAVE_DOCUMENT_WRITER
#include "formats/document_content.h"
#endif

namespace velm::desktop {

// Where the word processor finds its global template in a new root.
inline constexpr const char* kGlobalTemplate = "C:\\WINWORD\\TEMPLATE\\NORMAL.DOT";

#if VELM_HAVE_DOCUMENT_WRITER
std::vector<winword::formats::MacroEntry> sample_macros();
#endif

// Writes NORMAL.DOT with the samples, unless the root has one already.
// What could not be written, in one line; empty when all went well.
std::string write_sample_macros();

}  // namespace velm::desktop
