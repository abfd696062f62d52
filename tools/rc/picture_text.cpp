// Pixel-art pictures (the format is described in picture.h).
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "picture.h"
#include "platform/resource_formats.h"

namespace rc {

namespace {

constexpr BYTE kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// The carriage return is stripped because load_picture reads in binary, which leaves CRLF line
// ends in the text.
std::string trim(const std::string& s) {
    std::size_t start = s.find_first_not_of(" \t\r");
    if (start == std::string::npos) return {};
    return s.substr(start, s.find_last_not_of(" \t\r") - start + 1);
}

// The digits are checked first because stoul alone would also take a sign or a 0x prefix. Red and
// blue then change places: FF8000 becomes 0x000080FF.
std::optional<COLORREF> parse_rgb(const std::string& hex) {
    if (hex.size() != 6) return std::nullopt;
    for (char c : hex)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    const unsigned long rgb = std::stoul(hex, nullptr, 16);
    return static_cast<COLORREF>(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
}

enum class Section { Settings, Colours, Pixels };

// Reads the text line by line, with `section_` deciding how a line is understood. Results go
// straight into the caller's Picture, which must arrive empty: height 0 marks the first row, and
// rows are appended to `pixels`. After an error it may be partly filled.
class PixelArtReader {
public:
    PixelArtReader(const std::string& file_name, Picture& picture, std::string& error)
        : file_(file_name), picture_(picture), error_(error) {}

    bool read(const std::string& text) {
        std::istringstream lines(text);
        std::string raw;
        while (std::getline(lines, raw)) {
            // Blank and comment lines are counted too, so that messages give the line number in
            // the file.
            ++line_;
            const std::string line = trim(raw);
            // This applies in each section, so a semicolon cannot be the first character of a
            // pixel row or name a colour.
            if (line.empty() || line[0] == ';') continue;
            if (!take(line)) return false;
        }
        if (picture_.height == 0) return problem("no pixels");
        // This has to wait for the end, since the size is known only after the last row. Positions
        // count from 0: a picture 32 wide accepts x up to 31.
        if (picture_.hot_spot && (picture_.hot_spot->x >= picture_.width || picture_.hot_spot->y >= picture_.height))
            return problem("the hot spot lies outside the picture");
        return true;
    }

private:
    bool take(const std::string& line) {
        // Section words are recognised before the current section is looked at, so the colours can
        // be reopened after some rows to add more.
        if (line == "colours" || line == "colors") {
            section_ = Section::Colours;
            return true;
        }
        if (line == "pixels") {
            if (palette_.empty()) return problem("pixels before any colours");
            section_ = Section::Pixels;
            return true;
        }
        switch (section_) {
        case Section::Settings: return setting(line);
        case Section::Colours: return colour(line);
        case Section::Pixels: return row(line);
        }
        return false;
    }

    bool setting(const std::string& line) {
        std::istringstream words(line);
        std::string word;
        words >> word;
        if (word == "bits") {
            int bits = 0;
            if (!(words >> bits) || (bits != 1 && bits != 4 && bits != 8 && bits != 24))
                return problem("bits is 1, 4, 8 or 24");
            picture_.bits = bits;
        } else if (word == "hotspot") {
            POINT p{};
            if (!(words >> p.x >> p.y) || p.x < 0 || p.y < 0) return problem("hotspot needs two numbers from 0");
            picture_.hot_spot = p;
        } else {
            return problem("unknown setting '" + word + "'");
        }
        std::string extra;
        if (words >> extra) return problem("unexpected '" + extra + "'");
        return true;
    }

    bool colour(const std::string& line) {
        std::istringstream words(line);
        std::string key, value, extra;
        words >> key >> value;
        if (key.size() != 1 || value.empty() || (words >> extra))
            return problem("a colour line is one character and RRGGBB, transparent or invert");
        // Redefining a character is an error even with the same value. Two characters may share
        // one colour, though; choose_encoding drops the repeat from the table.
        if (palette_.count(key[0])) return problem(std::string("colour '") + key[0] + "' is given twice");
        Pixel pixel;
        if (value == "transparent") {
            pixel.kind = PixelKind::Transparent;
        } else if (value == "invert") {
            pixel.kind = PixelKind::Invert;
        } else {
            auto rgb = parse_rgb(value);
            if (!rgb) return problem("bad colour '" + value + "' (write RRGGBB in hexadecimal)");
            pixel.colour = *rgb;
            // Only real colours are listed; transparent and inverted pixels get their black or
            // white from colour_of when the picture is written.
            picture_.colour_order.push_back(*rgb);
        }
        palette_[key[0]] = pixel;
        return true;
    }

    bool row(const std::string& line) {
        // The first row fixes the width that the later ones must match.
        if (picture_.height == 0) picture_.width = static_cast<int>(line.size());
        if (static_cast<int>(line.size()) != picture_.width)
            return problem("row is " + std::to_string(line.size()) + " pixels wide, the first row " +
                           std::to_string(picture_.width));
        // `height` does not count the current row yet, hence >=: with 4096 rows stored, one more
        // is refused.
        if (picture_.width > plat::res::kMaxPictureSide || picture_.height >= plat::res::kMaxPictureSide)
            return problem("a picture is at most 4096 pixels on a side");
        for (char c : line) {
            auto it = palette_.find(c);
            if (it == palette_.end()) return problem(std::string("colour '") + c + "' is not in the colours");
            picture_.pixels.push_back(it->second);
        }
        // Counted only once the whole row is stored, so `pixels` holds width * height entries
        // between rows.
        ++picture_.height;
        return true;
    }

    bool problem(const std::string& text) {
        error_ = file_ + ":" + std::to_string(line_) + ": " + text;
        return false;
    }

    std::string file_;
    Picture& picture_;
    std::string& error_;
    int line_ = 0;
    Section section_ = Section::Settings;
    std::map<char, Pixel> palette_;
};

}  // namespace

bool load_pixel_art(const std::string& text, const std::string& file_name, Picture& picture, std::string& error) {
    return PixelArtReader(file_name, picture, error).read(text);
}

bool load_picture(const std::filesystem::path& file, Picture& picture, std::string& error) {
    // Binary mode keeps the PNG bytes as they are; text mode could alter line-end bytes, which the
    // signature itself contains.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot read the file";
        return false;
    }
    std::vector<BYTE> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The size test comes first so that a file shorter than the signature is not read past its
    // end; such a file is taken as pixel art.
    if (bytes.size() >= sizeof kPngSignature && std::equal(std::begin(kPngSignature), std::end(kPngSignature), bytes.begin()))
        return load_png(bytes, file.string(), picture, error);
    return load_pixel_art(std::string(bytes.begin(), bytes.end()), file.string(), picture, error);
}

}  // namespace rc
