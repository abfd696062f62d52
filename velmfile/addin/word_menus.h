// The File Manager's and Save As's items in Word's menus.
#pragma once

#include "win16/types.h"

namespace velmfile {

// Adds each of the three items that Word's menu does not have yet (an item
// that runs the same function counts as there). False, after the message,
// when Word refused one.
bool add_menu_items();

}  // namespace velmfile
