/*
 * Splits a date picture into letter runs with literal text between them and answers lookups on the
 * result. parse makes one pass and fills the field list; the other methods only read it, so an
 * index from find can go straight to separator.
 */
#include "long_date_picture.h"

namespace datimo {

namespace {

constexpr char kQuote = '\'';

bool is_field_letter(char c) { return c == 'M' || c == 'd' || c == 'y'; }

}  // namespace

LongDatePicture LongDatePicture::parse(const std::string& picture) {
    LongDatePicture result;
    // Looks up the target on each call, because a new field changes it and push_back may relocate
    // the strings.
    auto literal = [&result]() -> std::string& {
        return result.fields.empty() ? result.before : result.fields.back().after;
    };
    std::size_t i = 0;
    while (i < picture.size()) {
        const char c = picture[i];
        if (c == kQuote) {
            std::size_t close = picture.find(kQuote, i + 1);
            // An unclosed quote takes the rest as literal; i then ends past the size and stops the
            // loop.
            if (close == std::string::npos) close = picture.size();
            literal() += picture.substr(i + 1, close - i - 1);
            i = close + 1;
        } else if (is_field_letter(c)) {
            std::size_t end = i;
            while (end < picture.size() && picture[end] == c) ++end;
            result.fields.push_back({c, end - i, {}});
            i = end;
        } else {
            literal() += c;
            ++i;
        }
    }
    return result;
}

std::size_t LongDatePicture::month_letters() const {
    std::size_t letters = 0;
    for (const auto& field : fields)
        if (field.letter == 'M') letters += field.count;
    return letters;
}

std::optional<std::size_t> LongDatePicture::find(char letter, std::size_t from) const {
    for (std::size_t i = from; i < fields.size(); ++i)
        if (fields[i].letter == letter) return i;
    return std::nullopt;
}

std::string LongDatePicture::separator(std::size_t index) const {
    return index < fields.size() ? fields[index].after : std::string();
}

}  // namespace datimo
