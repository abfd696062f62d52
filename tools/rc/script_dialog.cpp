// DIALOG statements, compiled to the dialog template layout.
#include <array>

#include "platform/resource_formats.h"
#include "script_names.h"
#include "script_statements.h"
#include "script_writer.h"

namespace rc {

namespace {

namespace res = plat::res;

// Holds only while the dialog has no STYLE option, which replaces it as a whole.
constexpr DWORD kDefaultDialogStyle = kWsPopup | kWsBorder | kWsSysMenu;
// The starting bits of each control's style; a script can still clear them with NOT.
constexpr DWORD kControlBase = kWsChild | kWsVisible;
constexpr std::size_t kMaxItems = 255;  // the count is one byte

// How a control statement reads after its keyword.
enum class Form {
    Text,     // "text", id, x, y, cx, cy [, style]
    NoText,   // id, x, y, cx, cy [, style]
    Icon,     // name, id, x, y [, cx, cy [, style]]
    Generic,  // "text", id, class, style, x, y, cx, cy
};

// One row per control keyword: the form steers the parsing, the rest fills the item. A class code
// of 0 means that the statement names its class itself.
struct ControlKind {
    const char* keyword;
    Form form;
    BYTE class_code;
    const char* style;  // the default style's names, besides WS_CHILD | WS_VISIBLE
};

constexpr auto kControls = std::to_array<ControlKind>({
    {"LTEXT", Form::Text, res::kClassStatic, "SS_LEFT|WS_GROUP"},
    {"RTEXT", Form::Text, res::kClassStatic, "SS_RIGHT|WS_GROUP"},
    {"CTEXT", Form::Text, res::kClassStatic, "SS_CENTER|WS_GROUP"},
    {"PUSHBUTTON", Form::Text, res::kClassButton, "BS_PUSHBUTTON|WS_TABSTOP"},
    {"DEFPUSHBUTTON", Form::Text, res::kClassButton, "BS_DEFPUSHBUTTON|WS_TABSTOP"},
    {"CHECKBOX", Form::Text, res::kClassButton, "BS_CHECKBOX|WS_TABSTOP"},
    {"AUTOCHECKBOX", Form::Text, res::kClassButton, "BS_AUTOCHECKBOX|WS_TABSTOP"},
    {"RADIOBUTTON", Form::Text, res::kClassButton, "BS_RADIOBUTTON"},
    {"AUTORADIOBUTTON", Form::Text, res::kClassButton, "BS_AUTORADIOBUTTON"},
    {"GROUPBOX", Form::Text, res::kClassButton, "BS_GROUPBOX"},
    {"EDITTEXT", Form::NoText, res::kClassEdit, "ES_LEFT|WS_BORDER|WS_TABSTOP"},
    {"LISTBOX", Form::NoText, res::kClassListBox, "LBS_NOTIFY|WS_BORDER|WS_VSCROLL"},
    {"COMBOBOX", Form::NoText, res::kClassComboBox, "CBS_SIMPLE|WS_TABSTOP"},
    {"SCROLLBAR", Form::NoText, res::kClassScrollBar, "SBS_HORZ"},
    {"ICON", Form::Icon, res::kClassStatic, "SS_ICON"},
    {"CONTROL", Form::Generic, 0, ""},
});

// The value of names joined by '|', all from the table of Windows names.
DWORD style_named(std::string_view names) {
    DWORD style = 0;
    while (!names.empty()) {
        // With no bar left, find gives npos and the minimum turns it into the whole rest. For
        // "SS_LEFT|WS_GROUP" bar is 7 and 8 characters go; then bar is 8, the size, and the last
        // name goes.
        const std::size_t bar = std::min(names.find('|'), names.size());
        // value() throws for a name missing from the table, so each name used in kControls must
        // exist there.
        style |= static_cast<DWORD>(builtin_value(names.substr(0, bar)).value());
        names.remove_prefix(std::min(bar + 1, names.size()));
    }
    return style;
}

// A parsed control, kept until the item count is known. When class_code is 0 the class is given by
// class_name instead.
struct Item {
    int x = 0, y = 0, cx = 0, cy = 0;
    WORD id = 0;
    DWORD style = 0;
    BYTE class_code = 0;
    std::string class_name;
    std::string text;
};

// The has_ flags tell an option that was given from one left out, which the values alone cannot:
// CAPTION "" still switches the title bar on.
struct Header {
    DWORD style = kDefaultDialogStyle;
    int x = 0, y = 0, cx = 0, cy = 0;
    plat::ResourceId menu;
    bool has_menu = false;
    std::string class_name;
    std::string caption;
    bool has_caption = false;
    bool has_font = false;
    WORD point_size = 0;
    std::string face;
};

// Goes through 16 bits to get the sign back: 0xFFFB becomes -5.
int coordinate(Parser& p, const char* what) { return static_cast<std::int16_t>(p.word(what)); }

// Stops right after the last number and leaves a following comma unread, because the caller uses
// that comma to detect an optional style.
void read_rectangle(Parser& p, int& x, int& y, int& cx, int& cy, const char* context) {
    x = coordinate(p, context);
    p.expect_comma(context);
    y = coordinate(p, context);
    p.expect_comma(context);
    cx = coordinate(p, context);
    p.expect_comma(context);
    cy = coordinate(p, context);
}

// The text of an ICON control: a name, or a number written as "#n".
std::string icon_text(Parser& p) {
    plat::ResourceId id = p.resource_id("ICON");
    return id.is_number() ? "#" + std::to_string(id.number) : id.name;
}

// Accepts the class quoted or bare. A predefined class is stored by its code alone; another name
// gives code 0 and is kept as text.
void read_class(Parser& p, Item& item) {
    const Token t = p.next();
    if (t.kind != TokenKind::String && t.kind != TokenKind::Name)
        p.fail(t, "expected a class name in CONTROL but found " + t.describe());
    // An empty name would leave the item with neither a code nor a name.
    if (t.text.empty()) p.fail(t, "empty class name in CONTROL");
    item.class_code = res::predefined_class_code(t.text);
    if (item.class_code == 0) item.class_name = t.text;
}

// Reads what follows the keyword, in the order its form sets. The forms differ in the leading
// text, in where the style stands and in whether the size may be left out; fields not given keep
// the defaults of Item.
Item read_control(Parser& p, const ControlKind& kind) {
    Item item;
    item.class_code = kind.class_code;
    const char* context = kind.keyword;
    switch (kind.form) {
    case Form::Text:
        item.text = p.expect_string(context);
        p.expect_comma(context);
        break;
    case Form::Icon:
        item.text = icon_text(p);
        p.expect_comma(context);
        break;
    case Form::Generic:
        // CONTROL takes a quoted text, or an unquoted name or number in the way ICON does.
        item.text = p.peek().kind == TokenKind::String ? p.expect_string(context) : icon_text(p);
        p.expect_comma(context);
        break;
    case Form::NoText: break;
    }
    item.id = p.word(context);
    p.expect_comma(context);
    if (kind.form == Form::Generic) {
        read_class(p, item);
        p.expect_comma(context);
        // The expression starts from the base bits, so they stay set unless a NOT drops them: "NOT
        // WS_VISIBLE" leaves just WS_CHILD.
        item.style = static_cast<DWORD>(p.expression(kControlBase).number);
        p.expect_comma(context);
        read_rectangle(p, item.x, item.y, item.cx, item.cy, context);
        return item;
    }
    item.style = kControlBase | style_named(kind.style);
    if (kind.form == Form::Icon) {
        item.x = coordinate(p, context);
        p.expect_comma(context);
        item.y = coordinate(p, context);
        // Size and style are optional but nested: a style can only follow a complete size. Without
        // a size, cx and cy stay 0.
        if (p.accept_punct(',')) {
            item.cx = coordinate(p, context);
            p.expect_comma(context);
            item.cy = coordinate(p, context);
            if (p.accept_punct(',')) item.style = static_cast<DWORD>(p.expression(item.style).number);
        }
        return item;
    }
    read_rectangle(p, item.x, item.y, item.cx, item.cy, context);
    // The written style is added to the default rather than replacing it. For EDITTEXT, "NOT
    // WS_BORDER" removes the border and keeps the tab stop.
    if (p.accept_punct(',')) item.style = static_cast<DWORD>(p.expression(item.style).number);
    return item;
}

// Returns a pointer into the constant table, valid for the whole run, or null for an unknown
// keyword. Keywords match in either case.
const ControlKind* control_kind(const Token& t) {
    for (const auto& kind : kControls)
        if (t.is_word(kind.keyword)) return &kind;
    return nullptr;
}

// Takes the options in whatever order they come; a repeated option overwrites the earlier one. The
// loop ends at the start of the block, which is only peeked at so that compile_dialog can consume
// it.
void read_options(Parser& p, Header& h) {
    for (;;) {
        if (p.accept_word("STYLE")) {
            // Starts from 0, unlike a control's style, so the default dialog style is dropped
            // completely.
            h.style = static_cast<DWORD>(p.expression(0).number);
        } else if (p.accept_word("CAPTION")) {
            h.caption = p.expect_string("CAPTION");
            h.has_caption = true;
        } else if (p.accept_word("FONT")) {
            h.point_size = p.word("FONT");
            p.expect_comma("FONT");
            h.face = p.expect_string("FONT");
            h.has_font = true;
        } else if (p.accept_word("MENU")) {
            h.menu = p.resource_id("MENU");
            h.has_menu = true;
        } else if (p.accept_word("CLASS")) {
            h.class_name = p.expect_string("CLASS");
        } else if (p.peek_begin()) {
            return;
        } else {
            const Token t = p.peek();
            p.fail(t, "unknown dialog option " + t.describe());
        }
    }
}

// The order and width of these writes are the binary layout of one control, so they must not be
// rearranged.
void write_item(ByteWriter& w, const Item& item) {
    // The cast keeps the low 16 bits, so a negative coordinate survives as two's complement: -5 is
    // written as 0xFFFB.
    for (int v : {item.x, item.y, item.cx, item.cy}) w.u16(static_cast<WORD>(v));
    w.u16(item.id);
    w.u32(item.style);
    if (item.class_code) w.u8(item.class_code);
    else w.text(item.class_name);
    w.text(item.text);
    w.u8(0);  // no creation data
}

}  // namespace

// Parses the whole statement before writing anything, because the style and the item count come
// first in the output but are final only after the options and the last control have been read.
std::vector<BYTE> compile_dialog(Parser& p) {
    p.skip_load_options();
    Header h;
    read_rectangle(p, h.x, h.y, h.cx, h.cy, "DIALOG");
    read_options(p, h);
    // A caption needs its title bar and a font its flag, whatever STYLE said.
    if (h.has_caption) h.style |= kWsCaption;
    if (h.has_font) h.style |= res::kDsSetFont;
    std::vector<Item> items;
    p.expect_begin("DIALOG");
    while (!p.accept_end("DIALOG")) {
        const Token t = p.next();
        const ControlKind* kind = control_kind(t);
        if (kind == nullptr) p.fail(t, "unknown control type " + t.describe());
        // Checked before the item is added: the 255th control still fits, the 256th fails, and the
        // cast to one byte below cannot wrap.
        if (items.size() == kMaxItems) p.fail(t, "a dialog holds at most 255 controls");
        items.push_back(read_control(p, *kind));
    }

    ByteWriter w;
    w.u32(h.style);
    w.u8(static_cast<BYTE>(items.size()));
    for (int v : {h.x, h.y, h.cx, h.cy}) w.u16(static_cast<WORD>(v));
    // The menu field has three shapes: a zero byte for none, a marker byte and a 16-bit number, or
    // the name as text.
    if (!h.has_menu) {
        w.u8(0);
    } else if (h.menu.is_number()) {
        w.u8(res::kMenuOrdinalMarker);
        w.u16(h.menu.number);
    } else {
        w.text(h.menu.name);
    }
    // Class and caption are written even when the script gave none, since a reader finds the
    // fields by their order.
    w.text(h.class_name);
    w.text(h.caption);
    // The font fields take no space at all without a FONT option; the font flag set in the style
    // announces them.
    if (h.has_font) {
        w.u16(h.point_size);
        w.text(h.face);
    }
    for (const Item& item : items) write_item(w, item);
    return std::move(w.bytes);
}

}  // namespace rc
