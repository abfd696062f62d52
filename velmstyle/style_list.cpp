#include "style_list.h"

#include "library_state.h"
#include "win16/win16.h"
#include "word_styles.h"

namespace velmstyle {

namespace {

constexpr const char* kMacroText = "Macro Text";
constexpr WPARAM kFromTheTop = static_cast<WPARAM>(-1);

HWND list_of(HWND window) { return GetDlgItem(window, kStyleList); }

// The text of the selected entry into the name buffer; false when nothing
// is selected or the entry is too long for the buffer.
bool selected_text(HWND list) {
    LibraryState& s = state();
    s.name[0] = '\0';
    const LRESULT selected = SendMessage(list, LB_GETCURSEL, 0, 0);
    if (selected == LB_ERR) return false;
    const WPARAM index = static_cast<WPARAM>(selected);
    const LRESULT length = SendMessage(list, LB_GETTEXTLEN, index, 0);
    if (length == LB_ERR || length >= kNameRoom) return false;
    return SendMessage(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(s.name.data())) != LB_ERR;
}

// The hourglass over the list while it is rebuilt.
class Hourglass {
public:
    explicit Hourglass(HWND list) : list_(list) {
        SetCapture(list_);
        class_cursor_ = SetClassWord(list_, GCW_HCURSOR, state().hourglass);
        cursor_ = SetCursor(state().hourglass);
    }
    ~Hourglass() {
        SetClassWord(list_, GCW_HCURSOR, class_cursor_);
        SetCursor(cursor_);
        ReleaseCapture();
    }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    HWND list_;
    WORD class_cursor_ = 0;
    HCURSOR cursor_ = 0;
};

// A macro window has no styles: the list holds "Macro Text" alone,
// selected, so that the next pass finds it in place.
void show_macro_text(HWND list, bool selected_before) {
    if (selected_before && lstrcmpi(state().name.data(), kMacroText) == 0) return;
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kMacroText));
    SendMessage(list, LB_SETCURSEL, 0, 0);
}

void select_current_style(HWND list) {
    char current[kCurrentStyleRoom] = "";
    if (current_style(current)) SendMessage(list, LB_SELECTSTRING, kFromTheTop, reinterpret_cast<LPARAM>(current));
}

}  // namespace

HWND style_window_to_refresh() {
    LibraryState& s = state();
    const HWND active = GetActiveWindow();
    if (active == 0 || GetClassName(active, s.name.data(), kNameRoom) == 0) return 0;
    if (lstrcmpi(s.name.data(), kWordClass) != 0) return 0;
    const HWND window = static_cast<HWND>(GetProp(active, kDialogProperty));
    if (window == 0 || !IsWindow(window) || GetProp(window, kShowProperty) == 0) return 0;
    const HWND focus = GetFocus();
    if (focus == 0 || GetParent(focus) == window) return 0;
    return window;
}

void refresh_pass() {
    const HWND window = style_window_to_refresh();
    if (window == 0) return;
    if (macro_window_active()) {
        refill(window);
        return;
    }
    LibraryState& s = state();
    const HWND list = list_of(window);
    const std::optional<short> count = style_count(s.context, s.all, kCountInPass);
    if (!count) return;
    if (SendMessage(list, LB_GETCOUNT, 0, 0) != *count) {
        refill(window);
        return;
    }
    char current[kCurrentStyleRoom] = "";
    if (!current_style(current)) return;
    // A name longer than the current style's buffer is compared as far as
    // the buffer goes.
    const bool had_selection = selected_text(list);
    if (had_selection) {
        s.name[kCurrentStyleRoom - 1] = '\0';
        if (lstrcmpi(s.name.data(), current) == 0) return;
    }
    // A style the list does not hold leaves no entry selected: the one
    // selected belongs to an earlier place of the insertion point.
    if (SendMessage(list, LB_SELECTSTRING, kFromTheTop, reinterpret_cast<LPARAM>(current)) == LB_ERR && had_selection)
        SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
}

void refill(HWND window) {
    LibraryState& s = state();
    const HWND list = list_of(window);
    const bool selected_before = selected_text(list);
    if (macro_window_active()) {
        show_macro_text(list, selected_before);
        return;
    }
    {
        Hourglass busy(list);
        const std::optional<short> count = style_count(s.context, s.all, kCountInRefill);
        if (!count) return;
        SendMessage(list, LB_RESETCONTENT, 0, 0);
        const WORD entries = static_cast<WORD>(*count);
        for (WORD number = 1; number <= entries && number != 0; ++number) {
            style_name(number, s.context, s.all, s.name.data());
            SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s.name.data()));
        }
    }
    select_current_style(list);
}

bool apply_selected_style(HWND window) {
    if (!selected_text(list_of(window))) return false;
    apply_style(state().name.data());
    return true;
}

}  // namespace velmstyle
