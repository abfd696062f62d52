// Painting: update regions, the paint cycle, and windows drawing on the
// screen clipped to what is visible of them.
#include "window_test_support.h"

namespace velm::user_tests {
namespace {

// Screen pixels come as 0x00RRGGBB, COLORREF as 0x00BBGGRR.
std::uint32_t screen_colour(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

// COLORREF keeps red in its low byte, so kRed is 0x0000FF as a number while the screen reports the
// same colour as 0xFF0000. Expectations therefore use the screen's order or go through
// screen_colour.
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);

class PaintTest : public WindowTest {
protected:
    // The base fixture is set up first and the extra class is registered on top of it. A failed
    // ASSERT_NE in SetUp keeps the test body from running, so no test creates a "BlackWindow"
    // without its class.
    void SetUp() override {
        WindowTest::SetUp();
        WNDCLASS wc{};
        wc.lpfnWndProc = logging_proc;
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
        wc.lpszClassName = "BlackWindow";
        ASSERT_NE(RegisterClass(&wc), 0);
    }

    // Draws at once through a device context from GetDC, outside any WM_PAINT, so a test can read
    // the pixels straight after the call. The brush is passed to FillRect and never selected into
    // the context, which is why it can be deleted before the context is released.
    static void fill_client(HWND hwnd, COLORREF colour) {
        HDC dc = GetDC(hwnd);
        RECT r;
        GetClientRect(hwnd, &r);
        HBRUSH brush = CreateSolidBrush(colour);
        FillRect(dc, &r, brush);
        DeleteObject(brush);
        ReleaseDC(hwnd, dc);
    }

