/*
 * Turns RTF into a DocumentContent in one pass over the characters. The loop in run sends plain
 * characters to text and backslashes to control, which cuts out a ControlWord for control_word to
 * act on. A stack of GroupState decides where text goes and how it looks. Body text gathers until
 * end_paragraph measures it against its style, so the font table and the style sheet have to come
 * before the text that uses them. Links between styles are settled last, when every style is
 * known.
 */
#include "rtf_reader.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <vector>

namespace winword::formats {

namespace {

constexpr std::string_view kRtfStart = "{\\rtf";
// Groups nested deeper than this are taken for a damaged document.
constexpr std::size_t kMaxGroupDepth = 512;
constexpr std::size_t kMaxControlWord = 32;
constexpr int kDefaultUnicodeSkip = 1;

// Where the text of the current group goes.
enum class Destination { Body, Skip, Info, StyleSheet, FontTable, Title, Subject, Author, Keywords, Comments };

constexpr int kRtfDefaultHalfPoints = 24;

// An opening brace copies the top state and a closing brace drops the copy, so what a group
// changes here ends with the group.
struct GroupState {
    Destination destination = Destination::Body;
    int unicode_skip = kDefaultUnicodeSkip;
    CharacterFormat character;  // the text's format in this group
    ParagraphFormat paragraph;  // of the paragraph the group's text is in
};

// The fields where `actual` differs from `base`.
CharacterChange difference(const CharacterFormat& actual, const CharacterFormat& base) {
    CharacterChange change;
    if (actual.font != base.font) change.font = actual.font;
    if (actual.half_points != base.half_points) change.half_points = actual.half_points;
    if (actual.bold != base.bold) change.bold = actual.bold;
    if (actual.italic != base.italic) change.italic = actual.italic;
    if (actual.underline != base.underline) change.underline = actual.underline;
    return change;
}

// The word is a view into the RTF text. The parameter is empty when no number follows or when it
// does not fit an int.
struct ControlWord {
    std::string_view word;
    std::optional<int> parameter;
};

// Windows-1252 for the Unicode characters that have a place in it.
char ansi_of_unicode(int code) {
    if (code < 0) code += 0x10000;
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<char>(code);
    static const std::map<int, unsigned char> kHighChars = {
        {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85}, {0x2020, 0x86},
        {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A}, {0x2039, 0x8B}, {0x0152, 0x8C},
        {0x017D, 0x8E}, {0x2018, 0x91}, {0x2019, 0x92}, {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95},
        {0x2013, 0x96}, {0x2014, 0x97}, {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B},
        {0x0153, 0x9C}, {0x017E, 0x9E}, {0x0178, 0x9F}};
    auto it = kHighChars.find(code);
    return it == kHighChars.end() ? '?' : static_cast<char>(it->second);
}

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Holds the state of one reading. Nothing sets it back, so each document needs a parser of its
// own.
class RtfParser {
public:
    explicit RtfParser(std::string_view rtf) : rtf_(rtf) {}

    ReadResult run();

private:
    void text(char c);
    void end_paragraph();
    bool control();
    void control_word(const ControlWord& control);
    bool open_group();
    void close_group();
    void skip_after_unicode();
    void end_style_entry();
    void end_font_entry();
    std::string* summary_field();
    CharacterFormat plain() const;
    bool character_control(const ControlWord& control, CharacterFormat& format, CharacterChange* change);
    bool paragraph_control(const ControlWord& control, ParagraphFormat& format);

