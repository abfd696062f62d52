/*
 * Compiles small DIALOG scripts and checks the resource that comes out. One test compares raw
 * template bytes; others read the template back through res::parse_dialog_template and compare its
 * fields, so a fault in either compiler or parser shows there. A table of one-line controls covers
 * class names and default styles, and the error tests compare messages with their line numbers.
 * Scripts are compiled through the ScriptTest fixture, which writes them to a temporary x.rc.
 */
#include "platform/resource_formats.h"
#include "script_fixture.h"

namespace {

using rc::testing::ScriptTest;
namespace res = plat::res;

// WS_CHILD (0x40000000) plus WS_VISIBLE (0x10000000), the two bits a control gets without asking.
// The table row with NOT WS_VISIBLE therefore expects only 0x40000000.
constexpr DWORD kChildVisible = 0x50000000;
constexpr DWORD kTabStop = 0x00010000;
constexpr DWORD kGroup = 0x00020000;
constexpr DWORD kBorder = 0x00800000;

class DialogTest : public ScriptTest {
protected:
    // Compiles a script and parses its single dialog. The entry points into result, which must
    // stay alive until the parse is done. On failure an empty template comes back, with the
    // failure already recorded, so the caller's own checks can still run.
    res::DialogTemplate dialog(const std::string& script) {
        auto result = compile(script);
        const auto* entry = only(result, res::kTypeDialog);
        if (entry == nullptr) return {};
        std::string error;
        auto parsed = res::parse_dialog_template(entry->data, &error);
        EXPECT_TRUE(parsed) << error;
        return parsed.value_or(res::DialogTemplate{});
    }
};

// Pins the byte layout without going through the parser, which could otherwise hide a mistake that
// it shares with the compiler. WS_CAPTION is not in the STYLE line; the CAPTION statement adds it.
TEST_F(DialogTest, SmallDialogCompilesToTheTemplateBytes) {
    auto result = compile(
        "7 DIALOG 10, 20, 100, 50\n"
        "STYLE DS_MODALFRAME | WS_POPUP\n"
        "CAPTION \"Hi\"\n"
        "BEGIN\n"
        "  DEFPUSHBUTTON \"OK\", IDOK, 5, 6, 40, 14\n"
        "END\n");
    const auto* entry = only(result, res::kTypeDialog);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->name.number, 7);
    // Numbers are little-endian: the dialog style 0x80C00080 is stored as 80 00 C0 80, and the
    // button style 0x50010001 as 01 00 01 50. Strings end in a zero byte, so a lone 0 stands for
    // an absent menu, class or text.
    const std::vector<BYTE> expected = bytes({
        0x80, 0x00, 0xC0, 0x80,       // DS_MODALFRAME | WS_POPUP | WS_CAPTION
        1,                            // one item
        10, 0, 20, 0, 100, 0, 50, 0,  // x y cx cy
        0,                            // no menu
        0,                            // dialog class
        'H', 'i', 0,                  // caption
        5, 0, 6, 0, 40, 0, 14, 0,     // item rectangle
        1, 0,                         // IDOK
        0x01, 0x00, 0x01, 0x50,       // BS_DEFPUSHBUTTON | WS_TABSTOP | WS_CHILD | WS_VISIBLE
        0x80,                         // button
        'O', 'K', 0,
        0,                            // no creation data
    });
    EXPECT_EQ(entry->data, expected);
}

// One control line and the item it must become. The id is a 16-bit WORD, so an id written as -1 is
// expected as 0xFFFF, while the coordinates are signed and may be negative.
struct ControlCase {
    const char* line;
    const char* class_name;
    DWORD style;
    const char* text;
    WORD id;
    int x, y, cx, cy;
};