    // Takes client coordinates and reads the screen there, so the answer is whatever window is on
    // top at that point and not necessarily a pixel of hwnd.
    std::uint32_t client_pixel(HWND hwnd, int x, int y) {
        POINT p{x, y};
        ClientToScreen(hwnd, &p);
        return screen_pixel(p.x, p.y);
    }
};

TEST_F(PaintTest, NewWindowsEraseWithTheirClassBrush) {
    HWND white = make_window("White", WS_POPUP | WS_VISIBLE, {50, 50, 250, 250});
    HWND black = make_window("Black", WS_POPUP | WS_VISIBLE, {150, 150, 350, 350}, 0, "BlackWindow");
    EXPECT_EQ(client_pixel(white, 10, 10), screen_colour(GetSysColor(COLOR_WINDOW)));
    // Client (10, 10) of the black window is screen (160, 160), which the white window covers as
    // well. Black here also shows that the window made later lies on top.
    EXPECT_EQ(client_pixel(black, 10, 10), 0x000000u);
    EXPECT_EQ(screen_pixel(5, 5), screen_colour(GetSysColor(COLOR_BACKGROUND)));
}

TEST_F(PaintTest, DrawingIsClippedToWhatIsVisible) {
    HWND below = make_window("Below", WS_POPUP | WS_VISIBLE, {50, 50, 250, 250});
    make_window("Above", WS_POPUP | WS_VISIBLE, {150, 150, 350, 350}, 0, "BlackWindow");
    // The fill asks for the whole client area, 50 to 250 each way, but the upper window covers 150
    // to 250 of it. So (60, 60) turns red, (200, 200) lies in both windows and stays black, and
    // (300, 300) belongs to the upper window alone.
    fill_client(below, kRed);
    EXPECT_EQ(screen_pixel(60, 60), 0xFF0000u);
    EXPECT_EQ(screen_pixel(200, 200), 0x000000u) << "the window above keeps its pixels";
    EXPECT_EQ(screen_pixel(300, 300), 0x000000u);
}

TEST_F(PaintTest, MovingAWindowAwayRepaintsWhatItUncovers) {
    HWND below = make_window("Below", WS_POPUP | WS_VISIBLE, {50, 50, 250, 250});
    HWND above = make_window("Above", WS_POPUP | WS_VISIBLE, {150, 150, 350, 350}, 0, "BlackWindow");
    // Messages from creating the windows are dropped here, so the count below covers the move
    // alone.
    clear_log();
    MoveWindow(above, 400, 300, 100, 100, TRUE);
    pump();
    // The uncovered corner, 150 to 250 each way, must arrive as a single WM_PAINT. Of the pixels
    // that follow, (200, 200) was hidden and is now the lower window's, (300, 300) was over bare
    // desktop, and (450, 350) is the middle of the new place.
    EXPECT_EQ(messages_of(below, {WM_PAINT}).size(), 1u);
    EXPECT_EQ(screen_pixel(200, 200), screen_colour(GetSysColor(COLOR_WINDOW)));
    EXPECT_EQ(screen_pixel(300, 300), screen_colour(GetSysColor(COLOR_BACKGROUND)));
    EXPECT_EQ(screen_pixel(450, 350), 0x000000u);
}

TEST_F(PaintTest, HidingAndDestroyingExposeTheWindowsBelow) {
    make_window("Below", WS_POPUP | WS_VISIBLE, {50, 50, 250, 250}, 0, "BlackWindow");
    // The upper window lies wholly inside the black one, so (150, 150) switches between the two
    // backgrounds each time the upper one is hidden, shown or destroyed.
    HWND above = make_window("Above", WS_POPUP | WS_VISIBLE, {100, 100, 200, 200});
    EXPECT_EQ(screen_pixel(150, 150), screen_colour(GetSysColor(COLOR_WINDOW)));
    ShowWindow(above, SW_HIDE);
    pump();
    EXPECT_EQ(screen_pixel(150, 150), 0x000000u);
    ShowWindow(above, SW_SHOW);
    pump();
    EXPECT_EQ(screen_pixel(150, 150), screen_colour(GetSysColor(COLOR_WINDOW)));
    DestroyWindow(above);
    pump();
    EXPECT_EQ(screen_pixel(150, 150), 0x000000u);
}

TEST_F(PaintTest, ClipChildrenKeepsTheParentOffItsChildren) {
    // DWORD{0} is spelled out because the elements of a braced list in a range-based for must
    // share one type.
    for (DWORD clip : {DWORD{0}, WS_CLIPCHILDREN}) {
        HWND parent = make_window("Parent", WS_POPUP | WS_VISIBLE | clip, {0, 0, 300, 300});
        make_window("Child", WS_CHILD | WS_VISIBLE, {100, 100, 200, 200}, parent, "BlackWindow");
        // Without WS_CLIPCHILDREN the parent's fill runs over the child, and nothing asks the
        // child to repaint before the pixel is read, so blue is expected at (150, 150). With the
        // style the child's area is cut out and stays black. The point (50, 50) is outside the
        // child and turns blue both times.
        fill_client(parent, kBlue);
        const std::uint32_t expected = clip ? 0x000000u : 0x0000FFu;
        EXPECT_EQ(screen_pixel(150, 150), expected) << (clip ? "with" : "without") << " WS_CLIPCHILDREN";
        EXPECT_EQ(screen_pixel(50, 50), 0x0000FFu);
        // Destroying the parent destroys its child too, so the next pass starts again from a bare
        // desktop.
        DestroyWindow(parent);
        pump();
    }
}

TEST_F(PaintTest, ChildrenMadeBeforeTheirParentIsShownArePaintedWhenItIs) {
    for (DWORD clip : {DWORD{0}, WS_CLIPCHILDREN}) {
        // The parent lacks WS_VISIBLE, so its descendants are not on the screen yet although they
        // carry the style themselves. They can appear only once ShowWindow shows the parent.
        HWND parent = make_window("Parent", WS_POPUP | clip, {0, 0, 300, 300});
        HWND child = make_window("Child", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, {50, 50, 250, 250}, parent);
        // Child coordinates count from the parent's client area: 50 inside a child that itself
        // starts at 50 puts the grandchild at 100 to 150 on the screen. So (75, 75) shows the
        // child alone and (125, 125) the grandchild.
        make_window("Grandchild", WS_CHILD | WS_VISIBLE, {50, 50, 100, 100}, child, "BlackWindow");
        ShowWindow(parent, SW_SHOWNORMAL);
        pump();
        const char* how = clip ? "with" : "without";
        EXPECT_EQ(screen_pixel(75, 75), screen_colour(GetSysColor(COLOR_WINDOW))) << how << " WS_CLIPCHILDREN";
        EXPECT_EQ(screen_pixel(125, 125), 0x000000u) << how << " WS_CLIPCHILDREN";
        // A move by 10 to the right takes the grandchild to 110 to 160 across, and the pixel
        // checked moves along from 125 to 135.
        MoveWindow(parent, 10, 0, 300, 300, TRUE);
        pump();
        EXPECT_EQ(screen_pixel(135, 125), 0x000000u) << "moved " << how << " WS_CLIPCHILDREN";
        DestroyWindow(parent);
        pump();
    }
}

TEST_F(PaintTest, BeginPaintReportsTheUpdateAreaAndValidatesIt) {
    HWND hwnd = make_window("Paint", WS_POPUP | WS_VISIBLE, {0, 0, 200, 200});
    PAINTSTRUCT seen{};
    // Handles only this window's WM_PAINT and declines everything else. BeginPaint is what empties
    // the update region; without it the region would stay and WM_PAINT would keep coming.
    answer_with([&](HWND h, UINT message, WPARAM, LPARAM, LRESULT* result) {
        if (h != hwnd || message != WM_PAINT) return false;
        BeginPaint(h, &seen);
        EndPaint(h, &seen);
        *result = 0;
        return true;
    });
    RECT dirty{10, 20, 30, 40};
    InvalidateRect(hwnd, &dirty, FALSE);
    RECT update;
    // The query passes FALSE so that it does not erase, and it leaves the region pending for the
    // WM_PAINT that pump brings. The exact edges hold only if nothing is left to paint from the
    // window's creation.
    EXPECT_TRUE(GetUpdateRect(hwnd, &update, FALSE));
    EXPECT_EQ(update.left, 10);
    EXPECT_EQ(update.bottom, 40);
    clear_log();
    pump();
    EXPECT_EQ(seen.rcPaint.left, 10);
    EXPECT_EQ(seen.rcPaint.top, 20);
    EXPECT_EQ(seen.rcPaint.right, 30);
    EXPECT_EQ(seen.rcPaint.bottom, 40);
    // InvalidateRect was given FALSE for erasing, so BeginPaint sends no WM_ERASEBKGND and reports
    // that nothing is left to erase.
    EXPECT_FALSE(seen.fErase);
    EXPECT_TRUE(log_of(WM_ERASEBKGND).empty());
    EXPECT_FALSE(GetUpdateRect(hwnd, &update, FALSE));
    EXPECT_EQ(log_of(WM_PAINT).size(), 1u);

    InvalidateRect(hwnd, nullptr, TRUE);
    // Validating the whole client area cancels the invalidation just made before any message is
    // fetched, so no WM_PAINT follows.
    ValidateRect(hwnd, nullptr);
    clear_log();
    pump();
    EXPECT_TRUE(log_of(WM_PAINT).empty());
}

TEST_F(PaintTest, PaintOnlyWhenNothingElseWaits) {
    HWND hwnd = make_window("Paint", WS_POPUP | WS_VISIBLE, {0, 0, 200, 200});
    // The window is invalidated before the other two messages are queued, yet WM_PAINT is expected
    // last: posted messages come first, then input, and painting only when neither is left.
    InvalidateRect(hwnd, nullptr, TRUE);
    PostMessage(hwnd, WM_USER, 0, 0);
    plat::user::post_mouse_move({20, 20});
    clear_log();
    pump();
    EXPECT_EQ(messages_of(hwnd, {WM_USER, WM_MOUSEMOVE, WM_PAINT}), (std::vector<UINT>{WM_USER, WM_MOUSEMOVE, WM_PAINT}));
}

TEST_F(PaintTest, CaptionShowsWhetherTheWindowIsActive) {
    HWND first = make_window("First", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 300, 200});
    HWND second = make_window("Second", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {320, 0, 620, 200});
    RECT r;
    GetWindowRect(first, &r);
    // Two pixels below the top frame is inside the caption. Both windows have the same top, so
    // this height serves for the second one too.
    const int caption_y = r.top + GetSystemMetrics(SM_CYFRAME) + 2;
    const int caption_x = (r.left + r.right) / 2 + 60;  // clear of the title text
    GetWindowRect(second, &r);
    const int second_x = (r.left + r.right) / 2 + 60;
    EXPECT_EQ(screen_pixel(caption_x, caption_y), screen_colour(GetSysColor(COLOR_INACTIVECAPTION)));
    // The second window was made last and is the active one. Activating the first must repaint
    // both captions, since each changes its colour.
    EXPECT_EQ(screen_pixel(second_x, caption_y), screen_colour(GetSysColor(COLOR_ACTIVECAPTION)));
    SetActiveWindow(first);
    pump();
    EXPECT_EQ(screen_pixel(caption_x, caption_y), screen_colour(GetSysColor(COLOR_ACTIVECAPTION)));
    EXPECT_EQ(screen_pixel(second_x, caption_y), screen_colour(GetSysColor(COLOR_INACTIVECAPTION)));
}

TEST_F(PaintTest, OwnDcWindowsKeepTheirDeviceContext) {
    WNDCLASS wc{};
    wc.style = CS_OWNDC;
    wc.lpfnWndProc = logging_proc;
    // A system colour stands in for a brush as its index plus one, because index 0 would otherwise
    // look like no brush at all.
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = "OwnDc";
    ASSERT_NE(RegisterClass(&wc), 0);
    HWND hwnd = make_window("Own", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100}, 0, "OwnDc");
    HDC first = GetDC(hwnd);
    ReleaseDC(hwnd, first);
    HDC second = GetDC(hwnd);
    ReleaseDC(hwnd, second);
    // With CS_OWNDC the window keeps one device context for its lifetime, so ReleaseDC does not
    // give it up and the next GetDC returns the same handle.
    EXPECT_EQ(first, second);
    // Moved, it still draws where the window now is.
    MoveWindow(hwnd, 200, 200, 100, 100, TRUE);
    pump();
    fill_client(hwnd, kRed);
    // The point (250, 250) is the middle of the new place and (50, 50) of the old one. A context
    // still holding its former origin or clipping would fail here.
    EXPECT_EQ(screen_pixel(250, 250), 0xFF0000u);
    EXPECT_EQ(screen_pixel(50, 50), screen_colour(GetSysColor(COLOR_BACKGROUND)));
}

