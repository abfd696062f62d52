// The speller's state: one copy in the library for the word processor it serves.
#pragma once

#include <array>
#include <string>

#include "win16/types.h"

namespace orthix {

constexpr int kSlots = 5;
constexpr std::size_t kSlotRoom = 64;      // a suggestion, with its zero
constexpr std::size_t kWordRoom = 128;     // the looked-up word
constexpr std::size_t kReplacementRoom = 128;
constexpr std::size_t kSeparatorRoom = 32;

struct SpellerState {
    HINSTANCE instance = 0;
    HWND word_window = 0;
    HHOOK hook = 0;
    std::string separator = "!";
    std::string settings_path;
    std::array<std::string, kSlots> slots;
    bool word_is_correct = false;
    std::string looked_up_word;
    int leading_spaces = 0;
    int trailing_spaces = 0;
    bool ctrl_held = false;
    HMENU open_menu = 0;
    std::array<int, kSlots> item_positions{};
};

SpellerState& state();

// "VELM6WAYCOOL1" .. "VELM6WAYCOOL5": the placeholder items' texts.
std::string placeholder_text(int number);
// "VELM_Private3" .. "VELM_Private7": the commands of the placeholders.
std::string suggestion_command(int number);

inline constexpr const char* kNoSuggestion = "(no suggestion)";
inline constexpr const char* kCheckSpellingText = "Check Spelling...";
inline constexpr const char* kThesaurusText = "Thesaurus...";
inline constexpr const char* kSeparatorText = "Sep1";
inline constexpr const char* kSpellingCommand = "VELM_Private1";
inline constexpr const char* kThesaurusCommand = "VELM_Private2";

}  // namespace orthix
