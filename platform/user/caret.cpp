// The system caret: one per system, owned by one window, drawn by
// inverting its rectangle in the owner's client area. It does not blink:
// a caret that changes with the clock would make screen checks depend on
// the moment they look.
#include "caret.h"
#include "platform/system.h"
#include "win16/gdi.h"
#include "win16/user.h"

namespace {

constexpr UINT kDefaultBlinkMs = 530;
// A bitmap handle of 1 asks for a grey caret.
constexpr HBITMAP kGreyCaret = 1;

struct Caret {
    HWND owner = 0;
    POINT pos{0, 0};
    int width = 0;
    int height = 0;
    bool grey = false;
    int hide_count = 1;  // a new caret is hidden until ShowCaret
    bool drawn = false;
};

Caret& caret() {
    static Caret c;
    return c;
}

UINT& blink_time() {
    static UINT ms = kDefaultBlinkMs;
    return ms;
}

plat::BootHook reset_caret([](plat::System& system) {
    caret() = Caret{};
    blink_time() = kDefaultBlinkMs;
    system.at_shut_down([] { caret() = Caret{}; });
});

void invert(const Caret& c) {
    if (!IsWindow(c.owner)) return;
    HDC dc = GetDC(c.owner);
    if (!dc) return;
    if (c.grey) {
        HGDIOBJ old = SelectObject(dc, GetStockObject(GRAY_BRUSH));
        PatBlt(dc, c.pos.x, c.pos.y, c.width, c.height, PATINVERT);
        SelectObject(dc, old);
    } else {
        PatBlt(dc, c.pos.x, c.pos.y, c.width, c.height, DSTINVERT);
    }
    ReleaseDC(c.owner, dc);
}

void set_drawn(bool drawn) {
    Caret& c = caret();
    if (c.drawn == drawn || !c.owner) return;
    invert(c);
    c.drawn = drawn;
}

bool owns(HWND hwnd) { return caret().owner != 0 && (hwnd == 0 || hwnd == caret().owner); }

}  // namespace

namespace plat::user {
bool owns_caret(HWND window) { return window != 0 && owns(window); }
}  // namespace plat::user

void CreateCaret(HWND window, HBITMAP bitmap, int width, int height) {
    if (!IsWindow(window)) return;
    DestroyCaret();
    Caret& c = caret();
    c.owner = window;
    c.width = width > 0 ? width : GetSystemMetrics(SM_CXBORDER);
    c.height = height > 0 ? height : GetSystemMetrics(SM_CYBORDER);
    c.grey = bitmap == kGreyCaret;
    c.hide_count = 1;
    c.drawn = false;
}

void DestroyCaret() {
    set_drawn(false);
    caret() = Caret{};
}

void HideCaret(HWND window) {
    if (!owns(window)) return;
    ++caret().hide_count;
    set_drawn(false);
}

void ShowCaret(HWND window) {
    if (!owns(window)) return;
    Caret& c = caret();
    if (c.hide_count > 0) --c.hide_count;
    if (c.hide_count == 0) set_drawn(true);
}

void SetCaretPos(int x, int y) {
    Caret& c = caret();
    if (!c.owner) return;
    const bool was_drawn = c.drawn;
    set_drawn(false);
    c.pos = {x, y};
    if (was_drawn) set_drawn(true);
}

void GetCaretPos(POINT* point) {
    if (point) *point = caret().pos;
}

UINT GetCaretBlinkTime() { return blink_time(); }

void SetCaretBlinkTime(UINT ms) {
    if (ms > 0) blink_time() = ms;
}
