// Shared by the icon calls and the system icons.
#pragma once

#include <memory>

#include "device_context.h"

namespace plat::gdi {

WORD add_icon(std::shared_ptr<IconObject> icon);
bool draw_icon_object(DeviceContext& dc, int x, int y, const IconObject& icon);

}  // namespace plat::gdi