// Styles named on a line are added to the control's defaults, and NOT takes bits away: a
// PUSHBUTTON starts at 0x50010000, and NOT WS_TABSTOP leaves 0x50000000. A known class name such
// as "button" is upper-cased, while "PictureButton" keeps its spelling. An ICON without a size
// gets 0 by 0, and one given by number has the text "#2".
const ControlCase kControls[] = {
    {"LTEXT \"Name:\", -1, 1, 2, 3, 4", "STATIC", kChildVisible | kGroup | 0x0, "Name:", 0xFFFF, 1, 2, 3, 4},
    {"RTEXT \"r\", 2, 1, 2, 3, 4", "STATIC", kChildVisible | kGroup | 0x2, "r", 2, 1, 2, 3, 4},
    {"CTEXT \"c\", 3, 1, 2, 3, 4, SS_NOPREFIX", "STATIC", kChildVisible | kGroup | 0x1 | 0x80, "c", 3, 1, 2, 3, 4},
    {"PUSHBUTTON \"&Go\", 4, 1, 2, 3, 4", "BUTTON", kChildVisible | kTabStop, "&Go", 4, 1, 2, 3, 4},
    {"PUSHBUTTON \"x\", 4, 1, 2, 3, 4, NOT WS_TABSTOP", "BUTTON", kChildVisible, "x", 4, 1, 2, 3, 4},
    {"CHECKBOX \"b\", 5, 1, 2, 3, 4", "BUTTON", kChildVisible | kTabStop | 0x2, "b", 5, 1, 2, 3, 4},
    {"AUTOCHECKBOX \"b\", 5, 1, 2, 3, 4", "BUTTON", kChildVisible | kTabStop | 0x3, "b", 5, 1, 2, 3, 4},
    {"RADIOBUTTON \"b\", 5, 1, 2, 3, 4", "BUTTON", kChildVisible | 0x4, "b", 5, 1, 2, 3, 4},
    {"AUTORADIOBUTTON \"b\", 5, 1, 2, 3, 4, WS_GROUP", "BUTTON", kChildVisible | kGroup | 0x9, "b", 5, 1, 2, 3, 4},
    {"GROUPBOX \"g\", 6, -1, -2, 3, 4", "BUTTON", kChildVisible | 0x7, "g", 6, -1, -2, 3, 4},
    {"EDITTEXT 7, 1, 2, 3, 4, ES_AUTOHSCROLL", "EDIT", kChildVisible | kBorder | kTabStop | 0x80, "", 7, 1, 2, 3, 4},
    {"LISTBOX 8, 1, 2, 3, 4, LBS_SORT", "LISTBOX", kChildVisible | kBorder | 0x00200000 | 0x1 | 0x2, "", 8, 1, 2, 3, 4},
    {"COMBOBOX 9, 1, 2, 3, 4, CBS_DROPDOWNLIST | NOT CBS_SIMPLE", "COMBOBOX", kChildVisible | kTabStop | 0x2, "", 9, 1, 2, 3, 4},
    {"SCROLLBAR 10, 1, 2, 3, 4, SBS_VERT", "SCROLLBAR", kChildVisible | 0x1, "", 10, 1, 2, 3, 4},
    {"ICON \"TOOLS\", 11, 1, 2", "STATIC", kChildVisible | 0x3, "TOOLS", 11, 1, 2, 0, 0},
    {"ICON 2, 11, 1, 2, 16, 16", "STATIC", kChildVisible | 0x3, "#2", 11, 1, 2, 16, 16},
    {"CONTROL \"\", 12, \"button\", BS_OWNERDRAW | WS_TABSTOP, 1, 2, 3, 4", "BUTTON", kChildVisible | kTabStop | 0xB, "", 12, 1, 2, 3, 4},
    {"CONTROL \"Pick\", 13, \"PictureButton\", 0x1L, 1, 2, 3, 4", "PictureButton", kChildVisible | 0x1, "Pick", 13, 1, 2, 3, 4},
    {"CONTROL \"s\", 14, STATIC, SS_BLACKFRAME | NOT WS_VISIBLE, 1, 2, 3, 4", "STATIC", 0x40000000 | 0x7, "s", 14, 1, 2, 3, 4},
};

TEST_F(DialogTest, EveryControlKindGetsItsClassAndDefaultStyle) {
    for (const auto& c : kControls) {
        SCOPED_TRACE(c.line);
        // Wraps the line in a dialog of its own, so that the item count must be 1 and no control
        // can affect the next.
        auto d = dialog(std::string("1 DIALOG 0, 0, 10, 10\nBEGIN\n") + c.line + "\nEND\n");
        ASSERT_EQ(d.items.size(), 1u);
        const auto& item = d.items[0];
        EXPECT_EQ(item.class_name, c.class_name);
        EXPECT_EQ(item.style, c.style);
        EXPECT_EQ(item.text, c.text);
        EXPECT_EQ(item.id, c.id);
        EXPECT_EQ(item.x, c.x);
        EXPECT_EQ(item.y, c.y);
        EXPECT_EQ(item.cx, c.cx);
        EXPECT_EQ(item.cy, c.cy);
    }
}

