/*
 * Checks the two times against each other and builds the sentence that describes the reminder.
 * Both work only on the values passed in and keep no state.
 */
#include "break_texts.h"

#include "win16/kernel.h"

namespace {

constexpr const char* kSentence =
    "%s if you do not take a %d minute break from your keyboard and mouse every %d minutes. "
    "It has been %s since your last break.";

std::string sound_name_of(const std::string& wave_file) {
    const std::size_t slash = wave_file.rfind('\\');
    return slash == std::string::npos ? wave_file : wave_file.substr(slash + 1);
}

std::string time_since(int minutes) {
    // Only 1 takes the singular; 0 gives "0 minutes".
    if (minutes == 1) return "1 minute";
    char text[kWsprintfLimit];
    wsprintf(text, "%d minutes", minutes);
    return text;
}

}  // namespace

int CheckTimes(short break_length, short interval) {
    if (interval == break_length) return IDS_BREAK_EQUALS_INTERVAL;
    // Compared as unsigned words, so a negative value counts as a large one: an interval of -1 is
    // 65535 and passes with a break of 3.
    if (static_cast<WORD>(interval) < static_cast<WORD>(break_length)) return IDS_BREAK_LONGER_THAN_INTERVAL;
    return 0;
}

std::string SummaryText(bool sound_method, const std::string& wave_file, short break_length, short interval,
                        int minutes_since_last_break) {
    const std::string first_clause =
        sound_method ? "The sound " + sound_name_of(wave_file) + " will be played" : "A dialog box will be displayed";
    char sentence[kWsprintfLimit];
    // The arguments must follow the order of the placeholders: the break length comes before the
    // interval.
    wsprintf(sentence, kSentence, first_clause.c_str(), static_cast<int>(break_length), static_cast<int>(interval),
             time_since(minutes_since_last_break).c_str());
    return sentence;
}
