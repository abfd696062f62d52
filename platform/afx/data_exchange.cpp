// Moving values between a dialog's members and its controls, with the
// checks and messages that refuse bad input.
#include <cctype>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "afx_state.h"

namespace {

constexpr int kTextRoom = 1024;
constexpr const char* kNotAnInteger = "Please enter an integer.";
constexpr const char* kIntegerBetween = "Please enter an integer between %1 and %2.";
constexpr const char* kTooManyChars = "Please enter no more than %1 characters.";

// Text beyond 1023 characters is cut, since the buffer also holds the closing zero.
std::string text_of(HWND control) {
    char text[kTextRoom] = {};
    GetWindowText(control, text, sizeof text);
    return text;
}

// Signed decimal text with blanks around it, within 16 bits.
bool parse_int(const std::string& text, int& value) {
    // Only the space counts as a blank here, and a text of nothing but blanks is refused.
    std::size_t at = text.find_first_not_of(' ');
    if (at == std::string::npos) return false;
    bool negative = false;
    // The step past the sign happens inside the comparison. A digit must follow at once, so "- 5"
    // is refused.
    if (text[at] == '-' || text[at] == '+') negative = text[at++] == '-';
    if (at >= text.size() || !std::isdigit(static_cast<unsigned char>(text[at]))) return false;
    long number = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
        number = number * 10 + (text[at] - '0');
        // The limit is 32768, one above the largest positive value, because "-32768" must still
        // pass; "+32768" falls to the range check below. Stopping inside the loop also keeps a
        // long row of digits from overflowing the sum.
        if (number > INT16_MAX + 1L) return false;
    }
    if (text.find_first_not_of(' ', at) != std::string::npos) return false;
    number = negative ? -number : number;
    if (number < INT16_MIN || number > INT16_MAX) return false;
    // The value is written only on success, so a refused text leaves the member as it was.
    value = static_cast<int>(number);
    return true;
}

// The message with %1 and %2 replaced by the numbers.
std::string with_numbers(std::string message, int first, int second = 0) {
    if (std::size_t at = message.find("%1"); at != std::string::npos) message.replace(at, 2, std::to_string(first));
    if (std::size_t at = message.find("%2"); at != std::string::npos) message.replace(at, 2, std::to_string(second));
    return message;
}

bool is_radio(HWND control) {
    // The low four bits of a button's style hold its kind; the other bits are flags and must be
    // masked off before comparing.
    const DWORD type = static_cast<DWORD>(GetWindowLong(control, GWL_STYLE)) & 0x0F;
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

// The buttons of the group that starts at `first`, in window order.
std::vector<HWND> radio_group(HWND first) {
    std::vector<HWND> group;
    for (HWND button = first; button != 0 && is_radio(button); button = GetWindow(button, GW_HWNDNEXT)) {
        // The first button usually carries WS_GROUP itself, so the flag ends the group only on a
        // later one. A control that is no radio button ends it too.
        if (button != first && (static_cast<DWORD>(GetWindowLong(button, GWL_STYLE)) & WS_GROUP)) break;
        group.push_back(button);
    }
    return group;
}

}  // namespace

HWND CDataExchange::PrepareCtrl(int nIDC) {
    // The handle is kept so that a check that follows knows which control to limit or to blame.
    m_hWndLastControl = GetDlgItem(m_pDlgWnd->m_hWnd, nIDC);
    return m_hWndLastControl;
}

void CDataExchange::Fail(LPCSTR message) {
    // Only the first refusal of an exchange is shown. The flag is set before the box opens and
    // stays set, which makes the remaining DDX and DDV calls do nothing on saving.
    if (m_bFailed) return;
    m_bFailed = true;
    CWinApp* app = AfxGetApp();
    MessageBox(m_pDlgWnd->m_hWnd, message, app ? app->m_pszAppName : nullptr, MB_OK | MB_ICONEXCLAMATION);
    if (m_hWndLastControl != 0) {
        ::SetFocus(m_hWndLastControl);
        // Selects the whole text, from 0 to the largest end position, so that typing replaces the
        // refused input.
        SendMessage(m_hWndLastControl, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    }
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
    // TRUE reads the controls into the members and checks them, FALSE fills the controls. Members
    // read before a refusal keep their new values.
    CDataExchange exchange(this, bSaveAndValidate);
    DoDataExchange(&exchange);
    return !exchange.Failed();
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
    if (pDX->Failed()) return;
    HWND edit = pDX->PrepareCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        SetWindowText(edit, std::to_string(value).c_str());
        return;
    }
    if (!parse_int(text_of(edit), value)) pDX->Fail(kNotAnInteger);
}

void DDX_Text(CDataExchange* pDX, int nIDC, std::string& value) {
    if (pDX->Failed()) return;
    HWND edit = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = text_of(edit);
    else
        SetWindowText(edit, value.c_str());
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
    if (pDX->Failed()) return;
    const std::vector<HWND> group = radio_group(pDX->PrepareCtrl(nIDC));
    // -1 stands for no button checked. In the other direction a value of -1 matches no index and
    // clears the whole group.
    if (pDX->m_bSaveAndValidate) value = -1;
    for (std::size_t i = 0; i < group.size(); ++i) {
        if (pDX->m_bSaveAndValidate) {
            if (SendMessage(group[i], BM_GETCHECK, 0, 0)) value = static_cast<int>(i);
        } else {
            SendMessage(group[i], BM_SETCHECK, static_cast<int>(i) == value ? 1 : 0, 0);
        }
    }
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& control) {
    // A control is bound once; later exchanges keep the handle. Only the handle is stored here,
    // and the window is not entered among the library's window objects.
    if (pDX->Failed() || control.m_hWnd != 0) return;
    control.m_hWnd = pDX->PrepareCtrl(nIDC);
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
    if (!pDX->m_bSaveAndValidate || pDX->Failed()) return;
    // Both bounds are allowed: with 2 and 600, the values 2 and 600 pass while 1 and 601 are
    // refused. The call belongs right after the DDX call of the same control, because Fail puts
    // the focus on the control prepared last.
    if (value < minVal || value > maxVal) pDX->Fail(with_numbers(kIntegerBetween, minVal, maxVal).c_str());
}

void DDV_MaxChars(CDataExchange* pDX, const std::string& value, int nChars) {
    if (pDX->m_bSaveAndValidate) {
        if (!pDX->Failed() && static_cast<int>(value.size()) > nChars)
            pDX->Fail(with_numbers(kTooManyChars, nChars).c_str());
        return;
    }
    // Typing stops at the limit; a longer value from elsewhere is refused on saving.
    if (HWND edit = pDX->LastControl()) SendMessage(edit, EM_LIMITTEXT, static_cast<WPARAM>(nChars), 0);
}
