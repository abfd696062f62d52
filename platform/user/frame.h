// The non-client area: frame, caption and its boxes, where each lies and
// which part a point hits.
#pragma once

#include "window.h"

namespace plat::user {

// Sizes of the non-client parts, in pixels, from the system metrics.
struct FrameMetrics {
    int border = 0;
    int thick_frame = 0;
    int dialog_frame = 0;
    int caption = 0;      // caption bar and the line below it
    int caption_box = 0;  // system menu and minimize/maximize boxes
    int scroll_bar = 0;
    int icon = 0;
    int icon_spacing = 0;
    int min_track_width = 0;
    int min_track_height = 0;
    int double_click_distance = 0;
};
FrameMetrics frame_metrics();

bool has_caption(DWORD style);
// Width of the outer frame for a style.
int frame_width(DWORD style, DWORD ex_style);
// The client rectangle for a window rectangle (both screen coordinates).
RECT client_for(const RECT& window_rect, DWORD style, DWORD ex_style);

struct CaptionLayout {
    RECT bar{};         // the whole caption bar
    RECT system_box{};  // empty without WS_SYSMENU
    RECT minimize_box{};
    RECT maximize_box{};
    RECT title{};       // what is left for the title
};
CaptionLayout caption_layout(const Window& w);

// The hit-test code of a screen point, as DefWindowProc answers WM_NCHITTEST.
int hit_test(const Window& w, POINT screen);

// The icon slot `n` of the desktop (window rectangle of the icon), with
// room below for two lines of its title.
RECT icon_slot(int n);
// The same in an area of the screen (the client area of a parent).
RECT icon_slot(int n, const RECT& area);

}  // namespace plat::user
