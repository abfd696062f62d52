// Buttons in the classic look: push buttons with a black rounded frame
// and a raised face, check boxes with an X, round radio buttons, group
// boxes as a frame with the title in it.
#include "button.h"

namespace plat::controls {

namespace {

constexpr int kBoxSize = 13;
constexpr int kTextGap = 4;
constexpr int kFocusMargin = 1;
constexpr int kShadowWidth = 2;
// A 13-pixel box less 4 on each side leaves a dot 5 pixels across.
constexpr int kRadioDotInset = 4;
constexpr int kGroupTextIndent = 8;
// The frame stops this far short of a group box's caption on either side.
constexpr int kGroupTextGap = 2;
constexpr int kCheckInset = 2;

UINT text_format(DWORD style) { return DT_SINGLELINE | DT_VCENTER | ((style & BS_LEFTTEXT) ? DT_RIGHT : DT_LEFT); }

// The rectangle the text takes, for the focus frame around it.
RECT text_extent(HDC dc, const std::string& text, const RECT& area, UINT format) {
    // DT_CALCRECT draws nothing and writes the measured size into the rectangle, hence the copy of
    // area.
    RECT measured = area;
    DrawText(dc, text.c_str(), static_cast<int>(text.size()), &measured, format | DT_CALCRECT);
    // Text larger than its area is cut to it, so the focus frame does not run out over the box or
    // the button edge.
    const int w = std::min(width(measured), width(area));
    const int h = std::min(height(measured), height(area));
    // Centres vertically whatever the format says: text 16 high in an area 20 high starts 2 below
    // the top. The title of a group box passes an area one line high, so it stays at the top.
    RECT r{area.left, area.top + (height(area) - h) / 2, area.left + w, 0};
    if (format & DT_CENTER) r.left = area.left + (width(area) - w) / 2;
    if (format & DT_RIGHT) r.left = area.right - w;
    r.right = r.left + w;
    r.bottom = r.top + h;
    return r;
}

void draw_label(HWND hwnd, HDC dc, const std::string& text, RECT area, UINT format, int color_index) {
    // Transparent mode leaves the face or background already painted visible between the letters.
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(IsWindowEnabled(hwnd) ? color_index : COLOR_GRAYTEXT));
    DrawText(dc, text.c_str(), static_cast<int>(text.size()), &area, format);
}

void focus_around(HDC dc, const std::string& text, const RECT& area, UINT format) {
    if (text.empty()) return;
    // The negative margin grows the rectangle by a pixel on each side. DrawFocusRect inverts
    // pixels, so a second call on the same spot would erase the frame; the callers repaint the
    // background first.
    RECT r = inset(text_extent(dc, text, area, format), -kFocusMargin, -kFocusMargin);
    DrawFocusRect(dc, &r);
}

void paint_push(HWND hwnd, HDC dc, const ButtonState& state) {
    const RECT all = client_rect(hwnd);
    HBRUSH background = ask_colors(hwnd, dc, CTLCOLOR_BTN);
    // Of this fill only the four corner pixels stay visible; the frame and the face cover the
    // rest.
    FillRect(dc, &all, background);
    const bool is_default = button_type(style_of(hwnd)) == BS_DEFPUSHBUTTON;
    // The frame leaves the corner pixels out, which rounds the button.
    fill(dc, {all.left + 1, all.top, all.right - 1, all.top + 1}, COLOR_WINDOWFRAME);
    fill(dc, {all.left + 1, all.bottom - 1, all.right - 1, all.bottom}, COLOR_WINDOWFRAME);
    fill(dc, {all.left, all.top + 1, all.left + 1, all.bottom - 1}, COLOR_WINDOWFRAME);
    fill(dc, {all.right - 1, all.top + 1, all.right, all.bottom - 1}, COLOR_WINDOWFRAME);
    RECT face = inset(all, 1, 1);
    // A default button gets a second frame inside the first, so its face starts 2 pixels in rather
    // than 1.
    if (is_default) {
        frame(dc, face, COLOR_WINDOWFRAME);
        face = inset(face, 1, 1);
    }
    fill(dc, face, COLOR_BTNFACE);
    RECT text_area = inset(face, kShadowWidth, kShadowWidth);
    if (state.pushed) {
        sunken_edge(dc, face);
        // The label moves one pixel right and down with the press, and the focus frame follows
        // because it is measured from the same area.
        text_area = {text_area.left + 1, text_area.top + 1, text_area.right + 1, text_area.bottom + 1};
    } else {
        raised_edge(dc, face, kShadowWidth);
    }
    const std::string text = window_text(hwnd);
    constexpr UINT format = DT_SINGLELINE | DT_VCENTER | DT_CENTER;
    draw_label(hwnd, dc, text, text_area, format, COLOR_BTNTEXT);
    if (state.focused) focus_around(dc, text, text_area, format);
}

RECT box_rect(const RECT& all, DWORD style) {
    // Centres the box vertically: in a control 20 high, (20 - 13) / 2 puts it 3 below the top.
    // BS_LEFTTEXT moves it to the right edge, leaving the left to the text.
    const int top = all.top + (height(all) - kBoxSize) / 2;
    const int left = (style & BS_LEFTTEXT) ? all.right - kBoxSize : all.left;
    return {left, top, left + kBoxSize, top + kBoxSize};
}

void paint_check_mark(HDC dc, const RECT& box, UINT check) {
    const RECT inside = inset(box, 1, 1);
    // Clears the old mark first, since a redraw after unchecking has to remove it.
    fill(dc, inside, COLOR_WINDOW);
    if (check == 2) {
        fill(dc, inset(box, kCheckInset, kCheckInset), COLOR_BTNSHADOW);
        return;
    }
    if (check != 1) return;
    OwnedObject pen(CreatePen(PS_SOLID, 1, GetSysColor(COLOR_WINDOWTEXT)));
    // Locals are destroyed in reverse order, so selected goes before the pen it refers to. Keep
    // the two declarations in this order.
    SelectedObject selected(dc, pen.get());
    const RECT mark = inset(box, kCheckInset, kCheckInset);
    // LineTo leaves out its end point, so each stroke aims one pixel past the mark. For a box at
    // 0,0 the mark spans 2 to 11: the first stroke covers columns 2 to 10, the second 10 back to
    // 2.
    MoveTo(dc, mark.left, mark.top);
    LineTo(dc, mark.right, mark.bottom);
    MoveTo(dc, mark.right - 1, mark.top);
    LineTo(dc, mark.left - 1, mark.bottom);
}

void paint_radio_mark(HDC dc, const RECT& box, UINT check, bool pushed) {
    // A pressed radio button shows as a thicker ring.
    OwnedObject pen(CreatePen(PS_SOLID, pushed ? 2 : 1, GetSysColor(COLOR_WINDOWFRAME)));
    SelectedObject selected_pen(dc, pen.get());
    SelectedObject selected_brush(dc, system_brush(COLOR_WINDOW));
    Ellipse(dc, box.left, box.top, box.right, box.bottom);
    if (!check) return;
    SelectedObject dot(dc, system_brush(COLOR_WINDOWTEXT));
    const RECT inner = inset(box, kRadioDotInset, kRadioDotInset);
    Ellipse(dc, inner.left, inner.top, inner.right, inner.bottom);
}

void paint_check_or_radio(HWND hwnd, HDC dc, const ButtonState& state, bool radio) {
    const RECT all = client_rect(hwnd);
    const DWORD style = style_of(hwnd);
    HBRUSH background = ask_colors(hwnd, dc, CTLCOLOR_BTN);
    FillRect(dc, &all, background);
    const RECT box = box_rect(all, style);
    if (radio) {
        paint_radio_mark(dc, box, state.check, state.pushed);
    } else {
        frame(dc, box, COLOR_WINDOWFRAME);
        paint_check_mark(dc, box, state.check);
        // Drawn after the mark, because paint_check_mark fills this same inner area and would wipe
        // the second frame out.
        if (state.pushed) frame(dc, inset(box, 1, 1), COLOR_WINDOWFRAME);
    }
    RECT text_area = all;
    // The text takes what the box leaves, on the side away from it and 4 pixels clear.
    if (style & BS_LEFTTEXT) text_area.right = box.left - kTextGap;
    else text_area.left = box.right + kTextGap;
    const std::string text = window_text(hwnd);
    const UINT format = text_format(style);
    draw_label(hwnd, dc, text, text_area, format, COLOR_WINDOWTEXT);
    if (state.focused) focus_around(dc, text, text_area, format);
}

void paint_group_box(HWND hwnd, HDC dc, const ButtonState& state) {
    const RECT all = client_rect(hwnd);
    HBRUSH background = ask_colors(hwnd, dc, CTLCOLOR_BTN);
    SelectedObject font(dc, font_or_system(state.font));
    TEXTMETRIC metrics{};
    GetTextMetrics(dc, &metrics);
    const std::string text = window_text(hwnd);
    // The top line runs through the middle of the title: with a font 16 high it lies 8 below the
    // top of the control.
    frame(dc, {all.left, all.top + metrics.tmHeight / 2, all.right, all.bottom}, COLOR_WINDOWFRAME);
    // Without a title the frame stays unbroken.
    if (text.empty()) return;
    // The title may start 8 + 2 = 10 pixels in and must end as far from the right edge;
    // text_extent then shrinks this to the text itself.
    RECT title{all.left + kGroupTextIndent + kGroupTextGap, all.top, all.right - kGroupTextIndent - kGroupTextGap,
               all.top + metrics.tmHeight};
    title = text_extent(dc, text, title, DT_SINGLELINE | DT_LEFT);
    const RECT cleared{title.left - kGroupTextGap, title.top, title.right + kGroupTextGap, title.bottom};
    // Breaks the frame line behind the title, so it has to come after the frame and before the
    // label.
    FillRect(dc, &cleared, background);
    draw_label(hwnd, dc, text, title, DT_SINGLELINE | DT_LEFT, COLOR_WINDOWTEXT);
}

void ask_owner_to_draw(HWND hwnd, HDC dc, const ButtonState& state, UINT action) {
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.CtlID = control_id(hwnd);
    item.itemID = 0;
    item.itemAction = action;
    // The owner learns the look only from these bits, so they are built afresh from the current
    // state on each draw.
    item.itemState = (state.pushed ? ODS_SELECTED : 0) | (state.focused ? ODS_FOCUS : 0) |
                     (IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED);
    item.hwndItem = hwnd;
    item.hDC = dc;
    item.rcItem = client_rect(hwnd);
    // SendMessage returns only once the parent has drawn, so item can live on the stack; the
    // parent must not keep the pointer. Without a parent nothing is drawn.
    if (HWND parent = GetParent(hwnd)) SendMessage(parent, WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
}

}  // namespace

void paint_button(HWND hwnd, HDC dc, const ButtonState& state, UINT owner_draw_action) {
    // Selected before any painter runs, because text_extent measures with the font of the DC and
    // has to match what DrawText uses.
    SelectedObject font(dc, font_or_system(state.font));
    // The kind is read from the style on each paint, so a type changed by BM_SETSTYLE shows at the
    // next one.
    switch (button_kind(style_of(hwnd))) {
    case ButtonKind::Push: paint_push(hwnd, dc, state); break;
    case ButtonKind::CheckBox: paint_check_or_radio(hwnd, dc, state, false); break;
    case ButtonKind::Radio: paint_check_or_radio(hwnd, dc, state, true); break;
    case ButtonKind::GroupBox: paint_group_box(hwnd, dc, state); break;
    case ButtonKind::OwnerDraw: ask_owner_to_draw(hwnd, dc, state, owner_draw_action); break;
    }
}

}  // namespace plat::controls
