#include "program/toolbar_boxes.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <strings.h>

#include "program/word_app.h"

namespace winword {

namespace {

constexpr int kDroppedListHeight = 180;
// The notice the toolbar gets when Enter is pressed in a box's edit (our
// own, above the combo box's notices).
constexpr int kTypedNotice = 0x100;
constexpr WORD kComboEditId = 1001;  // the edit a drop-down combo box holds
// The sizes a font may take, in points, and those the size box lists.
constexpr double kSmallestFontSize = 1;
constexpr double kLargestFontSize = 1638;
constexpr const char* kFontSizes[] = {"8", "9", "10", "11", "12", "14", "16", "18", "20",
                                      "22", "24", "26", "28", "36", "48", "72"};

struct BoxBehaviour {
    const char* command;
    const char* value_name;  // what the user gives it, for the status line
    void (*fill)(HWND combo, WordApp& app);
    // The value at the insertion point; empty when it is not one value.
    std::string (*current)(WordApp& app);
    // Applies the text picked or typed; false when it is no value of the box.
    bool (*apply)(WordApp& app, const std::string& text);
};

void add_item(HWND combo, const std::string& text) {
    SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void fill_fonts(HWND combo, WordApp& app) {
    for (const std::string& font : app.session().fonts()) add_item(combo, font);
}

void fill_sizes(HWND combo, WordApp&) {
    for (const char* size : kFontSizes) add_item(combo, size);
}

std::string current_font(WordApp& app) { return app.font_at_selection(); }

std::string current_size(WordApp& app) {
    const double points = app.font_size_at_selection();
    if (points <= 0) return {};
    char text[16];
    std::snprintf(text, sizeof text, "%g", points);
    return text;
}

bool apply_font(WordApp& app, const std::string& text) { return app.apply_font(text); }

// Sizes are whole or half points, as the size box offers and takes them.
bool apply_size(WordApp& app, const std::string& text) {
    char* end = nullptr;
    const double points = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || !(points >= kSmallestFontSize && points <= kLargestFontSize)) return false;
    return app.apply_font_size(std::round(points * 2) / 2);
}

// The document's styles in use, as the style box offers them; a built-in
// style typed in is taken too.
void fill_styles(HWND combo, WordApp& app) {
    SendMessage(combo, CB_RESETCONTENT, 0, 0);
    if (const Document* document = app.session().active_document())
        for (const std::string& style : document->styles().names(false)) add_item(combo, style);
}

std::string current_style(WordApp& app) {
    const Document* document = app.session().active_document();
    return document ? document->current_style() : std::string();
}

bool apply_style(WordApp& app, const std::string& text) {
    Document* document = app.session().active_document();
    if (document == nullptr || !document->apply_style(text)) return false;
    app.document_changed();
    return true;
}

constexpr BoxBehaviour kBoxes[] = {
    {"Style", "style", fill_styles, current_style, apply_style},
    {"Font", "font", fill_fonts, current_font, apply_font},
    {"FontSize", "font size", fill_sizes, current_size, apply_size},
};

const BoxBehaviour* behaviour_of(const ToolbarItem& item) {
    for (const BoxBehaviour& box : kBoxes)
        if (strcasecmp(box.command, item.command.c_str()) == 0) return &box;
    return nullptr;
}

std::string text_of(HWND window) {
    char text[256] = "";
    GetWindowText(window, text, sizeof text);
    return text;
}

// The item the list has chosen, or else the text typed in the edit.
std::string chosen_text(HWND combo, bool from_list) {
    if (from_list) {
        const LRESULT index = SendMessage(combo, CB_GETCURSEL, 0, 0);
        const LRESULT length = index == CB_ERR ? CB_ERR : SendMessage(combo, CB_GETLBTEXTLEN, index, 0);
        if (length != CB_ERR && length < 256) {
            char text[256] = "";
            SendMessage(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
            return text;
        }
    }
    return text_of(combo);
}

// The edit class's own procedure, which every box edit's subclass calls.
FARPROC g_edit_procedure = 0;
FARPROC g_box_edit_procedure = 0;
constexpr WPARAM kEscapeCharacter = 27;

// Enter in a box's edit applies what was typed; Escape gives up. Either
// way the typing goes back to the document.
LRESULT CALLBACK box_edit_procedure(HWND edit, UINT message, WPARAM wparam, LPARAM lparam) {
    HWND combo = GetParent(edit);
    // With its list dropped the combo box takes the two keys itself.
    if (message == WM_KEYDOWN && (wparam == VK_RETURN || wparam == VK_ESCAPE) &&
        !SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0)) {
        // A value the box does not take stays there to be put right.
        if (wparam == VK_RETURN && !SendMessage(GetParent(combo), WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(combo)),
                                                MAKELPARAM(combo, kTypedNotice))) {
            SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
            return 0;
        }
        if (WordApp* app = WordApp::current()) {
            SetFocus(app->document_window());
            app->selection_changed();  // the box shows the selection's value again
        }
        return 0;
    }
    if (message == WM_CHAR && (wparam == '\r' || wparam == kEscapeCharacter)) return 0;
    return CallWindowProc(g_edit_procedure, edit, message, wparam, lparam);
}

}  // namespace

HWND create_box(HWND toolbar, int id, const ToolbarItem& item, const RECT& place, WordApp& app) {
    const BoxBehaviour* behaviour = behaviour_of(item);
    if (behaviour == nullptr) return 0;
    HWND combo = CreateWindow("COMBOBOX", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL,
                              place.left, place.top, place.right - place.left, kDroppedListHeight, toolbar,
                              static_cast<HMENU>(id), app.instance(), nullptr);
    if (combo == 0) return 0;
    SendMessage(combo, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(ANSI_VAR_FONT)), 0);
    behaviour->fill(combo, app);
    if (HWND edit = GetDlgItem(combo, kComboEditId)) {
        const auto previous = static_cast<FARPROC>(GetWindowLong(edit, GWL_WNDPROC));
        if (g_edit_procedure == 0) {
            g_edit_procedure = previous;
            g_box_edit_procedure = MakeProcInstance(box_edit_procedure, 0);
        }
        if (previous == g_edit_procedure) SetWindowLong(edit, GWL_WNDPROC, static_cast<LONG>(g_box_edit_procedure));
    }
    show_current_value(combo, item, app);
    return combo;
}

void show_current_value(HWND box, const ToolbarItem& item, WordApp& app) {
    const BoxBehaviour* behaviour = behaviour_of(item);
    if (behaviour == nullptr || GetFocus() == GetDlgItem(box, kComboEditId)) return;
    const std::string value = behaviour->current(app);
    if (text_of(box) != value) SetWindowText(box, value.c_str());
}

bool box_notice(HWND box, const ToolbarItem& item, int notice, WordApp& app) {
    const BoxBehaviour* behaviour = behaviour_of(item);
    if (behaviour == nullptr) return false;
    const bool typed = notice == kTypedNotice;
    // The styles change with the document: the list is made anew as it drops.
    if (notice == CBN_DROPDOWN && behaviour->fill == fill_styles) fill_styles(box, app);
    if (notice != CBN_SELENDOK && !typed) return false;
    const std::string text = chosen_text(box, !typed);
    if (!behaviour->apply(app, text)) {
        app.set_status("\"" + text + "\" is not a valid " + behaviour->value_name + ".");
        return false;
    }
    SetFocus(app.document_window());
    return true;
}

}  // namespace winword
