// Drawing a docked toolbar: its face, and each button raised, pressed or
// greyed with its picture. Boxes are windows of their own and draw themselves.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/toolbars.h"
#include "win16/types.h"

namespace winword {

enum class ButtonLook {
    Up,
    Pressed,  // held down by the mouse
    Latched,  // what it switches is on: it stays down, on a lighter face
    Greyed,   // its command cannot run now
};

class ToolbarPainter {
public:
    explicit ToolbarPainter(HINSTANCE resources) : resources_(resources) {}

    // Paints the toolbar over `client`; `looks` has one entry per item.
    void paint(HDC dc, const RECT& client, const Toolbar& toolbar, ImageSize image,
               const std::vector<ButtonLook>& looks);

private:
    const ButtonImage& picture(const ToolbarItem& item, ImageSize size);

    HINSTANCE resources_;
    // The pictures of the built-in commands, by command and size.
    std::map<std::pair<std::string, int>, ButtonImage> pictures_;
};

// The picture as a button whose command cannot run shows it: embossed in
// the shadow colour, or on a one-bit screen dotted, so that it still reads.
ButtonImage greyed(const ButtonImage& image, bool monochrome);

}  // namespace winword