TEST_F(PaintTest, WindowDcReachesTheFrame) {
    HWND hwnd = make_window("Framed", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 200, 200});
    HDC dc = GetWindowDC(hwnd);
    // A window context counts from the window's outer corner. The window sits at the screen's
    // origin, so (1, 1) is the same point on the screen, within the frame.
    SetPixel(dc, 1, 1, kRed);
    ReleaseDC(hwnd, dc);
    EXPECT_EQ(screen_pixel(1, 1), 0xFF0000u);
    dc = GetDC(hwnd);
    SetPixel(dc, -2, -2, kBlue);  // outside the client area: clipped
    ReleaseDC(hwnd, dc);
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    // Only "not blue" is checked, because the pixel belongs to the frame and its colour is not
    // this test's concern.
    EXPECT_NE(screen_pixel(origin.x - 2, origin.y - 2), 0x0000FFu);
}

TEST_F(PaintTest, HitTestFindsTheNonClientParts) {
    HWND hwnd = make_window("Parts", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 400, 300});
    RECT r;
    GetWindowRect(hwnd, &r);
    const int frame = GetSystemMetrics(SM_CXFRAME);
    const int mid_caption = r.top + frame + GetSystemMetrics(SM_CYCAPTION) / 2;
    struct Case {
        POINT p;
        int hit;
    };
    // The right and bottom edges of a rectangle are exclusive, so the last pixel of the window is
    // at right - 1 and bottom - 1. In the caption the maximize box is outermost on the right, and
    // the minimize box lies one SM_CXSIZE further left.
    const Case cases[] = {
        {{r.left + 1, (r.top + r.bottom) / 2}, HTLEFT},
        {{r.right - 1, (r.top + r.bottom) / 2}, HTRIGHT},
        {{(r.left + r.right) / 2, r.bottom - 1}, HTBOTTOM},
        {{r.left + 1, r.top + 1}, HTTOPLEFT},
        {{r.right - 1, r.bottom - 1}, HTBOTTOMRIGHT},
        {{r.left + frame + 5, mid_caption}, HTSYSMENU},
        {{r.right - frame - 5, mid_caption}, HTMAXBUTTON},
        {{r.right - frame - GetSystemMetrics(SM_CXSIZE) - 5, mid_caption}, HTMINBUTTON},
        {{(r.left + r.right) / 2, mid_caption}, HTCAPTION},
        {{(r.left + r.right) / 2, (r.top + r.bottom) / 2}, HTCLIENT},
        {{r.right + 5, r.top}, HTNOWHERE},
    };
    // WM_NCHITTEST takes screen coordinates, as GetWindowRect gives them. Sending it directly
    // makes the answer independent of where the mouse is.
    for (const Case& c : cases)
        EXPECT_EQ(SendMessage(hwnd, WM_NCHITTEST, 0, MAKELPARAM(c.p.x, c.p.y)), c.hit) << c.p.x << "," << c.p.y;
}

}  // namespace
}  // namespace velm::user_tests
