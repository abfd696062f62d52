// The 3-D look: registrations counted per instance, dialogs made while an
// instance is registered with automatic subclassing get the grey face,
// colour changes follow, and a poor screen turns the look off.
#include <cstring>
#include <string>
#include <vector>

#include "testing/desktop_test.h"
#include "win16/win16.h"

namespace velm::ctl3d_tests {
namespace {

constexpr HINSTANCE kInstance = 0x0451;
constexpr WORD kLabelId = 10;
constexpr WORD kEditId = 11;

// Low byte first: 0x0451 is written as 51 04.
void put_word(std::vector<BYTE>& out, WORD value) {
    out.push_back(static_cast<BYTE>(value & 0xFF));
    out.push_back(static_cast<BYTE>(value >> 8));
}
// Low word first, so 0x12345678 is written as 78 56 34 12.
void put_dword(std::vector<BYTE>& out, DWORD value) {
    put_word(out, static_cast<WORD>(value & 0xFFFF));
    put_word(out, static_cast<WORD>(value >> 16));
}
void put_text(std::vector<BYTE>& out, const std::string& text) {
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
}
// The right and bottom fields of r hold a width and a height here, not edges: {4, 20, 100, 12} is
// 100 wide and 12 high.
void put_item(std::vector<BYTE>& out, RECT r, WORD id, DWORD style, BYTE class_code, const std::string& text) {
    for (int v : {r.left, r.top, r.right, r.bottom}) put_word(out, static_cast<WORD>(v));
    put_word(out, id);
    put_dword(out, style);
    out.push_back(class_code);
    put_text(out, text);
    out.push_back(0);  // no creation data
}

// A visible dialog with a label and an edit, in the compiled template layout.
std::vector<BYTE> look_template() {
    std::vector<BYTE> out;
    put_dword(out, WS_POPUP | WS_CAPTION | WS_VISIBLE);
    // The number of items, which must match the put_item calls below.
    out.push_back(2);
    for (int v : {10, 10, 120, 60}) put_word(out, static_cast<WORD>(v));
    out.push_back(0);   // no menu
    put_text(out, "");  // the dialog class
    put_text(out, "Look");
    put_item(out, {4, 4, 60, 10}, kLabelId, WS_CHILD | WS_VISIBLE, 0x82, "Label");
    put_item(out, {4, 20, 100, 12}, kEditId, WS_CHILD | WS_VISIBLE | WS_BORDER, 0x81, "");
    return out;
}

// A COLORREF keeps red in its lowest byte, while screen pixels have it on top: RGB(255, 0, 0) is
// 0x0000FF and becomes 0xFF0000.
std::uint32_t rgb_of(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

class Ctl3dTest : public velm::testing::DesktopTest {
protected:
    // Windows and the template block go first, while the desktop of the base class still stands.
    void TearDown() override {
        for (HWND d : dialogs_)
            if (IsWindow(d)) DestroyWindow(d);
        if (block_) GlobalFree(block_);
        DesktopTest::TearDown();
    }
    HWND make_dialog(DLGPROC proc = nullptr) {
        const std::vector<BYTE> bytes = look_template();
        // One block serves all dialogs of a test, since look_template gives the same bytes each
        // time.
        if (!block_) block_ = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(bytes.size()));
        // A moveable block has a fixed address only while locked, so it stays locked until the
        // dialog has been created from it.
        void* at = GlobalLock(block_);
        std::memcpy(at, bytes.data(), bytes.size());
        HWND dialog = CreateDialogIndirect(kInstance, at, 0, proc);
        GlobalUnlock(block_);
        // Lets the dialog paint before a test reads its pixels.
        pump();
        dialogs_.push_back(dialog);
        return dialog;
    }
    // The colour of a dialog's face, just inside its client area's far corner.
    std::uint32_t face_of(HWND dialog) const {
        RECT client{};
        GetClientRect(dialog, &client);
        // In dialog units the label ends at 64 by 14 and the edit at 104 by 32, well short of the
        // dialog's 120 by 60, so this corner shows bare face.
        POINT p{client.right - 3, client.bottom - 3};
        ClientToScreen(dialog, &p);
        return screen_pixel(p.x, p.y);
    }
    // Reads the far corner of a control, clear of its text, which starts at the left.
    std::uint32_t inside(HWND control) const {
        RECT client{};
        GetClientRect(control, &client);
        POINT p{client.right - 3, client.bottom - 3};
        ClientToScreen(control, &p);
        return screen_pixel(p.x, p.y);
    }
    std::vector<HWND> dialogs_;
    HGLOBAL block_ = 0;
};

TEST_F(Ctl3dTest, DialogsTurnGreyOnlyWhileTheirInstanceIsRegistered) {
    const std::uint32_t window = rgb_of(GetSysColor(COLOR_WINDOW));
    const std::uint32_t face = rgb_of(GetSysColor(COLOR_BTNFACE));
    HWND plain = make_dialog();
    ASSERT_NE(plain, 0);
    EXPECT_EQ(face_of(plain), window);

    EXPECT_FALSE(Ctl3dAutoSubclass(kInstance));  // not registered yet
    ASSERT_TRUE(Ctl3dRegister(kInstance));
    // The second registration brings the count to 2 for the checks at the end.
    ASSERT_TRUE(Ctl3dRegister(kInstance));
    ASSERT_TRUE(Ctl3dAutoSubclass(kInstance));
    HWND grey = make_dialog();
    EXPECT_EQ(face_of(grey), face);
    EXPECT_EQ(inside(GetDlgItem(grey, kLabelId)), face);
    // look_proc colours only the dialog, static and button kinds, so the edit keeps the window
    // colour.
    EXPECT_EQ(inside(GetDlgItem(grey, kEditId)), window);
    // A dialog made before keeps its look: it answers no brush of its own.
    HDC dc = GetDC(plain);
    // The window goes in the low word and the kind in the high word, where look_proc reads it. An
    // answer of 0 means no brush.
    EXPECT_EQ(SendMessage(plain, WM_CTLCOLOR, dc, MAKELPARAM(plain, CTLCOLOR_DLG)), 0);
    EXPECT_NE(SendMessage(grey, WM_CTLCOLOR, dc, MAKELPARAM(grey, CTLCOLOR_DLG)), 0);
    // Message boxes keep one look for every program.
    EXPECT_EQ(SendMessage(grey, WM_CTLCOLOR, dc, MAKELPARAM(grey, CTLCOLOR_MSGBOX)), 0);
    ReleaseDC(plain, dc);

    // Two registrations need two unregistrations.
    EXPECT_TRUE(Ctl3dUnregister(kInstance));
    // The count falls from 2 to 1, so the entry and its automatic flag remain.
    EXPECT_EQ(face_of(make_dialog()), face);
    EXPECT_TRUE(Ctl3dUnregister(kInstance));
    // Now the count is 0 and the entry is gone, which is also why the next call fails.
    EXPECT_EQ(face_of(make_dialog()), window);
    EXPECT_FALSE(Ctl3dUnregister(kInstance));
    // Other instances never had it.
    EXPECT_FALSE(Ctl3dUnregister(kInstance + 1));
}

// Answers a brush for the dialog's face alone. look_proc asks this procedure first and keeps an
// answer that is not 0.
BOOL CALLBACK own_colours(HWND, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_CTLCOLOR && HIWORD(static_cast<DWORD>(lParam)) == CTLCOLOR_DLG)
        return static_cast<BOOL>(GetStockObject(BLACK_BRUSH));
    return FALSE;
}

TEST_F(Ctl3dTest, OneDialogCanBeSubclassedAndItsOwnColoursWin) {
    HWND dialog = make_dialog();
    // Subclassing a single dialog needs no registration, only a window and enough colours.
    ASSERT_TRUE(Ctl3dSubclassDlg(dialog, CTL3D_ALL));
    // make_dialog has already painted the dialog in the old colour, so it has to be painted again.
    InvalidateRect(dialog, nullptr, TRUE);
    pump();
    EXPECT_EQ(face_of(dialog), rgb_of(GetSysColor(COLOR_BTNFACE)));
    EXPECT_EQ(face_of(make_dialog()), rgb_of(GetSysColor(COLOR_WINDOW)));
    EXPECT_FALSE(Ctl3dSubclassDlg(0x7FF0, CTL3D_ALL));

    HWND own = make_dialog(own_colours);
    ASSERT_TRUE(Ctl3dSubclassDlg(own, CTL3D_ALL));
    InvalidateRect(own, nullptr, TRUE);
    pump();
    // Black from own_colours, not the grey face.
    EXPECT_EQ(face_of(own), 0u);
}

TEST_F(Ctl3dTest, AColourChangeRenewsTheFace) {
    ASSERT_TRUE(Ctl3dRegister(kInstance));
    ASSERT_TRUE(Ctl3dAutoSubclass(kInstance));
    HWND dialog = make_dialog();
    const int index = COLOR_BTNFACE;
    const COLORREF red = RGB(255, 0, 0);
    SetSysColors(1, &index, &red);
    // Makes the cached brush again and invalidates the dialogs that have the look; the pump then
    // repaints them.
    EXPECT_TRUE(Ctl3dColorChange());
    pump();
    EXPECT_EQ(face_of(dialog), 0xFF0000u);
    Ctl3dUnregister(kInstance);
}

TEST_F(Ctl3dTest, TheVersionAndAMonochromeScreenWithoutTheLook) {
    EXPECT_EQ(Ctl3dGetVer(), 0x0200);
    EXPECT_TRUE(Ctl3dEnabled());
    // One bit of depth is below the 4 that the look asks for.
    plat::gdi::set_screen_mode({640, 480, 1});
    EXPECT_FALSE(Ctl3dEnabled());
    EXPECT_FALSE(Ctl3dRegister(kInstance));
    // Fails because the refused registration left no entry, not because the depth is checked here.
    EXPECT_FALSE(Ctl3dAutoSubclass(kInstance));
}

}  // namespace
}  // namespace velm::ctl3d_tests
