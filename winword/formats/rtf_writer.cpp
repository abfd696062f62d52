/*
 * Turns a document's content into one string of RTF. The style sheet and the body are built in
 * strings of their own before the font table is written, because a font gets its number when a
 * style or run first mentions it, and the table must stand ahead of both. Sheet and paragraphs
 * refer to styles by their index in one shared list. Text taken from the document, names and
 * summary included, passes through the same escaping.
 */
#include "rtf_writer.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <strings.h>
#include <vector>


namespace winword::formats {

namespace {

// Opens the outermost group, which build_rtf closes at the end. Font 0 is the default here, so
// RtfFonts must keep the default font first.
constexpr const char* kHeader = "{\\rtf1\\ansi\\ansicpg1252\\deff0";

// The space after a control word ends it and is swallowed by readers; without it a tab before "le"
// would come out as \table. Control bytes and those from 0x80 up become hexadecimal, 0xE9 as \'e9.
void append_escaped(std::string& out, const std::string& text) {
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '{' || c == '}') {
            out.push_back('\\');
            out.push_back(c);
        } else if (c == '\t') {
            out += "\\tab ";
        } else if (c == '\v') {
            out += "\\line ";
        } else if (c == '\f') {
            out += "\\page ";
        } else if (byte < 0x20 || byte >= 0x80) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\'%02x", byte);
            out += hex;
        } else {
            out.push_back(c);
        }
    }
}

// The document's fonts by number, the default one first.
class RtfFonts {
public:
    RtfFonts() { names_.push_back(kDefaultFont); }
    // Compares without regard to case, so "Arial" and "ARIAL" share a number and the first
    // spelling is kept. A new name goes at the end, which leaves numbers already written valid.
    int number_of(const std::string& name) {
        auto it = std::ranges::find_if(names_, [&](const std::string& n) { return strcasecmp(n.c_str(), name.c_str()) == 0; });
        if (it == names_.end()) it = names_.insert(names_.end(), name);
        return static_cast<int>(it - names_.begin());
    }
    void append_table(std::string& out) const {
        out += "{\\fonttbl";
        for (std::size_t i = 0; i < names_.size(); ++i) {
            out += "{\\f" + std::to_string(i) + "\\fnil ";
            append_escaped(out, names_[i]);
            out += ";}";
        }
        out += "}\r\n";
    }

private:
    std::vector<std::string> names_;
};

// Unset fields write nothing, while a set false gives an explicit off such as \b0, which lets a
// run undo its style. The caller must add the space that ends the last word.
void append_change(std::string& out, const CharacterChange& change, RtfFonts& fonts) {
    if (change.font) out += "\\f" + std::to_string(fonts.number_of(*change.font));
    if (change.half_points) out += "\\fs" + std::to_string(*change.half_points);
    if (change.bold) out += *change.bold ? "\\b" : "\\b0";
    if (change.italic) out += *change.italic ? "\\i" : "\\i0";
    if (change.underline) out += *change.underline ? "\\ul" : "\\ulnone";
}

// Zero measures are left out since \pard has already cleared them: a style indented by 720 under a
// direct left indent of 0 yields no \li.
void append_paragraph_format(std::string& out, const ParagraphFormat& format) {
    static const char* const kAlignments[] = {"\\ql", "\\qc", "\\qr", "\\qj"};
    out += kAlignments[static_cast<int>(format.alignment) & 3];
    const std::pair<const char*, int> measures[] = {{"\\li", format.left_indent}, {"\\ri", format.right_indent},
                                                    {"\\fi", format.first_line_indent}, {"\\sb", format.space_before},
                                                    {"\\sa", format.space_after}};
    for (const auto& [word, value] : measures)
        if (value != 0) out += word + std::to_string(value);
}

int number_of(const std::vector<StyleDefinition>& styles, const std::string& name) {
    for (std::size_t i = 0; i < styles.size(); ++i)
        if (strcasecmp(styles[i].name.c_str(), name.c_str()) == 0) return static_cast<int>(i);
    // An unknown name falls back to the first style.
    return 0;
}

void append_style_sheet(std::string& out, const std::vector<StyleDefinition>& styles, RtfFonts& fonts) {
    out += "{\\stylesheet";
    for (std::size_t number = 0; number < styles.size(); ++number) {
        const StyleDefinition& style = styles[number];
        const std::string n = std::to_string(number);
        if (style.kind == StyleKind::Character) {
            // Starred so that readers without character styles skip the group. The number is a
            // list position, shared with the paragraph styles.
            out += "{\\*\\cs" + n + "\\additive";
        } else {
            out += "{\\s" + n;
            append_paragraph_format(out, style.paragraph);
        }
        append_change(out, style.character, fonts);
        if (!style.next.empty()) out += "\\snext" + std::to_string(number_of(styles, style.next));
        out += " ";
        append_escaped(out, style.name);
        out += ";}";
    }
    out += "}\r\n";
}

void append_info(std::string& out, const Summary& summary) {
    const std::pair<const char*, const std::string*> fields[] = {{"title", &summary.title},
                                                                 {"subject", &summary.subject},
                                                                 {"author", &summary.author},
                                                                 {"keywords", &summary.keywords},
                                                                 {"doccomm", &summary.comments}};
    out += "{\\info";
    for (const auto& [word, value] : fields) {
        if (value->empty()) continue;
        out += "{\\";
        out += word;
        out += " ";
        append_escaped(out, *value);
        out += "}";
    }
    out += "}\r\n";
}

// A paragraph: its style's formats repeated after the style's number, as
// readers expect, its own paragraph formatting over them, then each run of
// direct formatting in a group of its own.
void append_paragraph(std::string& out, const Paragraph& paragraph, const std::vector<StyleDefinition>& styles,
                      RtfFonts& fonts) {
    // The list must not be empty, as the fallback number 0 is used as an index at once.
    const int number = number_of(styles, paragraph.style);
    const StyleDefinition& style = styles[static_cast<std::size_t>(number)];
    out += "\\pard\\plain\\s" + std::to_string(number);
    ParagraphFormat format = style.paragraph;
    paragraph.direct_format.apply_to(format);
    append_paragraph_format(out, format);
    append_change(out, style.character, fonts);
    out += " ";
    std::size_t at = 0;
    for (const TextRun& run : paragraph.runs) {
        // substr cuts a run that is longer than the text left, and adding the real size keeps the
        // position within the text.
        const std::string text = paragraph.text.substr(at, run.length);
        at += text.size();
        if (run.change.empty()) {
            append_escaped(out, text);
            continue;
        }
        out += "{";
        append_change(out, run.change, fonts);
        out += " ";
        append_escaped(out, text);
        out += "}";
    }
    // Text beyond the last run carries the style's looks alone.
    append_escaped(out, paragraph.text.substr(std::min(at, paragraph.text.size())));
    out += "\\par\r\n";
}

}  // namespace

std::string build_rtf(const DocumentContent& content) {
    const std::vector<StyleDefinition> styles = styles_to_write(content);
    RtfFonts fonts;
    std::string sheet;
    append_style_sheet(sheet, styles, fonts);
    std::string body;
    for (const Paragraph& paragraph : content.paragraphs) append_paragraph(body, paragraph, styles, fonts);
    std::string out = kHeader;
    // Must follow the building of sheet and body, which may still add fonts.
    fonts.append_table(out);
    out += sheet;
    append_info(out, content.summary);
    out += body;
    out += "}\r\n";
    return out;
}

}  // namespace winword::formats
