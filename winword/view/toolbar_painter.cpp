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

// The brushes of the colour scheme a toolbar is painted with, for as long
// as the painting lasts.
class SchemeBrushes {
public:
    SchemeBrushes()
        : face_(CreateSolidBrush(GetSysColor(COLOR_BTNFACE))),
          light_(CreateSolidBrush(GetSysColor(COLOR_BTNHIGHLIGHT))),
          shadow_(CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW))),
          frame_(CreateSolidBrush(GetSysColor(COLOR_WINDOWFRAME))) {}
    ~SchemeBrushes() {
        for (HBRUSH brush : {face_, light_, shadow_, frame_}) DeleteObject(brush);
    }
    SchemeBrushes(const SchemeBrushes&) = delete;
    SchemeBrushes& operator=(const SchemeBrushes&) = delete;
    HBRUSH face() const { return face_; }
    HBRUSH light() const { return light_; }
    HBRUSH shadow() const { return shadow_; }
    HBRUSH frame() const { return frame_; }

private:
    HBRUSH face_, light_, shadow_, frame_;
};

// A band from (x1, y1) to (x2, y2), both inclusive, as one fill.
void band(HDC dc, int x1, int y1, int x2, int y2, HBRUSH brush) {
    const RECT area{x1, y1, x2 + 1, y2 + 1};
    FillRect(dc, &area, brush);
}

// The frame of a button: black with its corners cut, raised by a light
// edge at the top left and a shadow at the bottom right, or sunk in.
void draw_frame(HDC dc, const RECT& r, bool pressed, const SchemeBrushes& brushes) {
    const int right = r.right - 1, bottom = r.bottom - 1;
    band(dc, r.left + 1, r.top, right - 1, r.top, brushes.frame());
    band(dc, r.left + 1, bottom, right - 1, bottom, brushes.frame());
    band(dc, r.left, r.top + 1, r.left, bottom - 1, brushes.frame());
    band(dc, right, r.top + 1, right, bottom - 1, brushes.frame());
    if (pressed) {
        band(dc, r.left + 1, r.top + 1, right - 1, r.top + 1, brushes.shadow());
        band(dc, r.left + 1, r.top + 1, r.left + 1, bottom - 1, brushes.shadow());
        return;
    }
    band(dc, r.left + 1, r.top + 1, right - 2, r.top + 1, brushes.light());
    band(dc, r.left + 1, r.top + 1, r.left + 1, bottom - 2, brushes.light());
    band(dc, r.left + 1, bottom - 2, right - 1, bottom - 1, brushes.shadow());
    band(dc, right - 2, r.top + 1, right - 1, bottom - 1, brushes.shadow());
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
    const SchemeBrushes brushes;
    FillRect(dc, &client, brushes.face());
    band(dc, client.left, client.top, client.right - 1, client.top, brushes.light());
    band(dc, client.left, client.bottom - 1, client.right - 1, client.bottom - 1, brushes.shadow());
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
        draw_frame(dc, r, down, brushes);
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
