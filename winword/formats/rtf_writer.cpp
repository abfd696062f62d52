#include "rtf_writer.h"

#include <cstdio>
#include <map>
#include <vector>

namespace winword::formats {

namespace {

constexpr const char* kHeader = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}\r\n";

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
        } else if (byte < 0x20 || byte >= 0x80) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\'%02x", byte);
            out += hex;
        } else {
            out.push_back(c);
        }
    }
}

// Style numbers in order of first use; "Normal" is always 0.
std::map<std::string, int> number_styles(const DocumentContent& content) {
    std::map<std::string, int> numbers = {{kDefaultStyle, 0}};
    for (const Paragraph& paragraph : content.paragraphs)
        numbers.emplace(paragraph.style, static_cast<int>(numbers.size()));
    return numbers;
}

void append_style_sheet(std::string& out, const std::map<std::string, int>& numbers) {
    std::vector<const std::string*> by_number(numbers.size());
    for (const auto& [name, number] : numbers) by_number[static_cast<std::size_t>(number)] = &name;
    out += "{\\stylesheet";
    for (std::size_t number = 0; number < by_number.size(); ++number) {
        out += "{\\s" + std::to_string(number) + " ";
        append_escaped(out, *by_number[number]);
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

}  // namespace

std::string build_rtf(const DocumentContent& content) {
    const std::map<std::string, int> numbers = number_styles(content);
    std::string out = kHeader;
    append_style_sheet(out, numbers);
    append_info(out, content.summary);
    for (const Paragraph& paragraph : content.paragraphs) {
        out += "\\pard\\plain\\s" + std::to_string(numbers.at(paragraph.style)) + " ";
        append_escaped(out, paragraph.text);
        out += "\\par\r\n";
    }
    out += "}\r\n";
    return out;
}

}  // namespace winword::formats
