// Feeds arbitrary date pictures and records to DATIMO's formatting: the
// first 14 bytes are the record, the rest the picture (cut to its slot as
// the settings reader cuts it), tried as short and long date with every flag.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "date_text.h"
#include "time_text.h"

namespace {

constexpr std::size_t kRecordBytes = sizeof(DATETIMERECORD);
constexpr std::size_t kLongestPicture = 34;
constexpr WORD kAllFlags = 16;

datimo::DayMonthNames names() {
    datimo::DayMonthNames table;
    datimo::load_names(table, [](UINT id) { return std::string(id % 2 ? "Mittwochabend" : "Mai"); });
    return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const datimo::DayMonthNames kNames = names();
    DATETIMERECORD record{};
    if (size > 0) std::memcpy(&record, data, size < kRecordBytes ? size : kRecordBytes);
    std::string picture;
    if (size > kRecordBytes) picture.assign(reinterpret_cast<const char*>(data) + kRecordBytes, size - kRecordBytes);
    if (picture.size() > kLongestPicture) picture.resize(kLongestPicture);

    datimo::International intl;
    intl.short_date = picture.substr(0, 11);
    intl.long_date = picture;
    // Callers give the rooms the header promises: every text must fit whole.
    for (WORD flags = 0; flags < kAllFlags; ++flags) {
        if (datimo::format_date(intl, kNames, record, flags).size() >= DATIMO_DATE_ROOM) std::abort();
        if (datimo::format_time(intl, record, flags).size() >= DATIMO_TIME_ROOM) std::abort();
    }
    return 0;
}
