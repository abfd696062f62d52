// DATIMO's settings and names from the platform: section "intl" of WIN.INI
// and the module's own string table.
#pragma once

#include "day_month_names.h"
#include "international.h"

namespace datimo {

International read_international_from_win_ini();
void load_names_from(HINSTANCE instance, DayMonthNames& names);

}  // namespace datimo
