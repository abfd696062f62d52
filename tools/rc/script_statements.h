// The statements of a resource script, each compiled to the bytes of its
// resource. Each function starts after the resource's type keyword.
#pragma once

#include <map>
#include <vector>

#include "platform/module_image.h"
#include "script_parser.h"

namespace rc {

std::vector<BYTE> compile_dialog(Parser& parser);
std::vector<BYTE> compile_menu(Parser& parser);
std::vector<BYTE> compile_version_info(Parser& parser);
// `name TYPE "file"` or `name TYPE BEGIN data END`.
std::vector<BYTE> compile_custom(Parser& parser);

enum class PictureKind { Bitmap, Icon, Cursor };
std::vector<BYTE> compile_picture(Parser& parser, PictureKind kind);

// String tables gather strings from every STRINGTABLE statement and become
// resources at the end of the script.
class StringTables {
public:
    // After the STRINGTABLE keyword.
    void compile(Parser& parser);
    std::vector<plat::ResourceEntry> blocks() const;

private:
    std::map<WORD, std::string> strings_;
};

}  // namespace rc
