// The word processor's toolbars: named rows of buttons, spaces and boxes,
// each shown or hidden, with small or large buttons for all of them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/button_image.h"

namespace winword {

// What a button runs, as the toolbar commands number it.
enum class ButtonCategory : short {
    BuiltIn = 1,
    Macro = 2,  // a macro or an add-in's command
    Font = 3,
    AutoText = 4,
    Style = 5,
};
std::optional<ButtonCategory> button_category(short value);

enum class ItemKind {
    Button,
    Space,  // the gap between two groups of buttons
    Box,    // a box the user types or picks in (the font box); its command names it
};

struct ToolbarItem {
    ItemKind kind = ItemKind::Button;
    ButtonCategory category = ButtonCategory::BuiltIn;
    std::string command;               // empty for a space
    std::optional<ButtonImage> image;  // a picture the user gave it; else the command's own

    static ToolbarItem space() { return {ItemKind::Space, ButtonCategory::BuiltIn, {}, std::nullopt}; }
    // A button, or the box that a built-in command of a box stands for.
    static ToolbarItem of(ButtonCategory category, std::string command);
    bool operator==(const ToolbarItem&) const = default;
};

struct Toolbar {
    std::string name;
    std::vector<ToolbarItem> items;
    bool visible = false;
    bool operator==(const Toolbar&) const = default;
};

// A built-in command that sits on a toolbar as a box rather than a button,
// and the width of its box at each button size.
struct BoxKind {
    std::string_view command;
    int small_width;
    int large_width;
};
// Null for a command that is no box.
const BoxKind* box_kind(std::string_view command);

// The longest toolbar or command name the toolbars take.
inline constexpr std::size_t kLongestToolbarName = 63;
inline constexpr std::size_t kLongestCommandName = 79;

class ToolbarSet {
public:
    // The toolbars of a fresh installation.
    static ToolbarSet defaults();

    std::vector<Toolbar>& toolbars() { return toolbars_; }
    const std::vector<Toolbar>& toolbars() const { return toolbars_; }
    // By name, without regard to case; null when there is none.
    Toolbar* find(std::string_view name);
    const Toolbar* find(std::string_view name) const;

    bool large_buttons() const { return large_buttons_; }
    void set_large_buttons(bool large) { large_buttons_ = large; }
    ImageSize image_size() const { return large_buttons_ ? kLargeButtonImage : kSmallButtonImage; }

    bool operator==(const ToolbarSet&) const = default;

private:
    std::vector<Toolbar> toolbars_;
    bool large_buttons_ = false;
};

// Positions count from 1. The item there, or null when there is none.
ToolbarItem* item_at(Toolbar& toolbar, int position);

}  // namespace winword
