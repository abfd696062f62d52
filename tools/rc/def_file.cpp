/*
 * Reads a module definition text into a plat::ModuleImage: the module's name, kind and
 * description, its exports and its imports. parse_def_file() loads the whole file and hands it to
 * parse_def_text(), which goes line by line, cuts each into words and either handles a statement
 * or passes the words to the parser of the current section. The helpers describe a problem in
 * words, and parse_def_text() puts the file name and line number in front. Reading stops at the
 * first problem, and the image then keeps what earlier lines put into it.
 */
#include "def_file.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <vector>

namespace rc {

namespace {

// Keywords, options and module names are compared or stored in capitals. The lambda takes unsigned
// char because toupper is undefined for negative values.
std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

// Splits a line into words; a quoted text ('...' or "...") is one word
// without its quotes; '=' and '@' stand alone.
bool split_words(const std::string& line, std::vector<std::string>& words, std::string& problem) {
    // For example, Foo=Bar @12 ; note gives the five words Foo, =, Bar, @ and 12.
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        // A semicolon starts a comment. One inside quotes never gets here, because the quote
        // branch jumps past the closing quote.
        if (c == ';') break;
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '\'' || c == '"') {
            // Looks for the same quote character that opened the text, so the other kind may stand
            // inside it.
            std::size_t end = line.find(c, i + 1);
            if (end == std::string::npos) {
                problem = "unterminated quoted text";
                return false;
            }
            words.push_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
        } else if (c == '=' || c == '@') {
            words.emplace_back(1, c);
            ++i;
        } else {
            // A bare word runs to the next space, '=', '@' or ';'. A dot doesn't end it, so
            // MODULE.entry stays one word.
            std::size_t end = i;
            while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end])) && line[end] != '=' &&
                   line[end] != '@' && line[end] != ';')
                ++end;
            words.push_back(line.substr(i, end - i));
            i = end;
        }
    }
    return true;
}

// Accepts 1 to 65535 and leaves the output alone otherwise. The limit of five digits keeps stoul
// from overflowing, and the range test then refuses values such as 70000. Zero is refused because
// an entry uses it to mean that no ordinal was given.
bool parse_ordinal(const std::string& word, WORD& ordinal) {
    if (word.empty() || word.size() > 5 || !std::all_of(word.begin(), word.end(), ::isdigit)) return false;
    unsigned long value = std::stoul(word);
    if (value == 0 || value > 0xFFFF) return false;
    ordinal = static_cast<WORD>(value);
    return true;
}

bool is_identifier(const std::string& word) {
    if (word.empty() || std::isdigit(static_cast<unsigned char>(word[0]))) return false;
    return std::all_of(word.begin(), word.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

// The list that a line without a keyword belongs to; with None such a line is an error.
enum class Section { None, Exports, Imports };

// EXPORTS line: name[=internal] [@ordinal] [RESIDENTNAME|NONAME|NODATA|PRIVATE] [params]
bool parse_export(const std::vector<std::string>& w, plat::ModuleImage& image, std::string& problem) {
    plat::ExportEntry entry;
    std::size_t i = 0;
    // Reads w[0] unchecked, so callers must pass at least one word. The comma sets the problem and
    // then yields false, here and in the returns below.
    if (!is_identifier(w[i])) return problem = "bad export name '" + w[i] + "'", false;
    entry.name = w[i];
    // Without an internal name the export refers to the symbol of its own name.
    entry.symbol = w[i];
    ++i;
    if (i < w.size() && w[i] == "=") {
        if (i + 1 >= w.size() || !is_identifier(w[i + 1])) return problem = "missing internal name after '='", false;
        entry.symbol = w[i + 1];
        i += 2;
    }
    if (i < w.size() && w[i] == "@") {
        if (i + 1 >= w.size() || !parse_ordinal(w[i + 1], entry.ordinal))
            return problem = "bad ordinal for export " + entry.name, false;
        i += 2;
    }
    // Options and the numeric parameter count are checked but not kept in the entry.
    for (; i < w.size(); ++i) {
        std::string flag = upper(w[i]);
        if (flag != "RESIDENTNAME" && flag != "NONAME" && flag != "NODATA" && flag != "PRIVATE" &&
            !std::all_of(flag.begin(), flag.end(), ::isdigit))
            return problem = "unknown export option '" + w[i] + "'", false;
    }
    if (image.find_export(entry.name)) return problem = "export " + entry.name + " given twice", false;
    // Any number of exports may go without an ordinal, so 0 is not compared.
    if (entry.ordinal != 0 && image.find_export(entry.ordinal))
        return problem = "ordinal " + std::to_string(entry.ordinal) + " given twice", false;
    // Added only after every check, so a refused line leaves no entry behind.
    image.exports.push_back(std::move(entry));
    return true;
}

// IMPORTS line: [local =] MODULE.entry, where entry is an ordinal or a name.
bool parse_import(const std::vector<std::string>& w, plat::ModuleImage& image, std::string& problem) {
    plat::ImportEntry entry;
    std::string target;
    // Only two shapes are possible: name = MODULE.entry, which is three words, or MODULE.entry
    // alone.
    if (w.size() == 3 && w[1] == "=") {
        entry.symbol = w[0];
        target = w[2];
    } else if (w.size() == 1) {
        target = w[0];
    } else {
        return problem = "an import reads [name =] MODULE.entry", false;
    }
    // The first dot divides the target, and there must be text on both sides of it.
    std::size_t dot = target.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == target.size())
        return problem = "an import names MODULE.entry, not '" + target + "'", false;
    // The module name is put in capitals, while the entry name keeps its case.
    entry.module = upper(target.substr(0, dot));
    std::string what = target.substr(dot + 1);
    // The first character decides: MODULE.5 is an ordinal, MODULE.Foo a name. An ordinal offers
    // nothing to call the symbol by, so it needs the local name; a named entry can lend its own.
    if (std::isdigit(static_cast<unsigned char>(what[0]))) {
        if (!parse_ordinal(what, entry.ordinal)) return problem = "bad ordinal in import " + target, false;
        if (entry.symbol.empty()) return problem = "an import by ordinal needs a local name", false;
    } else {
        entry.name = what;
        if (entry.symbol.empty()) entry.symbol = what;
    }
    if (!is_identifier(entry.symbol)) return problem = "bad local name '" + entry.symbol + "'", false;
    // Only local names must differ, so one entry may be imported under two of them.
    for (const auto& other : image.imports)
        if (other.symbol == entry.symbol) return problem = "import " + entry.symbol + " given twice", false;
    image.imports.push_back(std::move(entry));
    return true;
}

}  // namespace

