// BITMAP, ICON and CURSOR statements: a picture file compiled to its resource.
#include "picture.h"
#include "script_statements.h"

namespace rc {

std::vector<BYTE> compile_picture(Parser& p, PictureKind kind) {
    p.skip_load_options();
    const Token at = p.next();
    if (at.kind != TokenKind::String) p.fail(at, "expected a picture file name but found " + at.describe());
    const std::filesystem::path file = p.source().find_file(at, at.text);
    Picture picture;
    std::string error;
    if (!load_picture(file, picture, error)) p.fail(at, error);
    std::optional<std::vector<BYTE>> bytes;
    switch (kind) {
    case PictureKind::Bitmap: bytes = bitmap_bytes(picture, error); break;
    case PictureKind::Icon: bytes = icon_bytes(picture, error); break;
    case PictureKind::Cursor: bytes = cursor_bytes(picture, error); break;
    }
    if (!bytes) p.fail(at, file.string() + ": " + error);
    return std::move(*bytes);
}

}  // namespace rc
