/*
 * Converts between host times and packed DOS date and time words by way of std::tm, with the C
 * library supplying the local time zone. Going to DOS, a time outside the representable years is
 * clamped; coming back, the fields are checked before mktime sees them, because mktime would
 * quietly carry an impossible date into the next month.
 */
#include "dos_time.h"

namespace plat::dos {

namespace {

constexpr int kFirstYear = 1980;
constexpr int kLastYear = kFirstYear + 127;
constexpr int kTmYearBase = 1900;
constexpr DosStamp kFirstStamp{(1 << 5) | 1, 0};
constexpr DosStamp kLastStamp{(127 << 9) | (12 << 5) | 31, (23 << 11) | (59 << 5) | 29};

bool leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int days_in_month(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leap(year) ? 29 : kDays[month - 1];
}

}  // namespace

DosStamp dos_stamp_of(std::time_t time) {
    std::tm local{};
    if (localtime_r(&time, &local) == nullptr) return kFirstStamp;
    const int year = local.tm_year + kTmYearBase;
    if (year < kFirstYear) return kFirstStamp;
    if (year > kLastYear) return kLastStamp;
    DosStamp stamp;
    // For 15 March 2024 this gives (44 << 9) | (3 << 5) | 15, which is 0x586F.
    stamp.date = static_cast<WORD>(((year - kFirstYear) << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday);
    // A leap second (tm_sec 60) is folded into the last even second.
    const int seconds = local.tm_sec > 59 ? 59 : local.tm_sec;
    stamp.time = static_cast<WORD>((local.tm_hour << 11) | (local.tm_min << 5) | (seconds / 2));
    return stamp;
}

std::optional<std::time_t> time_of(DosStamp stamp) {
    const int day = stamp.date & 0x1F;
    const int month = (stamp.date >> 5) & 0x0F;
    const int year = kFirstYear + (stamp.date >> 9);
    const int seconds = (stamp.time & 0x1F) * 2;
    const int minutes = (stamp.time >> 5) & 0x3F;
    const int hours = stamp.time >> 11;
    // The month test must come first: days_in_month() indexes its table with month - 1, and four
    // bits can also hold 0 and 13 to 15.
    if (month < 1 || month > 12 || day < 1 || day > days_in_month(year, month)) return std::nullopt;
    if (hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    std::tm local{};
    local.tm_year = year - kTmYearBase;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hours;
    local.tm_min = minutes;
    local.tm_sec = seconds;
    local.tm_isdst = -1;
    const std::time_t result = std::mktime(&local);
    // No valid stamp is earlier than 1980, so -1 can only mean failure here.
    if (result == static_cast<std::time_t>(-1)) return std::nullopt;
    return result;
}

}  // namespace plat::dos
