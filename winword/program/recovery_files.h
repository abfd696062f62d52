// Copies of unsaved documents kept when the desktop stopped where nobody
// could be asked: a folder RECOVER beside the program file, with the list
// RECOVER.INI that names where each copy belongs.
#pragma once

#include <string>
#include <vector>

#include "formats/document_content.h"
#include "win16/win16.h"

namespace winword {

struct KeptCopy {
    std::string file;      // the copy's DOS path
    std::string original;  // the document's own path; empty for a new one
};

// The folder of the copies for the program of `instance`.
std::string recovery_folder(HINSTANCE instance);
// Writes `content` to a new copy in `folder` and lists it; false when
// either could not be written.
bool keep_copy(const std::string& folder, const formats::DocumentContent& content, const std::string& original);
// The listed copies whose file is there, oldest first.
std::vector<KeptCopy> kept_copies(const std::string& folder);
// Deletes the copy and takes it off the list.
void forget_copy(const std::string& folder, const KeptCopy& copy);

}  // namespace winword
