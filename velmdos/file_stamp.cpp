/*
 * Splits the two packed words with shifts and masks; stored month 12 becomes 11, and stored
 * seconds 29 become 58.
 */
#include "file_stamp.h"

namespace velmdos {

void unpack_stamp(WORD date, WORD time, DATETIMERECORD& record) {
    record.day = date & 0x1F;
    record.month = static_cast<WORD>(((date >> 5) & 0x0F) - 1);
    record.year = static_cast<WORD>((date >> 9) + kFirstDosYear);
    record.second = static_cast<WORD>((time & 0x1F) * 2);
    record.minute = (time >> 5) & 0x3F;
    record.hour = time >> 11;
}

}  // namespace velmdos
