// The five check-mark pictures: loaded by the system's check-mark size,
// set on menu items in both check states, and taken off again at removal.
#pragma once

#include "win16/types.h"

namespace torvin {

// Bitmaps 100 to 104 (14 x 14) for a check mark 14 pixels wide or more,
// else 200 to 204 (12 x 16).
constexpr WORD kLargePictures = 100;
constexpr WORD kSmallPictures = 200;
constexpr int kLargeCheckMarkWidth = 14;
WORD first_picture_for(int check_mark_width);

void load_pictures(HINSTANCE instance);
void delete_pictures();

// Picture 1 to 5 in the item's check-mark place for both states, or 0 for
// the system's check mark again.
void show_picture(HMENU menu, int position, int picture);

// Takes the pictures off the items that [CleanUp] records for `window`,
// and deletes those records. The keys are read into a work block of 2048
// bytes, made larger when they do not fit; false when there is no block.
constexpr DWORD kFirstKeyBlock = 2048;
constexpr DWORD kLargestKeyBlock = 1024 * 1024;
bool remove_recorded_pictures(HWND window);

}  // namespace torvin
