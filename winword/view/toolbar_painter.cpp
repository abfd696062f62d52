#include "view/toolbar_painter.h"

#include "view/button_bitmaps.h"
#include "view/toolbar_layout.h"
#include "win16/win16.h"

namespace winword {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kShadow = 0x808080;
constexpr int kPictureInset = 3;

std::uint32_t system_rgb(int index) {
    const COLORREF c = GetSysColor(index);
    return (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

void fill(HDC dc, const RECT& area, int colour_index) {
    HBRUSH brush = CreateSolidBrush(GetSysColor(colour_index));
    FillRect(dc, &area, brush);
    DeleteObject(brush);
}

void line(HDC dc, int x1, int y1, int x2, int y2) {
    MoveTo(dc, x1, y1);
    LineTo(dc, x2, y2);
}

// A pen of a system colour, selected for as long as the object lives.
class SystemPen {
public:
    SystemPen(HDC dc, int colour_index)
        : dc_(dc), pen_(CreatePen(PS_SOLID, 1, GetSysColor(colour_index))), previous_(SelectObject(dc, pen_)) {}
    ~SystemPen() {
        SelectObject(dc_, previous_);
        DeleteObject(pen_);
    }
    SystemPen(const SystemPen&) = delete;
    SystemPen& operator=(const SystemPen&) = delete;

private:
    HDC dc_;
    HPEN pen_;
    HGDIOBJ previous_;
};

// The frame of a button: black with its corners cut, raised by a light
// edge at the top left and a shadow at the bottom right, or sunk in.
void draw_frame(HDC dc, const RECT& r, bool pressed) {
    {
        SystemPen frame(dc, COLOR_WINDOWFRAME);
        line(dc, r.left + 1, r.top, r.right - 1, r.top);
        line(dc, r.left + 1, r.bottom - 1, r.right - 1, r.bottom - 1);
        line(dc, r.left, r.top + 1, r.left, r.bottom - 1);
        line(dc, r.right - 1, r.top + 1, r.right - 1, r.bottom - 1);
    }
    if (pressed) {
        SystemPen shadow(dc, COLOR_BTNSHADOW);
        line(dc, r.left + 1, r.top + 1, r.right - 1, r.top + 1);
        line(dc, r.left + 1, r.top + 1, r.left + 1, r.bottom - 1);
        return;
    }
    {
        SystemPen light(dc, COLOR_BTNHIGHLIGHT);
        line(dc, r.left + 1, r.top + 1, r.right - 2, r.top + 1);
        line(dc, r.left + 1, r.top + 1, r.left + 1, r.bottom - 2);
    }
    SystemPen shadow(dc, COLOR_BTNSHADOW);
    for (int i = 1; i <= 2; ++i) {
        line(dc, r.left + i, r.bottom - 1 - i, r.right - 1, r.bottom - 1 - i);
        line(dc, r.right - 1 - i, r.top + i, r.right - 1 - i, r.bottom - 1);
    }
}

// The button face of the pictures becomes the face of the colour scheme,
// or for a latched button every other pixel of it white. `origin` is where
// the picture sits, so that the dots line up with those around it.
ButtonImage on_face(ButtonImage image, std::uint32_t face, bool latched, POINT origin) {
    for (int y = 0; y < image.size.height; ++y)
        for (int x = 0; x < image.size.width; ++x) {
            std::uint32_t& pixel = image.pixels[static_cast<std::size_t>(y * image.size.width + x)];
            if (pixel != kButtonFace) continue;
            pixel = latched && (origin.x + x + origin.y + y) % 2 == 0 ? kWhite : face;
        }
    return image;
}

}  // namespace

ButtonImage greyed(const ButtonImage& image, bool monochrome) {
    ButtonImage out(image.size);
    auto ink = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= image.size.width || y >= image.size.height) return false;
        const std::uint32_t pixel = image.at(x, y);
        return pixel != kButtonFace && pixel != kWhite;
    };
    for (int y = 0; y < image.size.height; ++y)
        for (int x = 0; x < image.size.width; ++x) {
            std::uint32_t& pixel = out.pixels[static_cast<std::size_t>(y * image.size.width + x)];
            if (monochrome) {
                if (ink(x, y) && (x + y) % 2 == 0) pixel = kBlack;
            } else if (ink(x, y)) {
                pixel = kShadow;
            } else if (ink(x - 1, y - 1)) {
                pixel = kWhite;
            }
        }
    return out;
}

const ButtonImage& ToolbarPainter::picture(const ToolbarItem& item, ImageSize size) {
    // Only the built-in commands have pictures of their own; the others
    // show a bare face until the user gives them one.
    const std::string command = item.category == ButtonCategory::BuiltIn ? item.command : std::string();
    auto key = std::make_pair(command, size.width);
    auto it = pictures_.find(key);
    if (it == pictures_.end()) it = pictures_.emplace(key, command_picture(resources_, command, size)).first;
    return it->second;
}

void ToolbarPainter::paint(HDC dc, const RECT& client, const Toolbar& toolbar, ImageSize image,
                           const std::vector<ButtonLook>& looks) {
    fill(dc, client, COLOR_BTNFACE);
    {
        SystemPen light(dc, COLOR_BTNHIGHLIGHT);
        line(dc, client.left, client.top, client.right, client.top);
    }
    {
        SystemPen shadow(dc, COLOR_BTNSHADOW);
        line(dc, client.left, client.bottom - 1, client.right, client.bottom - 1);
    }
    const bool monochrome = GetDeviceCaps(dc, BITSPIXEL) == 1;
    const std::uint32_t face = system_rgb(COLOR_BTNFACE);
    const std::vector<RECT> rects = item_rects(toolbar, image);
    for (std::size_t i = 0; i < toolbar.items.size(); ++i) {
        const ToolbarItem& item = toolbar.items[i];
        if (item.kind != ItemKind::Button) continue;
        const RECT& r = rects[i];
        if (r.left >= client.right) break;
        const ButtonLook look = i < looks.size() ? looks[i] : ButtonLook::Up;
        const bool latched = look == ButtonLook::Latched;
        const bool down = look == ButtonLook::Pressed || latched;
        draw_frame(dc, r, down);
        if (latched) {
            // The face inside the frame, dotted as the picture's is.
            const POINT inside{r.left + 2, r.top + 2};
            const ImageSize area{r.right - r.left - 3, r.bottom - r.top - 3};
            draw_picture(dc, inside.x, inside.y, on_face(ButtonImage(area), face, true, inside));
        }
        const ButtonImage& own = item.image ? *item.image : picture(item, image);
        ButtonImage shown = own.size == image ? own : scaled(own, image);
        if (look == ButtonLook::Greyed) shown = greyed(shown, monochrome);
        const int offset = kPictureInset + (down ? 1 : 0);
        const POINT at{r.left + offset, r.top + offset};
        draw_picture(dc, at.x, at.y, on_face(std::move(shown), face, latched, at));
    }
}

}  // namespace winword
