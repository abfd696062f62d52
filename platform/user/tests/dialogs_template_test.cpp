// Dialogs made from the test library's templates: their windows and
// controls in dialog units, WM_INITDIALOG, procedure handles, and the
// calls that reach the items.
#include <cstring>

#include "dialogs_test_support.h"
#include "platform/input.h"

namespace velm::user_tests {
namespace {

// Returns the control's window rectangle in the dialog's client coordinates, the space that
// MapDialogRect results are compared in. The two corners go through MapWindowPoints as a pair,
// with 0 as the source window, which stands for the screen.
RECT rect_in_dialog(HWND dialog, HWND control) {
    RECT r{};
    GetWindowRect(control, &r);
    POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
    MapWindowPoints(0, dialog, corners, 2);
    return {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

class DialogTemplateTest : public DialogTest {
protected:
    // Pumps after creating, so that messages left over from creation are handled before the test
    // looks at the dialog. A failed creation comes back as 0, which the callers assert on before
    // going further.
    HWND open(LPCSTR name, LPARAM param = 0) {
        HWND dialog = CreateDialogParam(module_, name, 0, recording_proc, param);
        pump();
        return dialog;
    }
};

TEST_F(DialogTemplateTest, ControlsStandWhereTheTemplateSaysInTheDialogsFont) {
    HWND dialog = open("OPTIONS");
    ASSERT_NE(dialog, 0);
    EXPECT_EQ(text_of_window(dialog), "Options");
    char class_name[16] = {};
    GetClassName(dialog, class_name, sizeof class_name);
    EXPECT_STREQ(class_name, "#32770");

    // The dialog's own font is the one its units are measured by, so the controls must report the
    // very same handle and not merely a similar font.
    const HFONT font = static_cast<HFONT>(SendMessage(dialog, WM_GETFONT, 0, 0));
    ASSERT_NE(font, 0);
    const HWND edit = GetDlgItem(dialog, IDC_NAME);
    ASSERT_NE(edit, 0);
    EXPECT_EQ(static_cast<HFONT>(SendMessage(edit, WM_GETFONT, 0, 0)), font);

    // MapDialogRect takes left, top, right and bottom, not a position and a size. The edit
    // therefore stands at 40, 6 and is 100 units wide and 12 high, which gives 140 and 18.
    RECT expected{40, 6, 140, 18};
    MapDialogRect(dialog, &expected);
    const RECT actual = rect_in_dialog(dialog, edit);
    EXPECT_EQ(actual.left, expected.left);
    EXPECT_EQ(actual.top, expected.top);
    EXPECT_EQ(actual.right, expected.right);
    EXPECT_EQ(actual.bottom, expected.bottom);

    // The template's 200 by 118 units measure the client area. A client rectangle starts at 0, 0,
    // so its right and bottom are the width and height to compare; the caption and frame come on
    // top of that.
    RECT whole{0, 0, 200, 118};
    MapDialogRect(dialog, &whole);
    RECT client{};
    GetClientRect(dialog, &client);
    EXPECT_EQ(client.right, whole.right);
    EXPECT_EQ(client.bottom, whole.bottom);

    // Without a font of their own, dialog units follow the system font.
    HWND numbered = open(MAKEINTRESOURCE(IDD_NUMBERED));
    ASSERT_NE(numbered, 0);
    // A base unit is 4 dialog units across and 8 down, so this rectangle maps to exactly one base
    // unit each way. GetDialogBaseUnits packs the width in its low word and the height in its high
    // word.
    RECT units{0, 0, 4, 8};
    MapDialogRect(numbered, &units);
    const LONG base = GetDialogBaseUnits();
    EXPECT_EQ(units.right, LOWORD(static_cast<DWORD>(base)));
    EXPECT_EQ(units.bottom, HIWORD(static_cast<DWORD>(base)));
    DestroyWindow(dialog);
    DestroyWindow(numbered);
}

TEST_F(DialogTemplateTest, TheDialogFreesItsOwnFontAndNoOther) {
    HWND dialog = open("OPTIONS");
    ASSERT_NE(dialog, 0);
    // The handle has to be read before WM_SETFONT replaces it, as the dialog reports the given
    // font from then on.
    const HFONT own = static_cast<HFONT>(SendMessage(dialog, WM_GETFONT, 0, 0));
    const HFONT given = CreateFont(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    ASSERT_NE(given, 0);
    SendMessage(dialog, WM_SETFONT, given, FALSE);
    EXPECT_EQ(static_cast<HFONT>(SendMessage(dialog, WM_GETFONT, 0, 0)), given);
    DestroyWindow(dialog);
    LOGFONT info{};
    // GetObject serves as the test of life for a handle: it answers 0 once the font is gone. The
    // font passed in by WM_SETFONT still belongs to the caller, who deletes it below, while the
    // one the dialog made from its template must be freed even though it was no longer the current
    // one.
    EXPECT_NE(GetObject(given, sizeof info, &info), 0);
    EXPECT_EQ(GetObject(own, sizeof info, &info), 0);
    DeleteObject(given);
}

TEST_F(DialogTemplateTest, ATemplatesMenuBecomesTheDialogsMenuBarAboveTheTemplatesClientArea) {
    HWND dialog = open(MAKEINTRESOURCE(IDD_WITH_MENU));
    ASSERT_NE(dialog, 0);
    const HMENU bar = GetMenu(dialog);
    ASSERT_NE(bar, 0);
    ASSERT_EQ(GetMenuItemCount(bar), 1);
    char text[32] = "";
    GetMenuString(bar, 0, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "&Show");
    // The bar's single entry is a popup and has no command id of its own, so the id is read from
    // the first entry inside it.
    EXPECT_EQ(GetMenuItemID(GetSubMenu(bar, 0), 0), static_cast<UINT>(IDM_FIRST));
    RECT whole{0, 0, 100, 60};
    MapDialogRect(dialog, &whole);
    RECT client{};
    GetClientRect(dialog, &client);
    EXPECT_EQ(client.right, whole.right);
    EXPECT_EQ(client.bottom, whole.bottom) << "the menu bar comes on top of the template's height";
    DestroyWindow(dialog);
    EXPECT_FALSE(IsMenu(bar)) << "the bar goes with the dialog";
}

// The two families report failure differently: CreateDialog gives 0, no window, while DialogBox
// gives -1, because 0 may be an ordinary result handed to EndDialog.
TEST_F(DialogTemplateTest, MissingTemplatesAndBadProceduresFail) {
    EXPECT_EQ(CreateDialog(module_, "NO SUCH DIALOG", 0, recording_proc), 0);
    EXPECT_EQ(DialogBox(module_, "NO SUCH DIALOG", 0, recording_proc), -1);
    EXPECT_EQ(DialogBox(module_, MAKEINTRESOURCE(999), 0, recording_proc), -1);
    // The template name is good from here on, so the refusal can come only from the procedure
    // address.
    EXPECT_EQ(CreateDialogParam(module_, "OPTIONS", 0, FARPROC{0x7FFF1234}, 0), 0);
    EXPECT_EQ(CreateDialog(module_, "OPTIONS", 0, FARPROC{0x7FFF1234}), 0);
    EXPECT_EQ(DialogBox(module_, "OPTIONS", 0, FARPROC{0x7FFF1234}), -1);
    EXPECT_EQ(CreateDialogIndirect(module_, nullptr, 0, recording_proc), 0);
    // The recording procedure would have logged WM_INITDIALOG, so an empty list shows that no
    // failed call got as far as starting a dialog.
    EXPECT_TRUE(notices_of(WM_INITDIALOG).empty());
}

TEST_F(DialogTemplateTest, InitDialogNamesTheFirstTabStopAndATrueAnswerFocusesIt) {
    const HWND owner = make_window("Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 300, 200});
    HWND dialog = CreateDialogParam(module_, "ALLCONTROLS", owner, recording_proc, 0x1234);
    pump();
    ASSERT_NE(dialog, 0);
    auto inits = notices_of(WM_INITDIALOG);
    ASSERT_EQ(inits.size(), 1u);
    // wParam names the control about to get the focus. With no on_dialog_ set, recording_proc
    // answers TRUE, and that answer lets the dialog manager focus it.
    EXPECT_EQ(inits[0].wParam, GetDlgItem(dialog, IDC_NAME));
    EXPECT_EQ(inits[0].lParam, 0x1234);
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_NAME));
    EXPECT_TRUE(IsWindowVisible(dialog));
    DestroyWindow(dialog);

    // FALSE: the procedure placed the focus itself.
    on_dialog_ = [](HWND d, UINT message, WPARAM, LPARAM) -> std::optional<BOOL> {
        // An empty answer hands the message back to recording_proc's own handling. The FALSE below
        // is a real answer and is returned as it is, so the focus set here is not moved to the
        // first tab stop.
        if (message != WM_INITDIALOG) return std::nullopt;
        SetFocus(GetDlgItem(d, IDC_BOLD));
        return FALSE;
    };
    dialog = CreateDialog(module_, "ALLCONTROLS", owner, recording_proc);
    pump();
    ASSERT_NE(dialog, 0);
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_BOLD));
    DestroyWindow(dialog);
}

TEST_F(DialogTemplateTest, TheDialogProcedureIsKeptAsAProcedureHandle) {
    const FARPROC handle = MakeProcInstance(recording_proc, module_);
    HWND dialog = CreateDialogParam(module_, "OPTIONS", 0, handle, 7);
    pump();
    ASSERT_NE(dialog, 0);
    // The window must give back the procedure instance handle it was created with, not the address
    // of the function behind it, since programs read this slot to subclass a dialog and call the
    // old procedure.
    EXPECT_EQ(static_cast<FARPROC>(GetWindowLong(dialog, DWL_DLGPROC)), handle);
    ASSERT_EQ(notices_of(WM_INITDIALOG).size(), 1u);
    EXPECT_EQ(notices_of(WM_INITDIALOG)[0].lParam, 7);

    // DWL_MSGRESULT carries the answer of a message the procedure handled.
    on_dialog_ = [](HWND d, UINT message, WPARAM, LPARAM) -> std::optional<BOOL> {
        if (message != WM_USER + 5) return std::nullopt;
        // The BOOL a dialog procedure returns says only whether it handled the message. The value
        // for the sender goes into this slot, and has to be there before TRUE is returned.
        SetWindowLong(d, DWL_MSGRESULT, 4321);
        return TRUE;
    };
    EXPECT_EQ(SendMessage(dialog, WM_USER + 5, 0, 0), 4321);
    // The handler has no answer for this message and recording_proc falls through to FALSE, so the
    // sender gets the default 0 and not the 4321 left by the message before.
    EXPECT_EQ(SendMessage(dialog, WM_USER + 6, 0, 0), 0);
    DestroyWindow(dialog);
    EXPECT_FALSE(IsWindow(dialog));
}

TEST_F(DialogTemplateTest, PopupsStandRelativeToTheOwnerUnlessAbsoluteOrCentred) {
    const HWND owner = make_window("Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 80, 500, 400});
    // Relative positions count from the owner's client area, not from its frame, so the client
    // origin is turned into screen coordinates first.
    POINT origin{0, 0};
    ClientToScreen(owner, &origin);
    // Measures one dialog and destroys it before the next is made. The offset is mapped while the
    // dialog exists, because the units depend on that dialog's font.
    auto placed_at = [&](LPCSTR name) {
        HWND dialog = CreateDialog(module_, name, owner, recording_proc);
        // Only the left and top, 10 and 12 units, are compared below. The same pair is added to
        // the owner's origin for the relative dialog and taken as a screen position for the
        // absolute one.
        RECT offset{10, 12, 70, 42};
        MapDialogRect(dialog, &offset);
        RECT r{};
        GetWindowRect(dialog, &r);
        DestroyWindow(dialog);
        return std::pair{r, offset};
    };
    auto [relative, units] = placed_at("PLACED");
    EXPECT_EQ(relative.left, origin.x + units.left);
    EXPECT_EQ(relative.top, origin.y + units.top);
    auto [absolute, units2] = placed_at("ABSOLUTE");
    EXPECT_EQ(absolute.left, units2.left);
    EXPECT_EQ(absolute.top, units2.top);
    auto [centred, units3] = placed_at("CENTRED");
    // The middle is compared with a fixed point, 320 and 240, which is the centre of a 640 by 480
    // area. One pixel of slack allows for an odd width or height, where halving drops the
    // remainder.
    EXPECT_NEAR((centred.left + centred.right) / 2, 320, 1);
    EXPECT_NEAR((centred.top + centred.bottom) / 2, 240, 1);
}

TEST_F(DialogTemplateTest, ADialogThatWouldStandOffTheScreenIsMovedOntoIt) {
    const int screen_width = GetSystemMetrics(SM_CXSCREEN), screen_height = GetSystemMetrics(SM_CYSCREEN);
    // An owner whose client area starts near the screen's bottom right.
    const HWND owner = make_window("Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                   {screen_width - 60, screen_height - 60, screen_width + 300, screen_height + 200});
    // This is the template that stood 10 and 12 units in from its owner's client origin in the
    // test above. With the owner 60 pixels from the right and bottom edges, that place would leave
    // part of the dialog off the screen.
    HWND dialog = CreateDialog(module_, "PLACED", owner, recording_proc);
    ASSERT_NE(dialog, 0);
    RECT r{};
    GetWindowRect(dialog, &r);
    EXPECT_LE(r.right, screen_width);
    EXPECT_LE(r.bottom, screen_height);
    // The left and top are checked as well, so that pushing the dialog back from one edge does not
    // carry it over the opposite one.
    EXPECT_GE(r.left, 0);
    EXPECT_GE(r.top, 0);
    DestroyWindow(dialog);
}

TEST_F(DialogTemplateTest, AModelessDialogTakesKeysThroughIsDialogMessage) {
    const HWND other = make_window("Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {400, 300, 600, 440});
    HWND dialog = open("ALLCONTROLS");
    ASSERT_NE(dialog, 0);
    ASSERT_EQ(GetFocus(), GetDlgItem(dialog, IDC_NAME));
    // Empties the queue as a program's message loop would. A message that IsDialogMessage answers
    // TRUE for has been dealt with already; translating and dispatching it too would handle it
    // twice and could turn the Tab into a character in the edit.
    auto run_loop = [&] {
        MSG msg{};
        while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE | PM_NOYIELD)) {
            if (IsDialogMessage(dialog, &msg)) continue;
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    };
    // Both halves of the key are queued before the loop runs. The press moves the focus, and the
    // release must not move it a second time.
    for (bool down : {true, false}) plat::user::post_key(VK_TAB, VK_TAB, down);
    run_loop();
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_SMALL));
    EXPECT_EQ(text_of_window(GetDlgItem(dialog, IDC_NAME)), "");  // the Tab was no character

    // WM_NEXTDLGCTL: forwards, backwards, and to a named control.
    SendMessage(dialog, WM_NEXTDLGCTL, 0, FALSE);
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_BOLD));
    // With a FALSE lParam, wParam is a direction: 0 goes to the next tab stop and anything else to
    // the previous one. With TRUE, as in the next call, wParam is the handle of the control
    // itself.
    SendMessage(dialog, WM_NEXTDLGCTL, 1, FALSE);
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_SMALL));
    SendMessage(dialog, WM_NEXTDLGCTL, GetDlgItem(dialog, IDC_NAME), TRUE);
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_NAME));
    SendMessage(dialog, WM_NEXTDLGCTL, other, TRUE);  // not a control of this dialog
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_NAME));

    // Messages of other windows are not the dialog's.
    MSG foreign{other, WM_KEYDOWN, VK_TAB, 1, 0, {0, 0}};
    EXPECT_FALSE(IsDialogMessage(dialog, &foreign));
    EXPECT_FALSE(IsDialogMessage(0x7F00, &foreign));
    EXPECT_FALSE(IsDialogMessage(dialog, nullptr));
    DestroyWindow(dialog);
}

