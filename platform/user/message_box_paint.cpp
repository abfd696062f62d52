/*
 * Measures a message box and draws its contents. Layout works from the text, caption, icon and
 * button labels and yields client rectangles, which the caller stores and later passes to the
 * painting code. Both halves use the system font and the same DrawText format, so the text breaks
 * into lines when drawn as it did when measured. Changing the font or format in one half alone
 * would make the text miss its rectangle.
 */
#include <algorithm>

#include "message_box.h"

namespace plat::user {

namespace {

constexpr int kIconSize = 32;
// Distances in average character widths and heights of the system font.
constexpr int kMarginChars = 1;
constexpr int kButtonGapChars = 1;
constexpr int kButtonPaddingChars = 2;
constexpr int kMinButtonChars = 8;
// Push buttons are 7/4 of a character high; the text may take 5/8 of the screen.
constexpr int kButtonHeightNum = 7, kButtonHeightDen = 4;
constexpr int kMaxTextWidthNum = 5, kMaxTextWidthDen = 8;
constexpr int kCaptionExtraChars = 4;

// Holds a screen device context with the system font for the length of a measurement. The old font
// goes back in before the release, and copying is barred because two owners would release the same
// context twice.
struct SystemFontDC {
    SystemFontDC() : dc(GetDC(0)) {
        if (dc) old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    }
    ~SystemFontDC() {
        if (!dc) return;
        SelectObject(dc, old);
        ReleaseDC(0, dc);
    }
    SystemFontDC(const SystemFontDC&) = delete;
    SystemFontDC& operator=(const SystemFontDC&) = delete;
    HDC dc = 0;
    HGDIOBJ old = 0;
};

int text_width(HDC dc, const char* text) {
    SIZE size{};
    GetTextExtentPoint(dc, text, static_cast<int>(std::char_traits<char>::length(text)), &size);
    return size.cx;
}

// Measures the label without its mnemonic marks, which are not drawn as characters: "&Retry" is
// measured as "Retry".
int label_width(HDC dc, const char* label) {
    std::string shown;
    for (const char* p = label; *p; ++p)
        if (*p != '&') shown += *p;
    return text_width(dc, shown.c_str());
}

}  // namespace

// Places the icon at the left, the text beside it and a centred row of equal buttons below. With
// characters 8 wide and 16 high, the margins are 16, the icon spans 16 to 48 and the text starts
// at x = 64.
BoxLayout lay_out_box(const std::string& text, const std::string& caption, bool has_icon,
                      const std::vector<BoxButton>& buttons) {
    SystemFontDC font;
    TEXTMETRIC metrics{};
    GetTextMetrics(font.dc, &metrics);
    // The lower limit of 1 keeps the sizes positive if no metrics could be read.
    const int char_w = std::max<int>(1, metrics.tmAveCharWidth), char_h = std::max<int>(1, metrics.tmHeight);
    const int margin_x = kMarginChars * char_w * 2, margin_y = kMarginChars * char_h;

    BoxLayout layout;
    int x = margin_x;
    if (has_icon) {
        layout.icon = {margin_x, margin_y, margin_x + kIconSize, margin_y + kIconSize};
        x = layout.icon.right + margin_x;
    }
    RECT text_rect{0, 0, GetSystemMetrics(SM_CXSCREEN) * kMaxTextWidthNum / kMaxTextWidthDen, 0};
    // DT_CALCRECT draws nothing; it breaks the text at the given width, 400 on a 640-pixel screen,
    // and writes the size needed back into text_rect.
    DrawText(font.dc, text.c_str(), static_cast<int>(text.size()), &text_rect, kBoxTextFormat | DT_CALCRECT);
    // An empty text still takes up one line.
    const int text_w = text_rect.right - text_rect.left, text_h = std::max<int>(text_rect.bottom - text_rect.top, char_h);
    // A short text stands level with the middle of the icon.
    const int text_top = has_icon && text_h < kIconSize ? margin_y + (kIconSize - text_h) / 2 : margin_y;
    layout.text = {x, text_top, x + text_w, text_top + text_h};

    int button_w = kMinButtonChars * char_w;
    // The widest label sets the width for the whole row.
    for (const BoxButton& b : buttons) button_w = std::max(button_w, label_width(font.dc, b.label) + kButtonPaddingChars * char_w * 2);
    const int button_h = char_h * kButtonHeightNum / kButtonHeightDen;
    const int gap = kButtonGapChars * char_w * 2;
    const int count = static_cast<int>(buttons.size());
    const int row_w = count * button_w + std::max(0, count - 1) * gap;

    const int content_bottom = std::max<int>(layout.text.bottom, has_icon ? layout.icon.bottom : 0);
    const int caption_w = text_width(font.dc, caption.c_str()) + kCaptionExtraChars * char_w;
    // The widest of text, button row and caption decides, so a long caption can widen a box with a
    // short text.
    const int client_w = std::max({layout.text.right + margin_x, row_w + 2 * margin_x, caption_w});
    const int buttons_top = content_bottom + margin_y;
    int bx = (client_w - row_w) / 2;
    for (int i = 0; i < count; ++i, bx += button_w + gap)
        layout.buttons.push_back({bx, buttons_top, bx + button_w, buttons_top + button_h});
    layout.client = {client_w, buttons_top + button_h + margin_y};
    return layout;
}

// Puts back the font, background mode and text colour it changes, leaving the caller's device
// context as it was. The rectangle is copied because DrawText takes it by non-const pointer.
void paint_box(HDC dc, const BoxLayout& layout, HICON icon, const std::string& text) {
    if (icon) DrawIcon(dc, layout.icon.left, layout.icon.top, icon);
    HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    const int old_mode = SetBkMode(dc, TRANSPARENT);
    const COLORREF old_colour = SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    RECT r = layout.text;
    DrawText(dc, text.c_str(), static_cast<int>(text.size()), &r, kBoxTextFormat);
    SetTextColor(dc, old_colour);
    SetBkMode(dc, old_mode);
    SelectObject(dc, old);
}

}  // namespace plat::user
