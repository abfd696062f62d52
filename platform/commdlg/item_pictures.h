// The small pictures of the file dialogs' lists: folders open and closed
// in the directory list, floppy and hard drives in the drive list.
#pragma once

#include "win16/win16.h"

namespace plat::commdlg {

enum class ItemPicture { OpenFolder, ClosedFolder, FloppyDrive, HardDrive };

inline constexpr int kItemPictureWidth = 16;
inline constexpr int kItemPictureHeight = 11;

// Draws the picture with its top left at (x, y); its transparent pixels
// leave what is there.
void draw_item_picture(HDC dc, ItemPicture picture, int x, int y);

}  // namespace plat::commdlg
