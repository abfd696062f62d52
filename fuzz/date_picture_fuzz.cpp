// Feeds arbitrary international settings and records to DATIMO's date and
// time formatting, through the reader of the "intl" settings so that what
// it bounds is bounded. The input: the 14-byte record, iTime and iTLzero
// (16 bits each), then sDate, sTime, s1159, s2359, sShortDate and sLongDate
// apart by \x01 (a setting that is not there keeps its default). Every
// date and time is tried with every flag and must fit its room whole.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "date_text.h"
#include "international.h"
#include "time_text.h"

namespace {

constexpr std::size_t kRecordBytes = sizeof(DATETIMERECORD);
constexpr std::size_t kNumberBytes = 2;
constexpr WORD kAllFlags = 16;
constexpr char kFieldSeparator = '\x01';
constexpr const char* kTextKeys[] = {"sDate", "sTime", "s1159", "s2359", "sShortDate", "sLongDate"};

datimo::DayMonthNames names() {
    datimo::DayMonthNames table;
    datimo::load_names(table, [](UINT id) { return std::string(id % 2 ? "Mittwochabend" : "Mai"); });
    return table;
}

WORD number_at(std::string_view input, std::size_t at) {
    if (input.size() < at + kNumberBytes) return 0;
    return static_cast<WORD>(static_cast<unsigned char>(input[at]) | (static_cast<unsigned char>(input[at + 1]) << 8));
}

std::vector<std::string> fields_of(std::string_view text) {
    std::vector<std::string> fields;
    for (std::size_t start = 0; start <= text.size() && fields.size() < std::size(kTextKeys);) {
        const std::size_t end = std::min(text.find(kFieldSeparator, start), text.size());
        fields.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const datimo::DayMonthNames kNames = names();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    DATETIMERECORD record{};
    if (size > 0) std::memcpy(&record, data, std::min(size, kRecordBytes));
    const std::size_t numbers_at = kRecordBytes;
    const std::size_t texts_at = numbers_at + 2 * kNumberBytes;
    const bool has_numbers = size >= texts_at;
    const std::vector<std::string> fields = fields_of(size > texts_at ? input.substr(texts_at) : std::string_view{});

    datimo::IntlSource source;
    source.integer = [&](const char* key, WORD default_value) -> WORD {
        if (!has_numbers) return default_value;
        return number_at(input, numbers_at + (std::strcmp(key, "iTime") == 0 ? 0 : kNumberBytes));
    };
    source.text = [&](const char* key, const char* default_value) -> std::string {
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (std::strcmp(key, kTextKeys[i]) == 0) return fields[i];
        return default_value;
    };
    const datimo::International intl = datimo::read_international(source);
    // Callers give the rooms the header promises: every text must fit whole.
    for (WORD flags = 0; flags < kAllFlags; ++flags) {
        if (datimo::format_date(intl, kNames, record, flags).size() >= DATIMO_DATE_ROOM) std::abort();
        if (datimo::format_time(intl, record, flags).size() >= DATIMO_TIME_ROOM) std::abort();
    }
    return 0;
}
