#include "ini_document.h"

#include <algorithm>

#include "ini_text.h"
#include "../strings/ansi_chars.h"

namespace plat::profile {

namespace {

constexpr char kCommentMark = ';';
constexpr char kSectionOpen = '[';
constexpr char kSectionClose = ']';
constexpr char kAssign = '=';

bool has_line_break(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// Classifies one line. Only the bytes before a NUL count: the rest of such a
// line is kept for the rewrite but never read as a name or a value.
void classify(IniLine& line) {
    std::string_view content = line.text;
    content = content.substr(0, content.find('\0'));
    while (!content.empty() && is_blank(content.front())) content.remove_prefix(1);
    if (content.empty()) return;
    if (content.front() == kCommentMark) {
        line.kind = LineKind::Comment;
        return;
    }
    if (content.front() == kSectionOpen) {
        // A header without its closing bracket names the rest of the line.
        std::string_view name = content.substr(1);
        name = name.substr(0, name.find(kSectionClose));
        line.kind = LineKind::Section;
        line.name = trim_blanks(name);
        return;
    }
    const std::size_t assign = content.find(kAssign);
    if (assign == std::string_view::npos) return;
    const std::string_view key = trim_blanks(content.substr(0, assign));
    if (key.empty()) return;
    line.kind = LineKind::Entry;
    line.name = key;
    line.value = trim_blanks(content.substr(assign + 1));
}

// "key=value", built by appending (operator+ chains trip a GCC 12 warning).
std::string entry_text(std::string_view key, std::string_view value) {
    std::string text;
    text.reserve(key.size() + 1 + value.size());
    text.append(key).append(1, kAssign).append(value);
    return text;
}

std::string header_text(std::string_view section) {
    std::string text;
    text.reserve(section.size() + 2);
    text.append(1, kSectionOpen).append(section).append(1, kSectionClose);
    return text;
}

IniLine make_line(std::string text, std::string ending) {
    IniLine line;
    line.text = std::move(text);
    line.ending = std::move(ending);
    classify(line);
    return line;
}

bool is_blank_line(const IniLine& line) { return trim_blanks(line.text).empty(); }

// A name as names_equal compares it.
std::string folded_name(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) c = strings::to_upper(c);
    return folded;
}

// A folded section name and a key, which together name one entry (a
// section name holds no ']', so the separator cannot occur in it).
std::string entry_index_key(std::string_view folded_section, std::string_view key) {
    std::string index_key;
    index_key.reserve(folded_section.size() + 1 + key.size());
    index_key.append(folded_section).append(1, kSectionClose).append(folded_name(key));
    return index_key;
}

}  // namespace

IniDocument IniDocument::parse(std::string_view bytes) {
    IniDocument document;
    bool newline_known = false;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view text = bytes.substr(0, end);
        std::string_view ending;
        if (end != std::string_view::npos) {
            ending = "\n";
            if (!text.empty() && text.back() == '\r') {
                text.remove_suffix(1);
                ending = "\r\n";
            }
            bytes.remove_prefix(end + 1);
        } else {
            bytes = {};
        }
        if (!newline_known && !ending.empty()) {
            document.newline_ = std::string(ending);
            newline_known = true;
        }
        document.lines_.push_back(make_line(std::string(text), std::string(ending)));
    }
    document.reindex();
    return document;
}

std::string IniDocument::serialize() const {
    std::size_t size = 0;
    for (const IniLine& line : lines_) size += line.text.size() + line.ending.size();
    std::string bytes;
    bytes.reserve(size);
    for (const IniLine& line : lines_) {
        bytes += line.text;
        bytes += line.ending;
    }
    return bytes;
}

void IniDocument::reindex() {
    headers_.clear();
    first_sections_.clear();
    first_entries_.clear();
    bool indexing = false;  // in the first section of its name
    std::string section;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const IniLine& line = lines_[i];
        if (line.kind == LineKind::Section) {
            section = folded_name(line.name);
            indexing = first_sections_.try_emplace(section, headers_.size()).second;
            headers_.push_back(i);
        } else if (line.kind == LineKind::Entry && indexing) {
            first_entries_.try_emplace(entry_index_key(section, line.name), i);
        }
    }
}