bool parse_def_text(const std::string& text, const std::string& file_name, plat::ModuleImage& image,
                    std::string& error) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    Section section = Section::None;
    bool named = false;
    // Always returns false, so a caller can set the message and leave in one statement. It
    // captures the line number by reference and so reports the line being read.
    auto report = [&](const std::string& problem) {
        error = file_name + ":" + std::to_string(number) + ": " + problem;
        return false;
    };
    while (std::getline(lines, line)) {
        ++number;
        // getline removes only the line feed, so the carriage return of a CR LF file is taken off
        // here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> words;
        std::string problem;
        if (!split_words(line, words, problem)) return report(problem);
        if (words.empty()) continue;
        // Keywords are tested before the current section, so a line in a list that begins with one
        // is read as that statement.
        std::string keyword = upper(words[0]);
        if (keyword == "LIBRARY" || keyword == "NAME") {
            if (named) return report("the module is named twice");
            if (words.size() < 2 || !is_identifier(words[1])) return report(keyword + " needs a module name");
            image.name = upper(words[1]);
            image.kind = keyword == "LIBRARY" ? plat::ModuleKind::Library : plat::ModuleKind::Program;
            named = true;
            // Closes an open list; entries after this line need a new EXPORTS or IMPORTS.
            section = Section::None;
        } else if (keyword == "DESCRIPTION") {
            if (words.size() != 2) return report("DESCRIPTION needs one quoted text");
            image.description = words[1];
            section = Section::None;
        } else if (keyword == "EXPORTS" || keyword == "IMPORTS") {
            section = keyword == "EXPORTS" ? Section::Exports : Section::Imports;
            // The first entry may follow the keyword on the same line. With the keyword removed,
            // the rest has the shape of an ordinary entry line.
            words.erase(words.begin());
            if (!words.empty()) {
                bool ok = section == Section::Exports ? parse_export(words, image, problem)
                                                      : parse_import(words, image, problem);
                if (!ok) return report(problem);
            }
        } else if (keyword == "EXETYPE" || keyword == "CODE" || keyword == "DATA" || keyword == "HEAPSIZE" ||
                   keyword == "STACKSIZE" || keyword == "STUB" || keyword == "SEGMENTS" || keyword == "PROTMODE") {
            section = Section::None;  // segment and stub settings mean nothing to an ELF module
        } else if (section == Section::Exports) {
            if (!parse_export(words, image, problem)) return report(problem);
        } else if (section == Section::Imports) {
            if (!parse_import(words, image, problem)) return report(problem);
        } else {
            return report("unknown statement '" + words[0] + "'");
        }
    }
    if (!named) {
        number = std::max(number, 1);
        return report("no LIBRARY or NAME statement");
    }
    return true;
}

bool parse_def_file(const std::filesystem::path& file, plat::ModuleImage& image, std::string& error) {
    // Binary mode passes line ends through unchanged; parse_def_text() handles both kinds.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot read the file";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse_def_text(text.str(), file.string(), image, error);
}

}  // namespace rc
