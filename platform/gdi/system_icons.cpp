// The system icons and cursors, drawn by the platform: icons from a few
// shapes, cursors from pixel art ('X' black, '.' white, '~' inverted,
// ' ' transparent).
#include <array>
#include <cmath>
#include <string_view>

#include "gdi_state.h"
#include "icon_factory.h"
#include "platform/icons.h"

namespace plat::gdi {

namespace {

constexpr int kSide = 32;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kYellow = 0xFFFF00;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kNavy = 0x000080;

// Clear is zero, so the value-initialised cells of a new Canvas start out transparent.
enum class Cell : BYTE { Clear, Paint, Invert };

// One 32 x 32 drawing in progress. Later calls overwrite earlier ones cell by cell, so shapes are
// drawn from back to front before make() turns the result into masks.
class Canvas {
public:
    // Pixels outside the square are dropped, so the shape methods built on this need no clipping
    // of their own.
    void paint(int x, int y, std::uint32_t rgb) {
        if (x < 0 || y < 0 || x >= kSide || y >= kSide) return;
        cells_[index(x, y)] = Cell::Paint;
        colors_[index(x, y)] = rgb;
    }
    void invert(int x, int y) {
        if (x >= 0 && y >= 0 && x < kSide && y < kSide) cells_[index(x, y)] = Cell::Invert;
    }
    void disc(double cx, double cy, double radius, std::uint32_t rgb) {
        // A pixel belongs to the disc when its centre does, hence the 0.5. With centre 16 and
        // radius 15, column 1 is reached (about 14.5 away) but column 0 is not (15.5).
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= radius) paint(x, y, rgb);
    }
    void box(int left, int top, int right, int bottom, std::uint32_t rgb) {
        // Right and bottom are exclusive: box(2, 4, 30, 28) fills columns 2 to 29 and rows 4 to
        // 27.
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) paint(x, y, rgb);
    }
    // Pixel art: one string a row; `mirror` flips it left to right.
    void art(std::initializer_list<std::string_view> rows, int left, int top, bool mirror = false) {
        int y = top;
        for (std::string_view row : rows) {
            for (std::size_t i = 0; i < row.size(); ++i) {
                // When mirrored, left is the column of the first character and the row runs down
                // from there: with left 23, character 12 lands in column 11.
                const int x = mirror ? left - static_cast<int>(i) : left + static_cast<int>(i);
                switch (row[i]) {
                case 'X': paint(x, y, kBlack); break;
                case '.': paint(x, y, kWhite); break;
                case '~': invert(x, y); break;
                // Other characters leave the cell as it is, so one drawing can lie over another.
                default: break;
                }
            }
            ++y;
        }
    }
    // A 5 x 7 glyph scaled up, in one colour.
    void glyph(const std::array<std::string_view, 7>& rows, int left, int top, int scale, std::uint32_t rgb) {
        // Each '#' becomes a square of scale x scale pixels. At scale 2 the glyph takes 10 x 14
        // pixels, so with left 11 and top 5 it spans columns 11 to 20 and rows 5 to 18.
        for (int gy = 0; gy < 7; ++gy)
            for (int gx = 0; gx < 5; ++gx)
                if (rows[gy][gx] == '#') box(left + gx * scale, top + gy * scale, left + (gx + 1) * scale, top + (gy + 1) * scale, rgb);
    }

    // The masks are meant for (screen AND and_mask) XOR xor_image. Clear is 1 and 0, which keeps
    // the screen; Paint is 0 and the colour, which replaces it; Invert is 1 and all ones, which
    // flips it.
    std::shared_ptr<IconObject> make(bool cursor, POINT hot_spot) const {
        auto icon = std::make_shared<IconObject>();
        icon->stock = true;
        icon->cursor = cursor;
        icon->hot_spot = hot_spot;
        icon->and_mask = Surface(kSide, kSide, 1);
        // Cursors are monochrome and icons 24-bit, so the values written below differ by kind: for
        // a cursor, painted black gives 0 and every other painted colour 1.
        icon->xor_image = Surface(kSide, kSide, cursor ? 1 : 24);
        for (int i = 0; i < kSide * kSide; ++i) {
            const auto k = static_cast<std::size_t>(i);
            icon->and_mask.pixels[k] = cells_[k] == Cell::Paint ? 0 : 1;
            Pixel xor_value = 0;
            if (cells_[k] == Cell::Invert) xor_value = cursor ? 1 : kWhite;
            else if (cells_[k] == Cell::Paint) xor_value = cursor ? (colors_[k] == kBlack ? 0 : 1) : colors_[k];
            icon->xor_image.pixels[k] = xor_value;
        }
        return icon;
    }

private:
    // Row by row from the top, as in Surface::row, so make() can copy by plain index. Callers with
    // coordinates check the bounds first.
    static std::size_t index(int x, int y) { return static_cast<std::size_t>(y * kSide + x); }
    std::array<Cell, kSide * kSide> cells_{};
    std::array<std::uint32_t, kSide * kSide> colors_{};
};