// CAPTION comes before STYLE here, so its flag must survive a STYLE that does not name it. The
// parts add up to 0x80C80040: popup, system menu, caption and the font bit 0x40.
TEST_F(DialogTest, OptionsFillTheHeader) {
    auto d = dialog(
        "#define IDD_OPTIONS 101\n"
        "IDD_OPTIONS DIALOG DISCARDABLE 3, 4, 200, 100\n"
        "CAPTION \"Tamsel Remind Options\"\n"
        "STYLE WS_POPUP | WS_SYSMENU\n"
        "FONT 8, \"MS Sans Serif\"\n"
        "MENU 2\n"
        "CLASS \"MyDialog\"\n"
        "BEGIN\nEND\n");
    EXPECT_EQ(d.style, 0x80000000u | 0x00080000u | 0x00C00000u | 0x40u);  // caption and font add their flags
    EXPECT_EQ(d.caption, "Tamsel Remind Options");
    EXPECT_TRUE(d.has_font);
    EXPECT_EQ(d.point_size, 8);
    EXPECT_EQ(d.face_name, "MS Sans Serif");
    EXPECT_TRUE(d.has_menu);
    EXPECT_EQ(d.menu.number, 2);
    EXPECT_EQ(d.class_name, "MyDialog");
    EXPECT_TRUE(d.items.empty());

    // Everything stands on one line, since line breaks do not separate the options. With no STYLE
    // and no CAPTION the default style applies, 0x80880000.
    auto plain = dialog("1 DIALOG 0, 0, 10, 10 MENU \"main\" BEGIN END");
    EXPECT_EQ(plain.style, 0x80000000u | 0x00800000u | 0x00080000u);  // WS_POPUP | WS_BORDER | WS_SYSMENU
    EXPECT_EQ(plain.menu.name, "MAIN");  // names are upper-cased
    EXPECT_FALSE(plain.has_font);
}

TEST_F(DialogTest, ErrorsNameTheLine) {
    // The fixture writes scripts to x.rc in the test's folder, and messages begin with that full
    // path.
    const std::string x = (dir() / "x.rc").string();
    EXPECT_EQ(error_of("1 DIALOG 0, 0, 10, 10\nBEGIN\n  LTEXT \"a\", 1, 0, 0, 5, 5\n  FOO \"b\", 2\nEND\n"),
              x + ":4: unknown control type 'FOO'");
    EXPECT_EQ(error_of("1 DIALOG 0, 0, 10\nBEGIN\nEND\n"), x + ":2: expected ',' in DIALOG but found 'BEGIN'");
    EXPECT_EQ(error_of("1 DIALOG 0, 0, 10, 10\nBOGUS\nBEGIN END"), x + ":2: unknown dialog option 'BOGUS'");
    EXPECT_EQ(error_of("1 DIALOG 0,0,1,1 BEGIN\nEDITTEXT 1, 0, 0, 1, 1, ES_NOSUCH\nEND"),
              x + ":2: unknown name 'ES_NOSUCH'");
    // 70000 is above 65535, the largest id a WORD can hold. It is refused rather than cut down to
    // 4464.
    EXPECT_EQ(error_of("1 DIALOG 0,0,1,1 BEGIN\nEDITTEXT 70000, 0, 0, 1, 1\nEND"),
              x + ":2: number 70000 in EDITTEXT does not fit in 16 bits");
}

// The item count is a single byte in the template, so 255 is the most it can hold; a 256th control
// would wrap it to 0.
TEST_F(DialogTest, RefusesMoreThan255Controls) {
    std::string script = "1 DIALOG 0, 0, 10, 10\nBEGIN\n";
    for (int i = 0; i < 256; ++i) script += "LTEXT \"\", 1, 0, 0, 1, 1\n";
    script += "END\n";
    EXPECT_NE(error_of(script).find(":258: a dialog holds at most 255 controls"), std::string::npos);
}

}  // namespace
