/*
 * Holds four small pictures as rows of letters and paints them pixel by pixel. draw_item_picture
 * gets the table from rows_of and passes each letter to colour_of, which either gives a colour or
 * leaves the pixel alone.
 */
#include "item_pictures.h"

#include <array>
#include <string_view>

namespace plat::commdlg {

namespace {

using Rows = std::array<std::string_view, kItemPictureHeight>;

// '.' is transparent; the other letters are colours.
constexpr Rows kOpenFolder = {
    "................", "..KKKKK.........", ".KYYYYYK........", "KYYYYYYKKKKKK...",
    "KYYYYYYYYYYYK...", "KYYKKKKKKKKKKKKK", "KYKYYYYYYYYYYYK.", "KYKYYYYYYYYYYK..",
    "KKYYYYYYYYYYYK..", "KKYYYYYYYYYYK...", "KKKKKKKKKKKKK...",
};
// Each table needs all 11 rows with 16 letters each: the drawing loop indexes by the fixed width
// and height, and string_view does not check the index.
constexpr Rows kClosedFolder = {
    "................", "..KKKKK.........", ".KYYYYYK........", "KKKKKKKKKKKKKK..",
    "KYYYYYYYYYYYYK..", "KYYYYYYYYYYYYK..", "KYYYYYYYYYYYYK..", "KYYYYYYYYYYYYK..",
    "KYYYYYYYYYYYYK..", "KYYYYYYYYYYYYK..", "KKKKKKKKKKKKKK..",
};
constexpr Rows kFloppyDrive = {
    "................", "................", "KKKKKKKKKKKKKKKK", "KWWWWWWWWWWWWWDK",
    "KWLLLLLLLLLLLWDK", "KWLKKKKKKKKKLWDK", "KWLLLLLLLLLLLWDK", "KWWWWWWWWWWWWWDK",
    "KDDDDDDDDDDDDDDK", "KKKKKKKKKKKKKKKK", "................",
};
// Differs from the floppy drive only inside the case: no black slot, but two green pixels.
constexpr Rows kHardDrive = {
    "................", "................", "KKKKKKKKKKKKKKKK", "KWWWWWWWWWWWWWDK",
    "KWLLLLLLLLLLLWDK", "KWLLLLLLLLLLLWDK", "KWLLLLLLLLLGGWDK", "KWWWWWWWWWWWWWDK",
    "KDDDDDDDDDDDDDDK", "KKKKKKKKKKKKKKKK", "................",
};

const Rows& rows_of(ItemPicture picture) {
    switch (picture) {
    case ItemPicture::OpenFolder: return kOpenFolder;
    case ItemPicture::ClosedFolder: return kClosedFolder;
    case ItemPicture::FloppyDrive: return kFloppyDrive;
    // Leaves the switch for the return below, which also gives any value outside the enum a valid
    // table.
    case ItemPicture::HardDrive: break;
    }
    return kHardDrive;
}

// Writes the colour only when it returns true. The dot and any letter not listed here return
// false, so a new letter in a table stays invisible until it gets a case.
bool colour_of(char c, COLORREF* colour) {
    switch (c) {
    case 'K': *colour = RGB(0, 0, 0); return true;
    case 'W': *colour = RGB(255, 255, 255); return true;
    case 'L': *colour = RGB(192, 192, 192); return true;
    case 'D': *colour = RGB(128, 128, 128); return true;
    case 'Y': *colour = RGB(255, 255, 0); return true;
    case 'G': *colour = RGB(0, 255, 0); return true;
    }
    return false;
}

}  // namespace

void draw_item_picture(HDC dc, ItemPicture picture, int x, int y) {
    const Rows& rows = rows_of(picture);
    for (int row = 0; row < kItemPictureHeight; ++row)
        for (int column = 0; column < kItemPictureWidth; ++column) {
            COLORREF colour = 0;
            if (colour_of(rows[row][column], &colour)) SetPixel(dc, x + column, y + row, colour);
        }
}

}  // namespace plat::commdlg