// One text put into an edit and what GetDlgItemInt must make of it: whether a minus sign is
// allowed, whether it counts as a number, and the value, which is 0 for a text that does not.
// Negative values are held in 16-bit two's complement, so -32768 is 0x8000.
struct IntCase {
    const char* text;
    BOOL is_signed;
    BOOL translated;
    UINT value;
};

TEST_F(DialogTemplateTest, ReadsAndWritesNumbersInItems) {
    HWND dialog = open("OPTIONS");
    ASSERT_NE(dialog, 0);
    // The limits come in pairs. Unsigned, 65535 passes and 65536 fails; signed, 32767 passes and
    // 32768 fails. Spaces around a number are accepted, but a space or letter within or after the
    // digits refuses the whole text.
    const IntCase cases[] = {
        {"42", FALSE, TRUE, 42},         {"  17  ", FALSE, TRUE, 17},       {"-5", TRUE, TRUE, static_cast<UINT>(-5)},
        {"-5", FALSE, FALSE, 0},         {"65535", FALSE, TRUE, 65535},     {"65536", FALSE, FALSE, 0},
        {"32767", TRUE, TRUE, 32767},    {"32768", TRUE, FALSE, 0},         {"-32768", TRUE, TRUE, 0x8000},
        {"12a", FALSE, FALSE, 0},        {"", FALSE, FALSE, 0},             {"-", TRUE, FALSE, 0},
        {"1 2", FALSE, FALSE, 0},        {"99999999999999999999", FALSE, FALSE, 0},
    };
    for (const IntCase& c : cases) {
        SetDlgItemText(dialog, IDC_NAME, c.text);
        // Starts as the opposite of the expected flag, so the check fails if the call leaves it
        // unwritten.
        BOOL translated = !c.translated;
        EXPECT_EQ(GetDlgItemInt(dialog, IDC_NAME, &translated, c.is_signed), c.value) << '"' << c.text << '"';
        EXPECT_EQ(translated, c.translated) << '"' << c.text << '"';
    }
    SetDlgItemInt(dialog, IDC_NAME, static_cast<UINT>(-300), TRUE);
    char text[16] = {};
    // The count returned leaves out the terminator: "-300" is 4.
    EXPECT_EQ(GetDlgItemText(dialog, IDC_NAME, text, sizeof text), 4);
    EXPECT_STREQ(text, "-300");
    SetDlgItemInt(dialog, IDC_NAME, 65000, FALSE);
    GetDlgItemText(dialog, IDC_NAME, text, sizeof text);
    EXPECT_STREQ(text, "65000");
    // A short buffer gets what fits and a terminator.
    EXPECT_EQ(GetDlgItemText(dialog, IDC_NAME, text, 3), 2);
    EXPECT_STREQ(text, "65");
    // A missing item reads as 0, and the flag pointer may be null when the caller does not want
    // it.
    EXPECT_EQ(GetDlgItemInt(dialog, 999, nullptr, FALSE), 0u);
    DestroyWindow(dialog);
}

