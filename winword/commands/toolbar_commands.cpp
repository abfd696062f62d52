// The toolbars as the add-ins read and change them: names, positions,
// the command of each button, and button pictures through the clipboard.
#include "commands/dispatcher.h"
#include "view/button_bitmaps.h"
#include "win16/win16.h"

namespace winword {

namespace {

// A toolbar and a position on it, named by the first two arguments.
struct Place {
    Toolbar* toolbar = nullptr;
    int position = 0;
    ToolbarItem* item() const { return item_at(*toolbar, position); }
};

// The optional last argument of several commands: the context (0 the
// global template, 1 the active one), which this program does not tell apart.
bool context_is_valid(const CommandCall& call, std::size_t index) {
    if (call.count() <= index) return true;
    auto context = call.short_at(index);
    return context && (*context == 0 || *context == 1);
}

// Reads the toolbar name and the position; `end_allowed` takes the place
// after the last item too (an insertion there appends).
WORD find_place(Session& session, const CommandCall& call, bool end_allowed, Place& place) {
    auto name = call.string_at(0);
    auto position = call.short_at(1);
    if (!name || !position) return kBadArgumentType;
    place.toolbar = session.toolbars().find(*name);
    if (place.toolbar == nullptr) return kNotFound;
    const auto last = static_cast<int>(place.toolbar->items.size()) + (end_allowed ? 1 : 0);
    if (*position < 1 || *position > last) return kBadValue;
    place.position = *position;
    return kDone;
}

// For the commands of a toolbar, a position and an optional context.
WORD find_item(Session& session, const CommandCall& call, Place& place) {
    if (call.count() != 2 && call.count() != 3) return kBadArgumentCount;
    if (!context_is_valid(call, 2)) return kBadArgumentType;
    return find_place(session, call, false, place);
}

void changed(Session& session) {
    if (session.view()) session.view()->toolbars_changed();
}

// 33173: the number of toolbars.
WORD toolbar_count(Session& session, const CommandCall& call) {
    if (call.count() != 0) return kBadArgumentCount;
    return call.set_short_result(static_cast<short>(session.toolbars().toolbars().size())) ? kDone : kBadResultRecord;
}

// 33174: a toolbar's name by its number from 1 (and an optional context).
WORD toolbar_name(Session& session, const CommandCall& call) {
    if (call.count() != 1 && call.count() != 2) return kBadArgumentCount;
    auto number = call.short_at(0);
    if (!number || !context_is_valid(call, 1)) return kBadArgumentType;
    const auto& toolbars = session.toolbars().toolbars();
    if (*number < 1 || static_cast<std::size_t>(*number) > toolbars.size()) return kBadValue;
    return call.set_string_result(toolbars[static_cast<std::size_t>(*number - 1)].name) ? kDone : kBadResultRecord;
}

// 33241: the number of positions on a toolbar, spaces included.
WORD position_count(Session& session, const CommandCall& call) {
    if (call.count() != 1 && call.count() != 2) return kBadArgumentCount;
    auto name = call.string_at(0);
    if (!name || !context_is_valid(call, 1)) return kBadArgumentType;
    const Toolbar* toolbar = session.toolbars().find(*name);
    if (toolbar == nullptr) return kNotFound;
    return call.set_short_result(static_cast<short>(toolbar->items.size())) ? kDone : kBadResultRecord;
}

// 33242: the command of the item at a position; empty for a space.
WORD button_command(Session& session, const CommandCall& call) {
    Place place;
    if (WORD error = find_item(session, call, place)) return error;
    return call.set_string_result(place.item()->command) ? kDone : kBadResultRecord;
}

// Leaves the clipboard holding `bitmap` alone, or nothing when it is 0.
bool put_on_clipboard(HWND owner, HBITMAP bitmap) {
    if (!OpenClipboard(owner)) return false;
    EmptyClipboard();
    const bool put = bitmap == 0 || SetClipboardData(CF_BITMAP, bitmap) != 0;
    CloseClipboard();
    return put;
}

// 33170: the picture of the button at a position goes onto the clipboard.
// A space or a box has none: the clipboard is left empty, so that no
// earlier picture passes for theirs.
WORD copy_button_picture(Session& session, const CommandCall& call) {
    Place place;
    if (WORD error = find_item(session, call, place)) return error;
    const ToolbarItem& item = *place.item();
    if (item.kind != ItemKind::Button) {
        put_on_clipboard(session.main_window(), 0);
        return kCommandFailed;
    }
    HBITMAP bitmap = bitmap_of(picture_of(session.resources(), item, session.toolbars().image_size()));
    if (bitmap == 0) return kCommandFailed;
    if (!put_on_clipboard(session.main_window(), bitmap)) {
        DeleteObject(bitmap);
        return kCommandFailed;
    }
    return kDone;
}

// 33169: the clipboard's bitmap becomes the picture of the button at a
// position, at the size the buttons have now.
WORD paste_button_picture(Session& session, const CommandCall& call) {
    Place place;
    if (WORD error = find_item(session, call, place)) return error;
    ToolbarItem& item = *place.item();
    if (item.kind != ItemKind::Button) return kBadValue;
    if (!OpenClipboard(session.main_window())) return kCommandFailed;
    std::optional<ButtonImage> image = image_of(static_cast<HBITMAP>(GetClipboardData(CF_BITMAP)));
    CloseClipboard();
    if (!image) return kCommandFailed;
    item.image = scaled(*image, session.toolbars().image_size());
    changed(session);
    return kDone;
}

// 33141: toolbar, position, category, command, picture number (and an
// optional context): a button that runs the command goes in there.
WORD insert_button(Session& session, const CommandCall& call) {
    if (call.count() != 5 && call.count() != 6) return kBadArgumentCount;
    auto category = call.short_at(2);
    auto command = call.string_at(3);
    if (!category || !command || !call.short_at(4) || !context_is_valid(call, 5)) return kBadArgumentType;
    Place place;
    if (WORD error = find_place(session, call, true, place)) return error;
    const std::optional<ButtonCategory> kind = button_category(*category);
    if (!kind || command->empty() || command->size() > kLongestCommandName) return kBadValue;
    if (session.view() == nullptr || !session.view()->knows_command(*kind, *command)) return kNotFound;
    auto& items = place.toolbar->items;
    items.insert(items.begin() + (place.position - 1), ToolbarItem::of(*kind, *command));
    changed(session);
    return kDone;
}

// 33140: the item at a position goes.
WORD remove_button(Session& session, const CommandCall& call) {
    Place place;
    if (WORD error = find_item(session, call, place)) return error;
    auto& items = place.toolbar->items;
    items.erase(items.begin() + (place.position - 1));
    changed(session);
    return kDone;
}

}  // namespace

void add_toolbar_commands(CommandTable& table) {
    table[33173] = toolbar_count;
    table[33174] = toolbar_name;
    table[33241] = position_count;
    table[33242] = button_command;
    table[33170] = copy_button_picture;
    table[33169] = paste_button_picture;
    table[33141] = insert_button;
    table[33140] = remove_button;
}

}  // namespace winword