std::optional<IniDocument::Span> IniDocument::find_section(std::string_view section) const {
    const auto found = first_sections_.find(folded_name(trim_blanks(section)));
    if (found == first_sections_.end()) return std::nullopt;
    const std::size_t h = found->second;
    const std::size_t end = h + 1 < headers_.size() ? headers_[h + 1] : lines_.size();
    return Span{headers_[h], end};
}

std::optional<std::size_t> IniDocument::find_entry(const Span& span, std::string_view key) const {
    const auto found = first_entries_.find(entry_index_key(folded_name(lines_[span.header].name), trim_blanks(key)));
    if (found == first_entries_.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string_view> IniDocument::value(std::string_view section, std::string_view key) const {
    const auto span = find_section(section);
    if (!span) return std::nullopt;
    const auto entry = find_entry(*span, key);
    if (!entry) return std::nullopt;
    return std::string_view(lines_[*entry].value);
}

bool IniDocument::has_section(std::string_view section) const { return find_section(section).has_value(); }

std::vector<std::string_view> IniDocument::keys(std::string_view section) const {
    std::vector<std::string_view> names;
    const auto span = find_section(section);
    if (!span) return names;
    for (std::size_t i = span->header + 1; i < span->end; ++i)
        if (lines_[i].kind == LineKind::Entry) names.emplace_back(lines_[i].name);
    return names;
}

void IniDocument::insert_line(std::size_t at, IniLine line) {
    // The line before the new one may be a last line without a line end.
    if (at > 0 && lines_[at - 1].ending.empty()) lines_[at - 1].ending = newline_;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
}

void IniDocument::set(std::string_view section, std::string_view key, std::string_view value) {
    section = trim_blanks(section);
    key = trim_blanks(key);
    const auto span = find_section(section);
    if (!span) {
        if (!lines_.empty() && !is_blank_line(lines_.back())) insert_line(lines_.size(), make_line("", newline_));
        insert_line(lines_.size(), make_line(header_text(section), newline_));
        insert_line(lines_.size(), make_line(entry_text(key, value), newline_));
        reindex();
        return;
    }
    if (const auto entry = find_entry(*span, key)) {
        IniLine& line = lines_[*entry];
        // The key keeps the spelling it has in the file.
        line = make_line(entry_text(line.name, value), line.ending);
        return;
    }
    // A new key goes after the section's last line that is not blank, so
    // that blank lines before the next section stay where they are.
    std::size_t at = span->end;
    while (at > span->header + 1 && is_blank_line(lines_[at - 1])) --at;
    insert_line(at, make_line(entry_text(key, value), newline_));
    reindex();
}

bool IniDocument::remove_key(std::string_view section, std::string_view key) {
    const auto span = find_section(section);
    if (!span) return false;
    key = trim_blanks(key);
    const auto first = lines_.begin() + static_cast<std::ptrdiff_t>(span->header + 1);
    const auto last = lines_.begin() + static_cast<std::ptrdiff_t>(span->end);
    // Every copy of the key goes, so that no later duplicate shows through.
    const auto kept = std::remove_if(first, last, [&](const IniLine& line) {
        return line.kind == LineKind::Entry && names_equal(line.name, key);
    });
    if (kept == last) return false;
    lines_.erase(kept, last);
    reindex();
    return true;
}

bool IniDocument::remove_section(std::string_view section) {
    bool removed = false;
    // Every section of that name goes, so that no later duplicate shows through.
    while (const auto span = find_section(section)) {
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(span->header),
                     lines_.begin() + static_cast<std::ptrdiff_t>(span->end));
        reindex();
        removed = true;
    }
    return removed;
}

bool writable_section_name(std::string_view section) {
    return !has_line_break(section) && section.find(kSectionClose) == std::string_view::npos;
}

bool writable_key(std::string_view key) {
    key = trim_blanks(key);
    return !key.empty() && !has_line_break(key) && key.find(kAssign) == std::string_view::npos &&
           key.front() != kSectionOpen && key.front() != kCommentMark;
}

bool writable_value(std::string_view value) { return !has_line_break(value); }

}  // namespace plat::profile