TEST_F(DialogTemplateTest, ButtonsAndItemsAreReachedById) {
    HWND dialog = open("OPTIONS");
    ASSERT_NE(dialog, 0);
    const HWND bold = GetDlgItem(dialog, IDC_BOLD);
    ASSERT_NE(bold, 0);
    EXPECT_EQ(GetDlgCtrlID(bold), IDC_BOLD);
    EXPECT_EQ(GetDlgCtrlID(dialog), 0);
    EXPECT_EQ(GetDlgItem(dialog, 999), 0);
    EXPECT_EQ(SendDlgItemMessage(dialog, 999, BM_GETCHECK, 0, 0), 0);

    CheckDlgButton(dialog, IDC_BOLD, 1);
    EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_BOLD), 1u);
    // Clears each button with an id from the first to the second and checks the third. Choosing
    // Large afterwards must therefore also clear Medium.
    CheckRadioButton(dialog, IDC_SMALL, IDC_LARGE, IDC_MEDIUM);
    EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_SMALL), 0u);
    EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_MEDIUM), 1u);
    CheckRadioButton(dialog, IDC_SMALL, IDC_LARGE, IDC_LARGE);
    EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_MEDIUM), 0u);
    EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_LARGE), 1u);
    // Only the range given changes.
    EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_BOLD), 1u);
    DestroyWindow(dialog);
}

