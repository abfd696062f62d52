// Settings files (the profile functions) and the date and time as the
// user's international settings write them.
#include "datimo/datimo.h"
#include "intl_profile.h"
#include "macro/builtins.h"
#include "macro/macro_error.h"
#include "short_date.h"
#include "time_text.h"
#include "win16/kernel.h"

namespace winword::macro {

namespace {

using Arguments = std::span<Value>;

// Values longer than this are cut when read.
constexpr int kValueRoom = 1024;
// The section of WIN.INI that GetProfileString$ and SetProfileString use
// when the macro names none.
constexpr const char* kDefaultSection = "Microsoft Word";

// A missing key gives the empty default, so the macro cannot tell it from a key set to nothing.
// The buffer holds the ending zero too, so at most 1023 characters come back.
Value private_setting(Runtime&, Arguments a) {
    char value[kValueRoom] = "";
    GetPrivateProfileString(text_argument(a[0]).c_str(), text_argument(a[1]).c_str(), "", value, sizeof value,
                            text_argument(a[2]).c_str());
    return Value::of(value);
}

Value set_private_setting(Runtime&, Arguments a) {
    const BOOL written = WritePrivateProfileString(text_argument(a[0]).c_str(), text_argument(a[1]).c_str(),
                                                   text_argument(a[2]).c_str(), text_argument(a[3]).c_str());
    // A failed write raises no macro error; the macro learns of it only from this value.
    return Value::of(truth(written != 0));
}

// GetProfileString$([section,] key)
Value setting(Runtime&, Arguments a) {
    // Two arguments mean section and key. With one, a[0] is the key and the default section is
    // used. The key is last either way, hence a.back() below.
    const std::string section = a.size() == 2 ? text_argument(a[0]) : kDefaultSection;
    char value[kValueRoom] = "";
    GetProfileString(section.c_str(), text_argument(a.back()).c_str(), "", value, sizeof value);
    return Value::of(value);
}

// SetProfileString [section,] key, value
Value set_setting(Runtime&, Arguments a) {
    // Key and value are counted from the end, so they are a[0] and a[1] without a section, and
    // a[1] and a[2] with one.
    const std::string section = a.size() == 3 ? text_argument(a[0]) : kDefaultSection;
    const BOOL written =
        WriteProfileString(section.c_str(), text_argument(a[a.size() - 2]).c_str(), text_argument(a.back()).c_str());
    return Value::of(truth(written != 0));
}

DATETIMERECORD now() {
    SYSTEMTIME time{};
    GetLocalTime(&time);
    // SYSTEMTIME counts months from 1 and the record from 0: December, 12, is passed as 11. The
    // fields are filled by position, so their order must match DATETIMERECORD.
    return DATETIMERECORD{time.wSecond, time.wMinute, time.wHour,   time.wDay,
                          static_cast<WORD>(time.wMonth - 1), time.wYear, time.wDayOfWeek};
}

Value date(Runtime&, Arguments) {
    const datimo::International intl = datimo::read_international_from_win_ini();
    return Value::of(datimo::format_short_date(intl.short_date, now(), 0));
}

Value time(Runtime&, Arguments) {
    const datimo::International intl = datimo::read_international_from_win_ini();
    return Value::of(datimo::format_time(intl, now(), 0));
}

// The two counts in a row are the fewest and the most arguments, and the functions above rely on
// them when they index a.
constexpr Builtin kSettingsBuiltins[] = {
    {"GetPrivateProfileString$", ResultKind::String, 3, 3, "S", private_setting},
    {"SetPrivateProfileString", ResultKind::Number, 4, 4, "S", set_private_setting},
    {"GetProfileString$", ResultKind::String, 1, 2, "S", setting},
    {"SetProfileString", ResultKind::Number, 2, 3, "S", set_setting},
    {"Date$", ResultKind::String, 0, 0, "S", date},
    {"Time$", ResultKind::String, 0, 0, "S", time},
};

}  // namespace

std::span<const Builtin> settings_builtins() { return kSettingsBuiltins; }

}  // namespace winword::macro
