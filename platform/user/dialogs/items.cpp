// Reaching a dialog's controls by id.
#include <charconv>
#include <cstdlib>
#include <string>

#include "win16/win16.h"

namespace {

constexpr int kSignedMin = -32768;
constexpr int kSignedMax = 32767;
constexpr long kUnsignedMax = 65535;
// Room for "-32768" or "65535" and a terminator.
constexpr int kNumberTextSize = 8;
constexpr int kMaxNumberText = 64;

bool blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

// Looks at direct children only and returns the first in window order when ids repeat. Ids are
// compared as 16 bits, so -1 finds a control whose id is 65535.
HWND GetDlgItem(HWND dialog, int id) {
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (GetWindowWord(c, GWW_ID) == static_cast<WORD>(id)) return c;
    return 0;
}

int GetDlgCtrlID(HWND control) {
    if (!IsWindow(control) || !(GetWindowLong(control, GWL_STYLE) & WS_CHILD)) return 0;
    return GetWindowWord(control, GWW_ID);
}

void SetDlgItemText(HWND dialog, int id, LPCSTR text) {
    if (HWND c = GetDlgItem(dialog, id)) SetWindowText(c, text ? text : "");
}

int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    HWND c = GetDlgItem(dialog, id);
    if (!c) {
        // The buffer is emptied so that the caller doesn't read old text when the control is
        // missing.
        buffer[0] = '\0';
        return 0;
    }
    return GetWindowText(c, buffer, size);
}

void SetDlgItemInt(HWND dialog, int id, UINT value, BOOL is_signed) {
    char text[kNumberTextSize] = {};
    // The low 16 bits carry the sign: 0xFFFF is written as "-1" when signed and as "65535" when
    // not.
    const long number = is_signed ? static_cast<long>(static_cast<std::int16_t>(value)) : static_cast<long>(value);
    auto result = std::to_chars(text, text + sizeof(text) - 1, number);
    *result.ptr = '\0';
    SetDlgItemText(dialog, id, text);
}

// Failure returns 0, the same as a control that holds "0"; only `translated` tells them apart, and
// it stays FALSE until the last check has passed.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL is_signed) {
    if (translated) *translated = FALSE;
    char text[kMaxNumberText] = {};
    HWND c = GetDlgItem(dialog, id);
    if (!c) return 0;
    const int length = GetWindowText(c, text, sizeof(text));
    // Text that doesn't fit the buffer is refused, since its cut-off start could read as a
    // different number.
    if (GetWindowTextLength(c) >= static_cast<int>(sizeof(text))) return 0;
    const char* begin = text;
    const char* end = text + length;
    while (begin < end && blank(*begin)) ++begin;
    while (end > begin && blank(end[-1])) --end;
    const bool negative = begin < end && *begin == '-';
    if (negative && !is_signed) return 0;
    const char* digits = negative ? begin + 1 : begin;
    if (digits == end) return 0;
    long value = 0;
    auto [stop, error] = std::from_chars(digits, end, value);
    // Parsing must reach the end of the trimmed text, so "12a" fails rather than giving 12.
    if (error != std::errc() || stop != end) return 0;
    if (negative) value = -value;
    // 40000 is accepted as unsigned but is out of range as signed.
    const bool in_range = is_signed ? value >= kSignedMin && value <= kSignedMax : value <= kUnsignedMax;
    if (!in_range) return 0;
    if (translated) *translated = TRUE;
    return static_cast<UINT>(value);
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND c = GetDlgItem(dialog, id);
    return c ? SendMessage(c, message, wParam, lParam) : 0;
}

void CheckDlgButton(HWND dialog, int id, UINT check) { SendDlgItemMessage(dialog, id, BM_SETCHECK, check, 0); }

// A missing control answers 0, just like an unchecked button.
UINT IsDlgButtonChecked(HWND dialog, int id) {
    HWND c = GetDlgItem(dialog, id);
    if (!c) return 0;
    return static_cast<UINT>(SendMessage(c, BM_GETCHECK, 0, 0));
}

// The range is inclusive and goes by id, not by WS_GROUP. A check_id outside it leaves the whole
// range unchecked.
void CheckRadioButton(HWND dialog, int first_id, int last_id, int check_id) {
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        const int id = GetWindowWord(c, GWW_ID);
        if (id < first_id || id > last_id) continue;
        SendMessage(c, BM_SETCHECK, id == check_id ? 1 : 0, 0);
    }
}
