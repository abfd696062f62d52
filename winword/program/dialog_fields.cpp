/*
 * Helpers that turn control contents into values and back, and that keep each dialog's opening
 * parameter. The parameters sit in one map shared by all dialogs and keyed by window, so a dialog
 * must store its own before reading it and drop it when destroyed. The box fillers only add rows,
 * so they are meant to run once per box.
 */
#include "program/dialog_fields.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace winword {

std::optional<double> points_of(const std::string& text, double lowest, double highest) {
    const char* start = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(start, &end);
    while (end && *end == ' ') ++end;
    // The whole text must be a number, apart from spaces after it: "10.5 " passes and "10pt" does
    // not. The finite test refuses "inf" and "nan", which strtod accepts.
    if (end == start || (end && *end != '\0') || !std::isfinite(value) || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

std::string points_text(int units, int units_per_point) {
    char text[32];
    const double points = static_cast<double>(units) / units_per_point;
    // Whole values show no decimals: 240 twips at 20 a point give "12", and 21 half-points at 2 a
    // point give "10.5". Finer values are rounded to one decimal.
    std::snprintf(text, sizeof text, points == std::floor(points) ? "%.0f" : "%.1f", points);
    return text;
}

std::string item_text(HWND dialog, int id) {
    // Longer text is cut to 255 characters.
    char text[256] = "";
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

void enable_item(HWND dialog, int id, bool enabled) {
    const HWND control = GetDlgItem(dialog, id);
    // The focus must move before the control is disabled. The test for zero matters because
    // GetFocus can also return zero, which would match a control that does not exist.
    if (!enabled && control != 0 && GetFocus() == control) SendMessage(dialog, WM_NEXTDLGCTL, 0, FALSE);
    EnableWindow(control, enabled);
}

void fill_alignment_box(HWND dialog, int id, formats::Alignment chosen) {
    for (const char* name : kAlignmentNames) SendDlgItemMessage(dialog, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    // The alignment's value is used as the row number, so kAlignmentNames must keep the order of
    // the enumeration.
    SendDlgItemMessage(dialog, id, CB_SETCURSEL, static_cast<WPARAM>(chosen), 0);
}

formats::Alignment alignment_in_box(HWND dialog, int id) {
    const LRESULT index = SendDlgItemMessage(dialog, id, CB_GETCURSEL, 0, 0);
    // With no row chosen the index is negative and is raised to 0, the first alignment.
    return static_cast<formats::Alignment>(std::clamp<LRESULT>(index, 0, std::size(kAlignmentNames) - 1));
}

namespace {

std::map<HWND, void*>& kept_parameters() {
    static std::map<HWND, void*> parameters;
    return parameters;
}

}  // namespace

void keep_parameter(HWND dialog, LPARAM parameter) { kept_parameters()[dialog] = reinterpret_cast<void*>(parameter); }
void forget_parameter(HWND dialog) { kept_parameters().erase(dialog); }
void* kept_parameter(HWND dialog) {
    // Uses find because indexing would add an empty entry for a window that kept nothing.
    auto it = kept_parameters().find(dialog);
    return it == kept_parameters().end() ? nullptr : it->second;
}

std::vector<std::string> font_names() {
    std::vector<std::string> names;
    HDC dc = GetDC(0);
    // The callback captures nothing, so the vector travels through the LPARAM. Returning 1 keeps
    // the enumeration going.
    EnumFontFamilies(
        dc, nullptr,
        [](const LOGFONT* font, const TEXTMETRIC*, int, LPARAM list) -> int {
            reinterpret_cast<std::vector<std::string>*>(list)->push_back(font->lfFaceName);
            return 1;
        },
        reinterpret_cast<LPARAM>(&names));
    ReleaseDC(0, dc);
    // std::unique drops only neighbouring duplicates, so the sort must come first.
    std::ranges::sort(names);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

void fill_font_box(HWND dialog, int id, const std::string& chosen) {
    for (const std::string& name : font_names())
        SendDlgItemMessage(dialog, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    // Sets the text and not a row, so a font that is not in the list still shows by name.
    SetDlgItemText(dialog, id, chosen.c_str());
}

}  // namespace winword
