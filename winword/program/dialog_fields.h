// What the stand-in's dialogs share: numbers typed in points, the font
// names for their font boxes, the alignments, and the texts of their controls.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "formats/text_properties.h"
#include "win16/win16.h"

namespace winword {

// A size or measure typed in points ("10", "10.5"); empty for text that is
// no number or lies outside [lowest, highest], in points.
std::optional<double> points_of(const std::string& text, double lowest, double highest);
// Twips or half-points as the boxes show them, in points.
std::string points_text(int units, int units_per_point);

std::string item_text(HWND dialog, int id);
// Enables or greys a control. A control that has the focus passes it on
// to the next one first, since a grey control takes no keys and the
// dialog would hear none (not even Escape).
void enable_item(HWND dialog, int id, bool enabled);

// The alignments by name, in their order, in a drop-down list.
inline constexpr const char* kAlignmentNames[] = {"Left", "Centered", "Right", "Justified"};
void fill_alignment_box(HWND dialog, int id, formats::Alignment chosen);
formats::Alignment alignment_in_box(HWND dialog, int id);

// The parameter a dialog was opened with, kept by its window (window data
// holds 32 bits, a pointer does not fit): kept at WM_INITDIALOG, forgotten
// at WM_DESTROY.
void keep_parameter(HWND dialog, LPARAM parameter);
void forget_parameter(HWND dialog);
void* kept_parameter(HWND dialog);
template <class T>
T* parameter_of(HWND dialog) {
    return static_cast<T*>(kept_parameter(dialog));
}
// The fonts the dialogs offer: the installed families and the Windows
// names the platform maps onto them (which documents name), sorted, each once.
std::vector<std::string> font_names();
void fill_font_box(HWND dialog, int id, const std::string& chosen);

}  // namespace winword