constexpr std::array<std::string_view, 7> kQuestionMark = {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."};
constexpr std::array<std::string_view, 7> kExclamationMark = {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."};
constexpr std::array<std::string_view, 7> kInformation = {"..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."};

Canvas application_icon() {
    Canvas c;
    // Each box covers part of the ones before: the white one, inset by a pixel, leaves a black
    // frame, and the navy band in rows 5 to 8 gets a black line under it.
    c.box(2, 4, 30, 28, kBlack);
    c.box(3, 5, 29, 27, kWhite);
    c.box(3, 5, 29, 9, kNavy);
    c.box(3, 9, 29, 10, kBlack);
    return c;
}

Canvas hand_icon() {
    Canvas c;
    c.disc(16, 16, 15, kBlack);
    c.disc(16, 16, 14, kRed);
    for (int i = -6; i <= 6; ++i)
        for (int w = -1; w <= 1; ++w) {
            c.paint(16 + i + w, 16 + i, kWhite);
            c.paint(16 + i + w, 16 - i, kWhite);
        }
    return c;
}

Canvas balloon_icon(const std::array<std::string_view, 7>& mark, std::uint32_t ink) {
    Canvas c;
    c.disc(16, 15, 14, kBlack);
    c.disc(16, 15, 13, kWhite);
    c.glyph(mark, 11, 5, 2, ink);
    c.box(22, 26, 25, 31, kBlack);
    return c;
}

Canvas exclamation_icon() {
    Canvas c;
    for (int y = 2; y < 30; ++y) {
        // The half width grows by one every second row, from 1 at row 2 to 14 at row 29. The
        // yellow lies one pixel inside on both sides, and rows 2, 3 and 29 stay black to close the
        // outline.
        const int half = (y - 2) / 2 + 1;
        c.box(16 - half, y, 16 + half, y + 1, kBlack);
        if (y > 3 && y < 29) c.box(17 - half, y, 15 + half, y + 1, kYellow);
    }
    c.glyph(kExclamationMark, 11, 10, 2, kBlack);
    return c;
}

Canvas arrow_cursor() {
    Canvas c;
    c.art({"X", "XX", "X.X", "X..X", "X...X", "X....X", "X.....X", "X......X", "X.......X", "X........X",
           "X.....XXXXX", "X..X..X", "X.X X..X", "XX  X..X", "X    X..X", "     X..X", "      X..X", "      X..X",
           "       XX"},
          0, 0);
    return c;
}

Canvas up_arrow_cursor() {
    Canvas c;
    // The tip, character 5 of the first row, lands at (15, 8), which make_system gives as the hot
    // spot; the two must move together.
    c.art({"     X", "    X.X", "   X...X", "  X.....X", " X.......X", "XXXX...XXXX", "   X...X", "   X...X",
           "   X...X", "   X...X", "   X...X", "   X...X", "   X...X", "   XXXXX"},
          10, 8);
    return c;
}

Canvas ibeam_cursor() {
    Canvas c;
    // Inverted cells show on light and dark backgrounds alike; the stem lies in column 16, through
    // the hot spot.
    c.art({"~~~ ~~~", "   ~", "   ~", "   ~", "   ~", "   ~", "   ~", "   ~", "   ~", "   ~", "   ~", "   ~", "   ~",
           "   ~", "   ~", "~~~ ~~~"},
          13, 8);
    return c;
}

Canvas wait_cursor() {
    Canvas c;
    c.art({"XXXXXXXXXXXXX", "X...........X", " X.........X", " X.........X", "  X.......X", "   X.....X", "    X...X",
           "     X.X", "    X...X", "   X.....X", "  X.......X", " X.........X", " X.........X", "X...........X",
           "XXXXXXXXXXXXX"},
          10, 8);
    return c;
}

Canvas cross_cursor() {
    Canvas c;
    for (int i = 6; i < 27; ++i) {
        // The centre stays clear, so the pixel under the hot spot remains visible.
        if (i == 16) continue;
        c.paint(i, 16, kBlack);
        c.paint(16, i, kBlack);
    }
    return c;
}

void horizontal_arrows(Canvas& c) {
    c.art({"   X       X", "  XX       XX", " X.XXXXXXXXX.X", "X.............X", " X.XXXXXXXXX.X", "  XX       XX",
           "   X       X"},
          9, 13);
}

void vertical_arrows(Canvas& c) {
    c.art({"   X", "  X.X", " X...X", "XXX.XXX", "  X.X", "  X.X", "  X.X", "  X.X", "  X.X", "  X.X", "  X.X",
           "XXX.XXX", " X...X", "  X.X", "   X"},
          13, 9);
}

Canvas size_we_cursor() {
    Canvas c;
    horizontal_arrows(c);
    return c;
}

Canvas size_ns_cursor() {
    Canvas c;
    vertical_arrows(c);
    return c;
}

Canvas size_all_cursor() {
    Canvas c;
    horizontal_arrows(c);
    // Drawn second, so its outline and shaft lie over the horizontal arrow where they cross.
    vertical_arrows(c);
    return c;
}

Canvas diagonal_cursor(bool mirror) {
    Canvas c;
    // The art is 13 columns wide. Starting at 9 or, mirrored, at 23 = 32 - 9, it reflects about
    // column 16, that of the hot spot.
    const int left = mirror ? 23 : 9;
    c.art({"XXXXXX", "X....X", "X...X", "X....X", "X.X...X", "XX X...X", "    X...X", "     X...X XX", "      X...X.X",
           "       X....X", "        X...X", "       X....X", "       XXXXXX"},
          left, 9, mirror);
    return c;
}

Canvas icon_cursor() {
    Canvas c;
    c.box(8, 8, 24, 24, kBlack);
    c.box(9, 9, 23, 23, kWhite);
    return c;
}

WORD make_system(WORD id, bool cursor) {
    constexpr POINT kCentre{16, 16};
    if (!cursor) {
        switch (id) {
        case kIconApplication: return add_icon(application_icon().make(false, {}));
        case kIconHand: return add_icon(hand_icon().make(false, {}));
        case kIconQuestion: return add_icon(balloon_icon(kQuestionMark, kBlue).make(false, {}));
        case kIconExclamation: return add_icon(exclamation_icon().make(false, {}));
        case kIconAsterisk: return add_icon(balloon_icon(kInformation, kBlue).make(false, {}));
        default: return 0;
        }
    }
    switch (id) {
    case kCursorArrow: return add_icon(arrow_cursor().make(true, POINT{0, 0}));
    case kCursorIBeam: return add_icon(ibeam_cursor().make(true, kCentre));
    case kCursorWait: return add_icon(wait_cursor().make(true, kCentre));
    case kCursorCross: return add_icon(cross_cursor().make(true, kCentre));
    case kCursorUpArrow: return add_icon(up_arrow_cursor().make(true, POINT{15, 8}));
    case kCursorSize: return add_icon(size_all_cursor().make(true, kCentre));
    case kCursorIcon: return add_icon(icon_cursor().make(true, kCentre));
    case kCursorSizeNwse: return add_icon(diagonal_cursor(false).make(true, kCentre));
    case kCursorSizeNesw: return add_icon(diagonal_cursor(true).make(true, kCentre));
    case kCursorSizeWe: return add_icon(size_we_cursor().make(true, kCentre));
    case kCursorSizeNs: return add_icon(size_ns_cursor().make(true, kCentre));
    default: return 0;
    }
}

// Draws an id on its first request and afterwards returns the same handle. Zero, the answer for an
// unknown id, is not stored, so such an id is tried again on the next call. Icons and cursors keep
// separate maps, so an id may stand in both.
WORD find_or_make(std::map<WORD, WORD>& made, WORD id, bool cursor) {
    if (auto it = made.find(id); it != made.end()) return it->second;
    const WORD handle = make_system(id, cursor);
    if (handle != 0) made.emplace(id, handle);
    return handle;
}

}  // namespace

HICON system_icon(WORD id) { return find_or_make(state().system_icons, id, false); }
HCURSOR system_cursor(WORD id) { return find_or_make(state().system_cursors, id, true); }

}  // namespace plat::gdi
