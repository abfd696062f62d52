#include "intl_profile.h"

#include "win16/kernel.h"

namespace datimo {

namespace {

// Room for a settings value or a name read through the platform; the slots
// keep less.
constexpr int kValueRoom = 64;

}  // namespace

International read_international_from_win_ini() {
    IntlSource win_ini{
        [](const char* key, WORD default_value) {
            return static_cast<WORD>(GetProfileInt(kIntlSection, key, default_value));
        },
        [](const char* key, const char* default_value) {
            char value[kValueRoom] = {};
            GetProfileString(kIntlSection, key, default_value, value, sizeof value);
            return std::string(value);
        },
    };
    return read_international(win_ini);
}

void load_names_from(HINSTANCE instance, DayMonthNames& names) {
    load_names(names, [instance](UINT id) {
        char name[kValueRoom] = {};
        if (LoadString(instance, id, name, sizeof name) <= 0) return std::string();
        return std::string(name);
    });
}

}  // namespace datimo