TEST_F(DialogTemplateTest, TabAndGroupOrderWrapAndSkipWhatCannotBeReached) {
    HWND dialog = open("OPTIONS");
    ASSERT_NE(dialog, 0);
    auto item = [&](int id) { return GetDlgItem(dialog, id); };
    // Tab stops: the edit, the first radio button, Bold, OK (Cancel and Apply have WS_TABSTOP too).
    EXPECT_EQ(GetNextDlgTabItem(dialog, 0, FALSE), item(IDC_NAME));
    EXPECT_EQ(GetNextDlgTabItem(dialog, item(IDC_NAME), FALSE), item(IDC_SMALL));
    EXPECT_EQ(GetNextDlgTabItem(dialog, item(IDC_SMALL), FALSE), item(IDC_BOLD));
    // Apply is the last tab stop, so going forward wraps to the edit, and going back from the edit
    // wraps to Apply.
    EXPECT_EQ(GetNextDlgTabItem(dialog, item(IDC_APPLY), FALSE), item(IDC_NAME));
    EXPECT_EQ(GetNextDlgTabItem(dialog, item(IDC_NAME), TRUE), item(IDC_APPLY));
    // A disabled control is passed over: the step from the radio buttons that ended at Bold now
    // reaches OK.
    EnableWindow(item(IDC_BOLD), FALSE);
    EXPECT_EQ(GetNextDlgTabItem(dialog, item(IDC_SMALL), FALSE), item(IDOK));

    // Group moves stay within the run of radio buttons and wrap inside it: Large leads back to
    // Small, and backwards from Small leads to Large. A hidden member is skipped, so without
    // Medium the step from Small lands on Large.
    EXPECT_EQ(GetNextDlgGroupItem(dialog, item(IDC_SMALL), FALSE), item(IDC_MEDIUM));
    EXPECT_EQ(GetNextDlgGroupItem(dialog, item(IDC_LARGE), FALSE), item(IDC_SMALL));
    EXPECT_EQ(GetNextDlgGroupItem(dialog, item(IDC_SMALL), TRUE), item(IDC_LARGE));
    ShowWindow(item(IDC_MEDIUM), SW_HIDE);
    EXPECT_EQ(GetNextDlgGroupItem(dialog, item(IDC_SMALL), FALSE), item(IDC_LARGE));
    EXPECT_EQ(GetNextDlgGroupItem(dialog, item(IDOK), FALSE), item(IDCANCEL));
    DestroyWindow(dialog);
}

