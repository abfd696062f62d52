// What the Save As dialog keeps for the save it hands to Word: the
// document's summary as the dialog shows it, the format of the chosen
// type, where the dialog starts and with which name.
#pragma once

#include "tables/cubbyholes.h"
#include "tables/file_types.h"
#include "win16/types.h"

namespace velmfile {

// The summary fields in the order Word numbers them (98 to 102) and the
// dialog shows them.
enum SummaryField { kTitle, kSubject, kAuthor, kKeywords, kComments, kSummaryFields };
inline constexpr int kSummaryTextRoom = 256;  // 255 characters and the zero

struct SaveAsState {
    char summary[kSummaryFields][kSummaryTextRoom] = {};
    short format = 0;  // Word's number of the chosen type
    char proposed_name[kPathRoom] = "";
    char start_directory[kPathRoom] = "";
    // The name being saved while the system dialog changes directory (and
    // shows its patterns in the name box meanwhile).
    char name_kept[kPathRoom] = "";
    UINT file_ok_message = 0;             // the system dialog's registered "name accepted"
};

}  // namespace velmfile
