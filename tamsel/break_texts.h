// The checks and the sentence of the options dialog.
#pragma once

#include <string>

// The string resources of the two refusals of CheckTimes.
constexpr int IDS_BREAK_EQUALS_INTERVAL = 1;
constexpr int IDS_BREAK_LONGER_THAN_INTERVAL = 2;

// 0 when a break length and an interval (each already within its own
// range) go together, else the string resource of the message to show.
int CheckTimes(short break_length, short interval);

// The "Result" sentence: what the reminder does, the times and the
// minutes since the last break.
std::string SummaryText(bool sound_method, const std::string& wave_file, short break_length, short interval,
                        int minutes_since_last_break);