TEST_F(DialogTemplateTest, TheDefaultButtonMovesWithDmSetDefId) {
    HWND dialog = open("OPTIONS");
    ASSERT_NE(dialog, 0);
    // The answer holds the button's id in the low word and DC_HASDEFID in the high word, so a
    // dialog with no default button can be told from an id of 0.
    EXPECT_EQ(SendMessage(dialog, DM_GETDEFID, 0, 0), MAKELPARAM(IDOK, DC_HASDEFID));
    SendMessage(dialog, DM_SETDEFID, IDC_APPLY, 0);
    EXPECT_EQ(SendMessage(dialog, DM_GETDEFID, 0, 0), MAKELPARAM(IDC_APPLY, DC_HASDEFID));
    // Besides the stored id, the buttons themselves must change: Apply now reports itself as the
    // default push button and OK as an ordinary one. The codes are bit flags, hence the masks.
    EXPECT_TRUE(SendDlgItemMessage(dialog, IDC_APPLY, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON);
    EXPECT_TRUE(SendDlgItemMessage(dialog, IDOK, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON);
    DestroyWindow(dialog);
}

TEST_F(DialogTemplateTest, ATemplateInGlobalMemoryMakesTheSameDialog) {
    HRSRC found = FindResource(module_, "OPTIONS", RT_DIALOG);
    ASSERT_NE(found, 0);
    HGLOBAL loaded = LoadResource(module_, found);
    const DWORD size = SizeofResource(module_, found);
    HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, size);
    ASSERT_NE(copy, 0);
    std::memcpy(GlobalLock(copy), LockResource(loaded), size);
    // CreateDialogIndirect takes a pointer to the template, so the block is locked for it.
    // DialogBoxIndirect further down takes the global handle instead and is given an unlocked
    // block.
    HWND dialog = CreateDialogIndirect(module_, GlobalLock(copy), 0, recording_proc);
    pump();
    ASSERT_NE(dialog, 0);
    EXPECT_EQ(text_of_window(dialog), "Options");
    EXPECT_NE(GetDlgItem(dialog, IDC_APPLY), 0);
    DestroyWindow(dialog);
    GlobalUnlock(copy);

    // A template cut short is refused whole.
    HGLOBAL cut = GlobalAlloc(GMEM_MOVEABLE, size / 2);
    std::memcpy(GlobalLock(cut), LockResource(loaded), size / 2);
    GlobalUnlock(cut);
    // Half the bytes cannot hold all the controls the template announces, and the call must report
    // -1 and not show a dialog with some of them missing.
    EXPECT_EQ(DialogBoxIndirect(module_, cut, 0, recording_proc), -1);
    GlobalFree(cut);
    GlobalFree(copy);
    FreeResource(loaded);
}

}  // namespace
}  // namespace velm::user_tests