    std::string_view rtf_;
    std::size_t at_ = 0;
    // The first entry stands for what lies outside the document's group, so the document's own
    // group is the second.
    std::vector<GroupState> groups_;
    DocumentContent content_;
    std::string paragraph_;
    // Grows and is cleared together with paragraph_, since end_paragraph makes one run from each
    // entry.
    std::vector<CharacterFormat> paragraph_formats_;  // one per character of paragraph_
    int paragraph_style_ = 0;
    // Set by \* and used up by the next control word, whatever that word is.
    bool ignorable_next_ = false;
    // The style sheet by number, filled while it is read.
    std::map<int, StyleDefinition> styles_;
    // Kept by number until the whole sheet is read, as a style may name one that is defined after
    // it.
    std::map<int, int> next_styles_;
    StyleDefinition entry_;
    int entry_style_ = 0;
    int entry_next_ = -1;
    std::string entry_name_;
    // The font table by number.
    std::map<int, std::string> fonts_;
    int entry_font_ = 0;
    int default_font_ = 0;
};

GroupState& current(std::vector<GroupState>& groups) { return groups.back(); }

// Sends a character where the group's destination says. Body characters take the format in force
// at this moment, so a later format change leaves them as they were.
void RtfParser::text(char c) {
    switch (current(groups_).destination) {
    case Destination::Body:
        paragraph_.push_back(c);
        paragraph_formats_.push_back(current(groups_).character);
        break;
    case Destination::StyleSheet:
    case Destination::FontTable: entry_name_.push_back(c); break;
    case Destination::Skip:
    case Destination::Info: break;
    default:
        if (std::string* field = summary_field()) field->push_back(c);
        break;
    }
}

std::string* RtfParser::summary_field() {
    Summary& summary = content_.summary;
    switch (current(groups_).destination) {
    case Destination::Title: return &summary.title;
    case Destination::Subject: return &summary.subject;
    case Destination::Author: return &summary.author;
    case Destination::Keywords: return &summary.keywords;
    case Destination::Comments: return &summary.comments;
    default: return nullptr;
    }
}

// Closes the gathered text as one paragraph. The style number and the group's formats stay in
// force, so the next paragraph carries on with them until \pard, \plain or another control changes
// them.
void RtfParser::end_paragraph() {
    if (current(groups_).destination != Destination::Body) return;
    auto style = styles_.find(paragraph_style_);
    Paragraph paragraph(paragraph_, style == styles_.end() ? kDefaultStyle : style->second.name);
    // The direct formatting is what the paragraph has beyond its style's look.
    const CharacterFormat base = style == styles_.end() ? plain() : style->second.character_format();
    // Starts with a run for every character and leaves it to normalise_runs to put them in order.
    for (const CharacterFormat& format : paragraph_formats_) paragraph.runs.push_back({1, difference(format, base)});
    paragraph.runs = normalise_runs(std::move(paragraph.runs), paragraph.text.size());
    paragraph.direct_format = ParagraphChange::difference(
        current(groups_).paragraph, style == styles_.end() ? ParagraphFormat{} : style->second.paragraph);
    content_.paragraphs.push_back(std::move(paragraph));
    paragraph_.clear();
    paragraph_formats_.clear();
}

// The default font is looked up at each call, so the result depends on how much of the font table
// has been read. A number the table lacks leaves the font field as CharacterFormat sets it.
CharacterFormat RtfParser::plain() const {
    CharacterFormat format;
    if (auto font = fonts_.find(default_font_); font != fonts_.end()) format.font = font->second;
    format.half_points = kRtfDefaultHalfPoints;
    return format;
}

// An entry's name ends with a semicolon.
std::string entry_text(std::string name) {
    while (!name.empty() && (name.back() == ';' || name.back() == ' ')) name.pop_back();
    return name;
}

// Files the finished entry under its number, then clears the entry fields so that nothing leaks
// into the next one. An entry without a name is dropped. The name "Heading 1;" is stored as
// "Heading 1".
void RtfParser::end_style_entry() {
    entry_.name = entry_text(entry_name_);
    if (!entry_.name.empty()) {
        if (entry_.kind == StyleKind::Paragraph) {
            // A paragraph style's look is whole: unset fields are the plain ones.
            CharacterFormat look = plain();
            entry_.character.apply_to(look);
            entry_.character = CharacterChange::of(look);
        }
        styles_[entry_style_] = entry_;
        if (entry_next_ >= 0) next_styles_[entry_style_] = entry_next_;
    }
    entry_ = {};
    entry_name_.clear();
    entry_style_ = 0;
    entry_next_ = -1;
}

void RtfParser::end_font_entry() {
    const std::string name = entry_text(entry_name_);
    if (!name.empty()) fonts_[entry_font_] = name;
    entry_name_.clear();
    entry_font_ = 0;
}

// Returns true for any word that sets character formatting, even when its value is refused, so
// that the caller looks no further. With change given, as for style sheet entries, the fields that
// were set are recorded there too.
bool RtfParser::character_control(const ControlWord& control, CharacterFormat& format, CharacterChange* change) {
    const std::string_view word = control.word;
    // A missing number means on: \b and \b1 turn bold on, \b0 turns it off.
    const int value = control.parameter.value_or(1);
    if (word == "plain") {
        format = plain();
        return true;
    }
    if (word == "f") {
        // A font the table does not list leaves the current one in place.
        auto font = fonts_.find(control.parameter.value_or(0));
        if (font != fonts_.end()) {
            format.font = font->second;
            if (change) change->font = font->second;
        }
        return true;
    }
    if (word == "fs") {
        // Accepts 1 to 3276 half-points; other sizes leave the format as it was.
        if (value > 0 && value < 3277) {
            format.half_points = value;
            if (change) change->half_points = value;
        }
        return true;
    }
    if (word == "b" || word == "i" || word == "ul" || word == "ulnone") {
        const bool on = word != "ulnone" && value != 0;
        bool CharacterFormat::*field = word == "b" ? &CharacterFormat::bold
                                       : word == "i" ? &CharacterFormat::italic
                                                     : &CharacterFormat::underline;
        format.*field = on;
        if (change) {
            if (word == "b") change->bold = on;
            else if (word == "i") change->italic = on;
            else change->underline = on;
        }
        return true;
    }
    return false;
}

// Sets the one field that the word names and returns false for words that are not paragraph
// formatting. A measure without a number counts as 0.
bool RtfParser::paragraph_control(const ControlWord& control, ParagraphFormat& format) {
    static const std::map<std::string_view, Alignment> kAlignments = {
        {"ql", Alignment::Left}, {"qc", Alignment::Centre}, {"qr", Alignment::Right}, {"qj", Alignment::Justify}};
    static const std::map<std::string_view, std::optional<int> ParagraphChange::*> kMeasures = {
        {"li", &ParagraphChange::left_indent}, {"ri", &ParagraphChange::right_indent},
        {"fi", &ParagraphChange::first_line_indent}, {"sb", &ParagraphChange::space_before},
        {"sa", &ParagraphChange::space_after}};
    ParagraphChange change;
    if (auto alignment = kAlignments.find(control.word); alignment != kAlignments.end())
        change.alignment = alignment->second;
    else if (auto measure = kMeasures.find(control.word); measure != kMeasures.end())
        change.*(measure->second) = control.parameter.value_or(0);
    else
        return false;
    change.keep_within_page();
    change.apply_to(format);
    return true;
}

// The depth counted includes the entry for what lies outside the document.
bool RtfParser::open_group() {
    if (groups_.size() >= kMaxGroupDepth) return false;
    groups_.push_back(groups_.back());
    return true;
}

void RtfParser::close_group() {
    // A group with its parent's destination is an entry inside the table; the table's own group
    // has a parent of another kind. In {\fonttbl{\f0 Arial;}} the first closing brace files Arial
    // and the second files nothing.
    const bool inner = groups_.size() >= 2 && groups_[groups_.size() - 2].destination == current(groups_).destination;
    if (current(groups_).destination == Destination::StyleSheet && inner) end_style_entry();
    if (current(groups_).destination == Destination::FontTable && inner) end_font_entry();
    groups_.pop_back();
}

void RtfParser::skip_after_unicode() {
    // The characters that stand in for a Unicode one for older readers.
    for (int left = current(groups_).unicode_skip; left > 0 && at_ < rtf_.size(); --left) {
        if (rtf_[at_] == '\\' && at_ + 3 < rtf_.size() && rtf_[at_ + 1] == '\'') {
            at_ += 4;
        } else if (rtf_[at_] == '{' || rtf_[at_] == '}' || rtf_[at_] == '\\') {
            return;
        } else {
            ++at_;
        }
    }
}

// Acts on a control word according to the group's destination. The order of the tests matters:
// destinations come first, then words marked ignorable, then those with a special meaning in the
// font table or the style sheet, and last the ones for the text itself.
void RtfParser::control_word(const ControlWord& control) {
    static const std::map<std::string_view, Destination> kDestinations = {
        {"fonttbl", Destination::FontTable},  {"colortbl", Destination::Skip}, {"pict", Destination::Skip},
        {"stylesheet", Destination::StyleSheet}, {"title", Destination::Title}, {"subject", Destination::Subject},
        {"author", Destination::Author}, {"keywords", Destination::Keywords}, {"doccomm", Destination::Comments},
        {"operator", Destination::Skip}, {"header", Destination::Skip}, {"footer", Destination::Skip},
        {"footnote", Destination::Skip}, {"info", Destination::Info},  {"filetbl", Destination::Skip},
        {"listtable", Destination::Skip}, {"listoverridetable", Destination::Skip}, {"revtbl", Destination::Skip},
        {"object", Destination::Skip},   {"field", Destination::Body}};
    static const std::map<std::string_view, char> kSymbols = {
        {"tab", '\t'},          {"emdash", '\x97'},    {"endash", '\x96'},   {"lquote", '\x91'},
        {"rquote", '\x92'},     {"ldblquote", '\x93'}, {"rdblquote", '\x94'}, {"bullet", '\x95'},
        {"line", '\v'},         {"page", '\f'},        {"sect", '\f'}};
    GroupState& group = current(groups_);
    const bool ignorable = ignorable_next_;
    ignorable_next_ = false;
    if (auto destination = kDestinations.find(control.word); destination != kDestinations.end()) {
        // Nothing inside a group that is passed over is read.
        if (group.destination != Destination::Skip) group.destination = destination->second;
        return;
    }
    // Tested before the ignorable mark because character styles are written as {\*\cs10 ...}, and
    // the mark would otherwise have the entry passed over.
    if (control.word == "cs" && group.destination == Destination::StyleSheet) {
        entry_style_ = control.parameter.value_or(0);
        entry_.kind = StyleKind::Character;
        return;
    }
    // An unknown destination marked with \* is passed over together with the groups inside it, as
    // RTF asks of readers.
    if (ignorable) {
        group.destination = Destination::Skip;
        return;
    }
    if (group.destination == Destination::FontTable) {
        if (control.word == "f") entry_font_ = control.parameter.value_or(0);
        return;
    }
    if (group.destination == Destination::StyleSheet) {
        if (control.word == "snext") entry_next_ = control.parameter.value_or(0);
        // The format is thrown away; the entry keeps just the fields its controls set, through the
        // last argument.
        CharacterFormat ignored;
        if (!character_control(control, ignored, &entry_.character)) paragraph_control(control, entry_.paragraph);
        // The style number is stored further down, so \s alone goes on from here.
        if (control.word != "s") return;
    }
    if (group.destination == Destination::Body &&
        (character_control(control, group.character, nullptr) || paragraph_control(control, group.paragraph)))
        return;
    if (control.word == "deff") {
        default_font_ = control.parameter.value_or(0);
        return;
    }
    // Symbols go through text like other characters, so a \tab inside a title ends up in the
    // title.
    if (auto symbol = kSymbols.find(control.word); symbol != kSymbols.end()) {
        text(symbol->second);
        return;
    }
    if (control.word == "par") return end_paragraph();
    // Resets the style and the paragraph format but leaves the character format, which \plain
    // resets.
    if (control.word == "pard") {
        paragraph_style_ = 0;
        group.paragraph = {};
        return;
    }
    if (control.word == "cs") return;  // a character style's own formatting follows it
    if (control.word == "s") {
        if (group.destination == Destination::StyleSheet)
            entry_style_ = control.parameter.value_or(0);
        else
            paragraph_style_ = control.parameter.value_or(0);
        return;
    }
    if (control.word == "uc") {
        group.unicode_skip = std::max(0, control.parameter.value_or(kDefaultUnicodeSkip));
        return;
    }
    if (control.word == "bin") {
        // Raw bytes follow, braces and backslashes among them.
        const std::size_t count = static_cast<std::size_t>(std::max(0, control.parameter.value_or(0)));
        // The delimiting space is already consumed, so the count starts at the first raw byte. The
        // limit keeps the position within the text when the count is too large.
        at_ += std::min(count, rtf_.size() - at_);
        return;
    }
    if (control.word == "u" && control.parameter) {
        text(ansi_of_unicode(*control.parameter));
        skip_after_unicode();
    }
}

// One control after a backslash; false for a document that ends inside it.
bool RtfParser::control() {
    if (at_ >= rtf_.size()) return false;
    const char first = rtf_[at_];
    if (!is_letter(first)) {
        ++at_;
        switch (first) {
        case '\\':
        case '{':
        case '}': text(first); break;
        case '~': text('\xA0'); break;
        // The non-breaking hyphen becomes an ordinary one.
        case '_': text('-'); break;
        case '*': ignorable_next_ = true; break;
        case '\'': {
            if (at_ + 2 > rtf_.size()) return false;
            const int high = hex_value(rtf_[at_]);
            const int low = hex_value(rtf_[at_ + 1]);
            if (high < 0 || low < 0) return false;
            at_ += 2;
            // For \'e9 this gives 14 * 16 + 9 = 233.
            text(static_cast<char>(high * 16 + low));
            break;
        }
        // A backslash before a line end means the same as \par.
        case '\r':
        case '\n': end_paragraph(); break;
        default: break;  // \- and the other control symbols carry no text here
        }
        return true;
    }
    const std::size_t word_start = at_;
    while (at_ < rtf_.size() && is_letter(rtf_[at_]) && at_ - word_start < kMaxControlWord) ++at_;
    ControlWord word{rtf_.substr(word_start, at_ - word_start), std::nullopt};
    const std::size_t number_start = at_;
    // A minus sign belongs to the number, so \li-360 gives the word li and the parameter -360.
    if (at_ < rtf_.size() && rtf_[at_] == '-') ++at_;
    while (at_ < rtf_.size() && rtf_[at_] >= '0' && rtf_[at_] <= '9' && at_ - number_start < 10) ++at_;
    if (at_ > number_start) {
        int value = 0;
        auto [end, error] = std::from_chars(rtf_.data() + number_start, rtf_.data() + at_, value);
        if (error == std::errc()) word.parameter = value;
    }
    // Takes one space at most; a second one is text.
    if (at_ < rtf_.size() && rtf_[at_] == ' ') ++at_;  // the delimiter belongs to the control word
    control_word(word);
    return true;
}

ReadResult RtfParser::run() {
    if (!looks_like_rtf(rtf_)) return read_failure(Failure::NotThisFormat, Format::Rtf, "The file is not an RTF document.");
    // This entry is never popped while reading, as the loop stops once it is the only one left, so
    // current has an entry to return.
    groups_.push_back(GroupState{Destination::Skip, kDefaultUnicodeSkip, CharacterFormat{}, {}});  // outside the document's group
    ReadResult result;
    bool ended = false;
    while (at_ < rtf_.size() && !ended) {
        const char c = rtf_[at_++];
        switch (c) {
        case '{':
            if (!open_group()) return read_failure(Failure::Damaged, Format::Rtf, "The RTF document nests too deeply.");
            // The copied state would be Skip, from the entry outside, so the document's own group
            // gets a fresh one.
            if (groups_.size() == 2) current(groups_) = GroupState{Destination::Body, kDefaultUnicodeSkip, plain(), {}};
            break;
        case '}':
            close_group();
            // What follows the document's closing brace is not read.
            ended = groups_.size() == 1;
            break;
        case '\\':
            if (!control()) return read_failure(Failure::Damaged, Format::Rtf, "The RTF document is cut short.");
            break;
        case '\r':
        case '\n': break;
        default: text(c); break;
        }
    }
    if (!ended) return read_failure(Failure::Damaged, Format::Rtf, "The RTF document is cut short.");
    // Only the outside entry is left here, and end_paragraph does nothing unless the destination
    // is Body.
    groups_.assign(1, GroupState{Destination::Body, kDefaultUnicodeSkip, plain(), {}});
    // Text that did not end with \par still becomes a paragraph, and a document without text gets
    // one empty paragraph.
    if (!paragraph_.empty() || content_.paragraphs.empty()) end_paragraph();
    for (auto& [number, style] : styles_) {
        // A style that names itself or an unknown number as its successor keeps the next field it
        // already has.
        if (auto next = next_styles_.find(number); next != next_styles_.end() && next->second != number)
            if (auto it = styles_.find(next->second); it != styles_.end()) style.next = it->second.name;
        content_.styles.push_back(style);
    }
    result.format = Format::Rtf;
    result.content = std::move(content_);
    return result;
}

}  // namespace

bool looks_like_rtf(std::string_view start) { return start.substr(0, kRtfStart.size()) == kRtfStart; }

ReadResult parse_rtf(std::string_view rtf) { return RtfParser(rtf).run(); }

}  // namespace winword::formats
