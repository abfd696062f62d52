/*
 * Splits a marked help text into topics and picks the one that answers a request. parse_help_text
 * accepts only a file whose first line is the mark, then lets each "#number title" line open a
 * topic that gathers the lines after it. topic_for searches that list and falls back to its first
 * topic, so it relies on the parser never returning an empty list.
 */
#include "help_text.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "win16/win16.h"

namespace plat::user {

namespace {

// The lines of a text, without their ends (CR LF, LF or CR).
std::vector<std::string_view> lines_of(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // The loop goes one past the end so that the last line is stored without a line end. "a\r\nb"
    // gives "a" and "b", the CR LF being skipped as one.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    return lines;
}

// "#12 Title": the context number and the title; nothing for another line.
std::optional<HelpTopic> topic_head(std::string_view line) {
    if (line.size() < 2 || line[0] != '#' || !std::isdigit(static_cast<unsigned char>(line[1]))) return std::nullopt;
    HelpTopic topic;
    std::uint64_t context = 0;
    std::size_t at = 1;
    for (; at < line.size() && std::isdigit(static_cast<unsigned char>(line[at])); ++at) {
        context = context * 10 + static_cast<std::uint64_t>(line[at] - '0');
        // Checked after each digit, so the 64-bit sum cannot overflow however long the number is.
        // 4294967296 is refused, and its line is then ordinary text.
        if (context > 0xFFFFFFFFu) return std::nullopt;  // more than a DWORD holds
    }
    topic.context = static_cast<DWORD>(context);
    while (at < line.size() && line[at] == ' ') ++at;
    topic.title = std::string(line.substr(at));
    return topic;
}

bool contains_without_case(std::string_view text, std::string_view word) {
    // std::search finds an empty word in any text, so without this an empty key would match every
    // title.
    if (word.empty()) return false;
    auto lower = [](char c) { return AnsiLower(c); };
    return std::search(text.begin(), text.end(), word.begin(), word.end(),
                       [&](char a, char b) { return lower(a) == lower(b); }) != text.end();
}

}  // namespace

std::optional<std::vector<HelpTopic>> parse_help_text(std::string_view file) {
    const std::vector<std::string_view> lines = lines_of(file);
    if (lines.empty() || lines.front() != std::string_view(kHelpTextMark)) return std::nullopt;
    std::vector<HelpTopic> topics;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (std::optional<HelpTopic> head = topic_head(lines[i])) {
            topics.push_back(std::move(*head));
            continue;
        }
        if (topics.empty()) continue;  // text before the first topic belongs to none
        std::string& text = topics.back().text;
        // Blank lines straight after the heading leave the text empty and so vanish; those between
        // lines of text are kept.
        if (!text.empty()) text += '\n';
        text += lines[i];
    }
    for (HelpTopic& topic : topics)
        while (!topic.text.empty() && topic.text.back() == '\n') topic.text.pop_back();
    if (topics.empty()) return std::nullopt;
    return topics;
}

// `topics` must not be empty, and the result refers into it. Commands other than context and
// keyword match nothing and get the first topic.
const HelpTopic& topic_for(const std::vector<HelpTopic>& topics, UINT command, DWORD context, std::string_view key) {
    const auto found = std::find_if(topics.begin(), topics.end(), [&](const HelpTopic& topic) {
        if (command == HELP_CONTEXT || command == HELP_CONTEXTPOPUP) return topic.context == context;
        if (command == HELP_KEY || command == HELP_PARTIALKEY) return contains_without_case(topic.title, key);
        return false;
    });
    return found == topics.end() ? topics.front() : *found;
}

}  // namespace plat::user
