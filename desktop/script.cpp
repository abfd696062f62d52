// Reading scripts of input events and waits.
#include "script.h"

#include <charconv>

namespace velm::desktop {

namespace {

using Kind = ScriptStep::Kind;

// Screen coordinates and waits are bounded so that a typing mistake cannot
// hang the desktop for days.
constexpr int kLargestCoordinate = 4096;
// Ten minutes, or 600000 ms, for a single wait or settle step.
constexpr long kLongestWaitMs = 10 * 60 * 1000;

struct Command {
    const char* name;
    Kind kind;
};

// Names are matched exactly, in lower case. A new step needs an entry here and a case in
// read_arguments; with the entry alone, each use of it is refused with "is not a step".
constexpr Command kCommands[] = {
    {"move", Kind::Move},           {"click", Kind::Click},         {"double-click", Kind::DoubleClick},
    {"right-click", Kind::RightClick}, {"type", Kind::Type},         {"key", Kind::Key},
    {"wait", Kind::Wait},           {"settle", Kind::Settle},       {"screenshot", Kind::Screenshot},
    {"await", Kind::Await},         {"await-window", Kind::AwaitWindow}, {"await-text", Kind::AwaitText},
    {"insert-disk", Kind::InsertDisk}, {"eject-disk", Kind::EjectDisk}, {"quit", Kind::Quit},
};

// CR is trimmed too, because parse_script splits at LF only and a script with CR LF ends would
// otherwise keep a CR on each line.
std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Splits off the first word of `rest`.
std::string_view next_word(std::string_view& rest) {
    // From "click 10 20" this returns "click" and leaves "10 20". What is left is trimmed, so
    // callers can test rest.empty() to see that nothing follows; an empty `rest` gives an empty
    // word.
    rest = trim(rest);
    const auto end = rest.find_first_of(" \t");
    std::string_view word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : trim(rest.substr(end));
    return word;
}

bool read_number(std::string_view word, long lowest, long highest, long& value) {
    // from_chars must use up the whole word, so "10px" is refused, as are a leading plus and a
    // number too large for a long. "-5" is read but then falls below a lowest of 0. `value` may
    // have changed even when the answer is false, so use it only after true.
    auto [end, problem] = std::from_chars(word.data(), word.data() + word.size(), value);
    return !word.empty() && problem == std::errc() && end == word.data() + word.size() && value >= lowest &&
           value <= highest;
}

// The UTF-8 text of a script as the bytes of the platform's character set,
// which agrees with Latin-1 for printable characters; empty for control
// characters and characters beyond Latin-1.
std::optional<std::string> windows_text(std::string_view utf8) {
    constexpr unsigned char kFirstPrintable = 0x20, kDelete = 0x7F, kFirstHighPrintable = 0xA0;
    std::string text;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            if (lead < kFirstPrintable || lead == kDelete) return std::nullopt;
            text.push_back(static_cast<char>(lead));
            continue;
        }
        // In UTF-8 the lead bytes C2 and C3 cover exactly U+0080 to U+00FF. A lead byte at the
        // very end has no second byte and is refused before the read below.
        if ((lead != 0xC2 && lead != 0xC3) || i + 1 >= utf8.size()) return std::nullopt;
        const auto next = static_cast<unsigned char>(utf8[++i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        // Joins the low bits of both bytes: for C3 A9, 3 shifted left by 6 is C0, and with 29 from
        // the second byte it makes E9, Latin-1's e with acute accent.
        const auto character = static_cast<unsigned char>(((lead & 0x1F) << 6) | (next & 0x3F));
        // From 80 to 9F Latin-1 has control characters where the Windows set has others, so these
        // bytes would change their meaning.
        if (character < kFirstHighPrintable) return std::nullopt;
        text.push_back(static_cast<char>(character));
    }
    return text;
}

// Takes the rest of the line as the text that the step `does` (types or
// waits for); an empty answer is success, anything else says what is wrong.
std::string read_text(ScriptStep& step, std::string_view rest, const std::string& does) {
    if (rest.empty()) return "needs the text to " + does;
    std::optional<std::string> text = windows_text(rest);
    if (!text) return "can " + does + " printable characters of Latin-1 only, written in UTF-8";
    step.text = std::move(*text);
    return {};
}

// Reads the arguments of `step` from `rest`; an empty answer is success,
// anything else says what is wrong.
std::string read_arguments(ScriptStep& step, std::string_view rest) {
    switch (step.kind) {
    case Kind::Move:
    case Kind::Click:
    case Kind::DoubleClick:
    case Kind::RightClick: {
        long x = 0, y = 0;
        // The || operators run from left to right, so the first next_word takes X and the second
        // Y, and only then is `rest` tested. "click 10 20 30" is therefore refused.
        if (!read_number(next_word(rest), 0, kLargestCoordinate, x) ||
            !read_number(next_word(rest), 0, kLargestCoordinate, y) || !rest.empty())
            return "takes two screen coordinates X Y from 0 to " + std::to_string(kLargestCoordinate);
        step.at = POINT{static_cast<int>(x), static_cast<int>(y)};
        return {};
    }
    case Kind::Type: return read_text(step, rest, "type");
    case Kind::AwaitWindow:
    case Kind::AwaitText: return read_text(step, rest, "wait for");
    case Kind::Key: {
        const std::string_view name = next_word(rest);
        if (name.empty() || !rest.empty()) return "takes one key name such as Enter or Ctrl+S";
        std::optional<KeyStroke> key = key_of_name(name);
        if (!key) return "does not know the key '" + std::string(name) + "'";
        step.key = *key;
        return {};
    }
    case Kind::Wait:
    case Kind::Settle: {
        long ms = 0;
        if (!read_number(next_word(rest), 0, kLongestWaitMs, ms) || !rest.empty())
            return "takes milliseconds from 0 to " + std::to_string(kLongestWaitMs);
        step.ms = static_cast<DWORD>(ms);
        return {};
    }
    case Kind::Await:
        if (rest.empty()) return "needs the file to wait for";
        // A file name keeps its bytes and inner spaces as written; it does not go through
        // windows_text as typed and awaited text does.
        step.text = rest;
        return {};
    case Kind::Screenshot:
        if (rest.empty()) return "needs the file to write";
        step.text = rest;
        return {};
    case Kind::InsertDisk:
        // The folder is optional here, so an empty text is accepted as well.
        step.text = rest;
        return {};
    case Kind::EjectDisk:
    case Kind::Quit:
        return rest.empty() ? std::string{} : "takes nothing after it";
    }
    // Each kind in kCommands has a case above, so this is reached only by a kind that was given
    // none.
    return "is not a step";
}

}  // namespace

// Stops at the first faulty line and returns no steps at all, with the reason in `error`. A script
// that is empty or holds only comments succeeds with an empty list, and success leaves `error`
// untouched.
std::optional<std::vector<ScriptStep>> parse_script(std::string_view text, std::string& error) {
    std::vector<ScriptStep> steps;
    int number = 0;
    while (!text.empty()) {
        // Counted before blank lines and comments are skipped, so the number agrees with what an
        // editor shows.
        ++number;
        const auto end = text.find('\n');
        std::string_view line = trim(text.substr(0, end));
        // Moves on before the skip below; otherwise a blank line would be read again without end.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // A # starts a comment only at the front of a line, so "type #1" still types it.
        if (line.empty() || line.front() == '#') continue;
        const std::string_view name = next_word(line);
        ScriptStep step;
        step.line = number;
        bool known = false;
        for (const Command& command : kCommands) {
            if (name != command.name) continue;
            step.kind = command.kind;
            known = true;
        }
        const std::string where = "line " + std::to_string(number) + ": ";
        if (!known) {
            error = where + "unknown step '" + std::string(name) + "'";
            return std::nullopt;
        }
        if (std::string problem = read_arguments(step, line); !problem.empty()) {
            error = where + std::string(name) + " " + problem;
            return std::nullopt;
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

}  // namespace velm::desktop
