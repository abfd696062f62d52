/*
 * Moves toolbar contents between Word and the editor, with the clipboard as the carrier for
 * images. read_toolbar comes first: it stores Word's window in the shared state, fills the
 * position map and leaves one strip of images. apply_changes later runs the edit passes around the
 * writing of the images. The clipboard is open only inside small helpers and closed again before
 * the next call to Word, as one window at a time can have it open.
 */
#include "toolbar_transfer.h"

#include <vector>

#include "addin_state.h"
#include "bitmap_tools.h"
#include "button_array.h"
#include "control_message.h"
#include "win16/win16.h"
#include "word_calls.h"

namespace pixbar6 {

namespace {

constexpr const char* kStandardToolbar = "Standard";

// The clipboard opened by `owner` while this lives.
class OpenClipboardFor {
public:
    // A failed opening is remembered, so the destructor closes only what was opened here.
    explicit OpenClipboardFor(HWND owner) : open_(OpenClipboard(owner) != FALSE) {}
    OpenClipboardFor(const OpenClipboardFor&) = delete;
    OpenClipboardFor& operator=(const OpenClipboardFor&) = delete;
    ~OpenClipboardFor() {
        if (open_) CloseClipboard();
    }
    bool open() const { return open_; }

private:
    bool open_;
};

// A copy of the clipboard's bitmap, or 0.
HBITMAP clipboard_bitmap_copy(HWND owner) {
    const OpenClipboardFor clipboard(owner);
    if (!clipboard.open()) return 0;
    // The handle still belongs to the clipboard and is lost at the next EmptyClipboard, so the
    // caller gets a copy, which it must delete.
    const auto bitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
    return bitmap != 0 ? copy_of(bitmap) : 0;
}

// The clipboard holds `bitmap` alone (it takes the bitmap).
void put_on_clipboard(HWND owner, HBITMAP bitmap) {
    // Takes over the bitmap in either case: it is deleted here if the clipboard cannot be opened,
    // so callers must not use or delete it afterwards.
    const OpenClipboardFor clipboard(owner);
    if (!clipboard.open()) {
        DeleteObject(bitmap);
        return;
    }
    EmptyClipboard();
    SetClipboardData(CF_BITMAP, bitmap);
}

bool has_clipboard_bitmap(HWND owner) {
    const OpenClipboardFor clipboard(owner);
    return clipboard.open() && GetClipboardData(CF_BITMAP) != 0;
}

// Word's main window does not redraw while a pass that moves no buttons runs.
void run_pass(ToolbarEdits& edits, WordToolbar& word, LPCSTR toolbar, Pass pass, bool quiet) {
    // Stored by read_toolbar, which must have run before any pass.
    const HWND window = state().word_window;
    if (quiet) SendMessage(window, WM_SETREDRAW, FALSE, 0);
    edits.run_pass(word, toolbar, pass);
    if (quiet) SendMessage(window, WM_SETREDRAW, TRUE, 0);
    // Turning redraw on again does not repaint what changed meanwhile, so the whole window is
    // redrawn at once.
    RedrawWindow(window, nullptr, 0, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// Each image of the toolbar array's strip, now on the clipboard, goes onto
// the button its cell stands for.
void write_images(ToolbarEdits& edits, LPCSTR toolbar) {
    const int cells = edits.used_cells();
    if (cells == 0) return;
    const HWND owner = state().word_window;
    // A private copy is needed because every image put on the clipboard below replaces the strip
    // there.
    const HBITMAP strip = clipboard_bitmap_copy(owner);
    if (strip == 0) return;
    const BitmapSize size = bitmap_size(strip);
    // A strip 96 pixels wide with 4 cells gives 24 for each, so cell 2 starts at x = 48.
    const int width = size.width / cells;
    for (int j = 0; j < cells; ++j) {
        const HBITMAP image = new_bitmap(width, size.height);
        if (image == 0) continue;
        copy_area(image, 0, 0, strip, j * width, 0, width, size.height);
        put_on_clipboard(owner, image);
        paste_button_image(toolbar, edits.position(j));
    }
    DeleteObject(strip);
}

}  // namespace

int WordToolbar::positions(LPCSTR toolbar) { return toolbar_positions(toolbar); }
void WordToolbar::copy_image(LPCSTR toolbar, int position) { copy_button_image(toolbar, static_cast<short>(position)); }
void WordToolbar::paste_image(LPCSTR toolbar, int position) { paste_button_image(toolbar, static_cast<short>(position)); }
void WordToolbar::insert_button(LPCSTR toolbar, int position, WORD category, LPCSTR command) {
    insert_toolbar_button(toolbar, static_cast<short>(position), static_cast<short>(category), command);
}
void WordToolbar::remove_button(LPCSTR toolbar, int position) { remove_toolbar_button(toolbar, static_cast<short>(position)); }

// The object holds only two pointers into the shared state, so every ToolbarEdits made here sees
// the same records and map.
ToolbarEdits toolbar_edits() {
    return ToolbarEdits(static_cast<EditRecord*>(state().edit_table_bytes), state().position_map);
}

void list_toolbars(HWND combo) {
    const short count = toolbar_count();
    for (short n = 1; n <= count; ++n) {
        const std::string name = toolbar_name(n);
        SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    }
    const LRESULT standard = SendMessage(combo, CB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(kStandardToolbar));
    // CB_FINDSTRING answers CB_ERR, which is negative, when no name matches; the first entry is
    // then chosen.
    SendMessage(combo, CB_SETCURSEL, standard >= 0 ? static_cast<WPARAM>(standard) : 0, 0);
}

bool toolbar_exists(LPCSTR toolbar) {
    // lstrcmpi ignores case, so names that differ only in case count as the same toolbar.
    const short count = toolbar_count();
    for (short n = 1; n <= count; ++n)
        if (lstrcmpi(toolbar_name(n).c_str(), toolbar) == 0) return true;
    return false;
}

ToolbarRead read_toolbar(LPCSTR toolbar) {
    AddinState& s = state();
    s.word_window = word_main_window();
    const short positions = toolbar_positions(toolbar);
    ToolbarEdits edits = toolbar_edits();
    edits.clear();
    int cells = 0;
    // The first loop only finds the cells, since the strip cannot be sized before their number is
    // known. With buttons at 1 and 3 and a space at 2, cell 0 gets position 1 and cell 1 gets 3.
    for (short p = 1; p <= positions && cells < kToolbarCells; ++p) {
        if (button_command(toolbar, p).empty()) continue;  // a space
        copy_button_image(toolbar, p);
        if (has_clipboard_bitmap(s.word_window)) edits.position(cells++) = p;
    }
    ToolbarRead read;
    if (cells == 0) return read;
    HBITMAP strip = 0;
    for (int cell = 0; cell < cells; ++cell) {
        copy_button_image(toolbar, edits.position(cell));
        const HBITMAP image = clipboard_bitmap_copy(s.word_window);
        const BitmapSize size = bitmap_size(image);
        // The first image sets the size of all cells; later images are placed at multiples of its
        // width.
        if (cell == 0) {
            read.button_width = size.width;
            read.button_height = size.height;
            strip = new_filled_bitmap(cells * size.width, size.height, kBlack);
        }
        if (image != 0 && strip != 0) copy_area(strip, cell * read.button_width, 0, image, 0, 0, size.width, size.height);
        if (image != 0) DeleteObject(image);
    }
    // Without a strip the result says zero cells, and read_chosen_toolbar then disables the array
    // and fetches nothing.
    if (strip == 0) return ToolbarRead{};
    // Comes last, because each image copied from Word replaced the clipboard's contents. The strip
    // now belongs to the clipboard.
    put_on_clipboard(s.word_window, strip);
    read.cells = cells;
    return read;
}

void apply_changes(LPCSTR toolbar, HWND dialog, HWND toolbar_array) {
    SetCapture(dialog);
    const HCURSOR previous = SetCursor(LoadCursor(0, IDC_WAIT));
    ToolbarEdits edits = toolbar_edits();
    WordToolbar word;
    // Taken before the first pass, which clears insert flags and delete positions as it carries
    // records out.
    const bool quiet = !edits.moves_buttons();
    run_pass(edits, word, toolbar, Pass::First, quiet);
    // Follows the first pass so that every image finds its button at the mapped position, and goes
    // before the second, which carries the new images over to the replaced buttons.
    send_command(toolbar_array, kArrayToClipboard);
    write_images(edits, toolbar);
    run_pass(edits, word, toolbar, Pass::Second, quiet && !edits.moves_buttons());
    SetCursor(previous);
    ReleaseCapture();
}

}  // namespace pixbar6
