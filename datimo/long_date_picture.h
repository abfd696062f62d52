// A long date picture split into its fields (runs of M, d or y) and the
// literal text after each field. Text between single quotes is literal and
// the quotes themselves never reach the date text.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace datimo {

struct PictureField {
    char letter = 0;        // 'M', 'd' or 'y'
    std::size_t count = 0;  // letters in the run
    std::string after;      // literal text up to the next field
};

struct LongDatePicture {
    std::string before;  // literal text before the first field
    std::vector<PictureField> fields;

    static LongDatePicture parse(const std::string& picture);

    // Whether the first field is of `letter`, whatever literal text stands before it.
    bool begins_with(char letter) const { return !fields.empty() && fields[0].letter == letter; }
    // Every letter M of the fields.
    std::size_t month_letters() const;
    // The first field of `letter` from field `from` on.
    std::optional<std::size_t> find(char letter, std::size_t from = 0) const;
    // The literal text after field `index`; empty past the last field.
    std::string separator(std::size_t index) const;
};

}  // namespace datimo
