/*
 * Fills the four name tables from runs of consecutively numbered strings and looks names up by
 * number, in full or short form.
 */
#include "day_month_names.h"

namespace datimo {

namespace {

constexpr std::size_t kNameLength = 11;
constexpr std::size_t kShortNameLength = 3;

template <std::size_t N>
void load_table(std::array<std::string, N>& slots, UINT first, std::size_t longest, const StringLoader& load) {
    for (std::size_t i = 0; i < N; ++i) {
        slots[i] = load(static_cast<UINT>(first + i));
        // The cut keeps short names at three characters, so "Sept" becomes "Sep".
        if (slots[i].size() > longest) slots[i].resize(longest);
    }
}

// The lookups return references, so a number out of range needs an empty string that outlives the
// call.
const std::string kNoName;

}  // namespace

const std::string& DayMonthNames::day(WORD weekday, bool full) const {
    if (weekday >= days.size()) return kNoName;
    return full ? days[weekday] : short_days[weekday];
}

const std::string& DayMonthNames::month(WORD number, bool full) const {
    if (number >= months.size()) return kNoName;
    return full ? months[number] : short_months[number];
}

void load_names(DayMonthNames& names, const StringLoader& load) {
    load_table(names.days, kFirstDayName, kNameLength, load);
    load_table(names.short_days, kFirstShortDayName, kShortNameLength, load);
    load_table(names.months, kFirstMonthName, kNameLength, load);
    load_table(names.short_months, kFirstShortMonthName, kShortNameLength, load);
}

}  // namespace datimo
