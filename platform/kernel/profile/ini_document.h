// The parsed form of one settings file. Every line is kept as it was read,
// with its own line end, so that a rewrite changes only the lines that an
// edit touches: comments, blank lines, junk and line ends survive.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace plat::profile {

enum class LineKind { Other, Comment, Section, Entry };

struct IniLine {
    std::string text;    // the bytes of the line, without its line end
    std::string ending;  // "\r\n", "\n", or "" for a last line without one
    LineKind kind = LineKind::Other;
    std::string name;    // section name or key, trimmed
    std::string value;   // an entry's value, trimmed, quotes still on
};

class IniDocument {
public:
    IniDocument() = default;
    // Reads any bytes: nothing is rejected, lines that are neither a section
    // header, an entry nor a comment are kept as they are.
    static IniDocument parse(std::string_view bytes);
    std::string serialize() const;

    // The raw (trimmed, quoted) value of the first `key` in the first
    // section named `section`; empty when there is none.
    std::optional<std::string_view> value(std::string_view section, std::string_view key) const;
    bool has_section(std::string_view section) const;
    // The keys of the first section named `section`, in file order.
    std::vector<std::string_view> keys(std::string_view section) const;

    // Sets `key` in `section`, appending the key at the end of its section
    // and the section at the end of the file when they are new.
    void set(std::string_view section, std::string_view key, std::string_view value);
    // Remove a key, or a section with every line in it; false when absent.
    bool remove_key(std::string_view section, std::string_view key);
    bool remove_section(std::string_view section);

    const std::vector<IniLine>& lines() const { return lines_; }
    // The line end given to new lines: the file's first one, CRLF otherwise.
    const std::string& newline() const { return newline_; }

private:
    struct Span {
        std::size_t header;  // index of the section's header line
        std::size_t end;     // one past its last line
    };
    std::optional<Span> find_section(std::string_view section) const;
    std::optional<std::size_t> find_entry(const Span& span, std::string_view key) const;
    void insert_line(std::size_t at, IniLine line);
    void reindex();

    std::vector<IniLine> lines_;
    std::vector<std::size_t> headers_;  // indexes of the section header lines
    // The first section of each name (its place in headers_) and the first
    // entry of each key in it (its line), by names folded to upper case, so
    // that a look-up in a large section does not compare every key.
    std::unordered_map<std::string, std::size_t> first_sections_;
    std::unordered_map<std::string, std::size_t> first_entries_;
    std::string newline_ = "\r\n";
};

// Names and values that the writer can store so that they read back the
// same: no line breaks anywhere, no '=' in a key and no ']' in a section
// name, and no key that would read as a header or a comment.
bool writable_section_name(std::string_view section);
bool writable_key(std::string_view key);
bool writable_value(std::string_view value);

}  // namespace plat::profile
