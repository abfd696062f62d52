// What a macro shows the user: MsgBox, InputBox$, Print on the status line,
// Beep.
#include "macro/builtins.h"
#include "macro/macro_error.h"
#include "macro/runtime.h"
#include "win16/user.h"

namespace winword::macro {

namespace {

using Arguments = std::span<Value>;

constexpr const char* kDefaultTitle = "Word";
// The parts of a message box's type a macro may give: buttons, icon and
// default button, as the MB_ values have them.
constexpr unsigned kButtonsMask = 0x000F;
constexpr unsigned kIconMask = 0x00F0;
constexpr unsigned kDefaultButtonMask = 0x0300;
constexpr unsigned kHighestButtons = MB_RETRYCANCEL;

// The buttons of each set, in their order on the box.
int button_position(unsigned buttons, int chosen) {
    struct Set {
        unsigned buttons;
        int ids[3];
    };
    static constexpr Set kSets[] = {
        {MB_OK, {IDOK, 0, 0}},
        {MB_OKCANCEL, {IDOK, IDCANCEL, 0}},
        {MB_ABORTRETRYIGNORE, {IDABORT, IDRETRY, IDIGNORE}},
        {MB_YESNOCANCEL, {IDYES, IDNO, IDCANCEL}},
        {MB_YESNO, {IDYES, IDNO, 0}},
        {MB_RETRYCANCEL, {IDRETRY, IDCANCEL, 0}},
    };
    for (const Set& set : kSets) {
        if (set.buttons != buttons) continue;
        for (int i = 0; i < 3; ++i)
            if (set.ids[i] == chosen) return i;
    }
    return 0;
}

// MsgBox(text [, title] [, type]): -1 for the first button, 0 for the
// second, 1 for the third.
Value message_box(Runtime& runtime, Arguments a) {
    const std::string& text = text_argument(a[0]);
    std::string title = kDefaultTitle;
    double type = 0;
    if (a.size() >= 2) {
        if (a[1].is_string) title = a[1].text;
        else if (a.size() == 2) type = a[1].number;
        else throw make_error(kTypeMismatch, 0, "MsgBox's title is a string.");
    }
    if (a.size() == 3) type = number_argument(a[2]);
    const auto style = static_cast<unsigned>(integer_argument(Value::of(type)));
    if ((style & kButtonsMask) > kHighestButtons)
        throw make_error(kIllegalCall, 0, "MsgBox's buttons are given by 0 to 5.");
    const unsigned shown = style & (kButtonsMask | kIconMask | kDefaultButtonMask);
    const int chosen = runtime.host().message_box(text, title, shown);
    return Value::of(button_position(shown & kButtonsMask, chosen) - 1);
}

// InputBox$(prompt [, title [, default]]); Cancel is an error the macro can
// take with On Error.
Value input_box(Runtime& runtime, Arguments a) {
    const std::string& prompt = text_argument(a[0]);
    const std::string title = a.size() > 1 ? text_argument(a[1]) : kDefaultTitle;
    const std::string initial = a.size() > 2 ? text_argument(a[2]) : std::string();
    std::optional<std::string> answer = runtime.host().input_box(prompt, title, initial);
    if (!answer) throw make_error(kCommandFailed, 0, "The input box was cancelled.");
    return Value::of(checked_string(std::move(*answer)));
}

Value print(Runtime& runtime, Arguments a) {
    runtime.host().show_status(text_argument(a[0]));
    return {};
}

Value beep(Runtime& runtime, Arguments) {
    runtime.host().beep();
    return {};
}

constexpr Builtin kDialogBuiltins[] = {
    {"MsgBox", ResultKind::Number, 1, 3, "SEN", message_box},
    {"InputBox$", ResultKind::String, 1, 3, "S", input_box},
    {"#print", ResultKind::None, 1, 1, "S", print},
    {"Beep", ResultKind::None, 0, 1, "N", beep},
};

}  // namespace

std::span<const Builtin> dialog_builtins() { return kDialogBuiltins; }

}  // namespace winword::macro
