// GetFileTitle: the name part of a path, as the file dialogs show it.
#include <cstring>

#include "path_text.h"
#include "win16/commdlg.h"
#include "win16/win16.h"

int GetFileTitle(LPCSTR path, LPSTR title, UINT size) {
    using namespace plat::commdlg;
    if (!path) return -1;
    const std::string text(path, strnlen(path, kMaxPathText));
    const std::string name = text.substr(name_offset(text));
    if (text.size() >= kMaxPathText || name.empty() || has_wildcards(name) || has_invalid_name_chars(name)) return -1;
    if (!title || size <= name.size()) return static_cast<int>(name.size() + 1);
    std::memcpy(title, name.c_str(), name.size() + 1);
    return 0;
}
