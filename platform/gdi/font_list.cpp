// EnumFonts and EnumFontFamilies: the installed families from fontconfig
// and the Windows names that map to them.
#include <algorithm>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

#include "platform/fonts.h"
#include "text_painter.h"

using namespace plat;
using namespace plat::gdi;

namespace {

// Character height of the sample each family is reported at.
constexpr int kSampleHeight = -16;

// Windows names every installation answers to.
constexpr const char* kWindowsNames[] = {"Arial", "Courier", "Courier New", "MS Sans Serif",
                                         "MS Serif", "System", "Times New Roman"};

// Merges the fixed Windows names with the installed families. Names too long for lfFaceName are
// left out, since sample_font would cut them to a different name. Sorting and removing duplicates
// both ignore case, which unique relies on to find equal names side by side.
std::vector<std::string> family_names() {
    std::vector<std::string> names(std::begin(kWindowsNames), std::end(kWindowsNames));
    for (std::string& family : installed_families())
        if (family.size() < LF_FACESIZE) names.push_back(std::move(family));
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) < 0; });
    names.erase(std::unique(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }),
                names.end());
    return names;
}

LOGFONT sample_font(const std::string& face, int weight, bool italic) {
    LOGFONT font{};
    font.lfHeight = kSampleHeight;
    font.lfWeight = weight;
    font.lfItalic = italic ? 1 : 0;
    font.lfCharSet = ANSI_CHARSET;
    // The struct starts zeroed and at most LF_FACESIZE - 1 characters are copied, so the name
    // stays terminated.
    std::strncpy(font.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    return font;
}

// Calls back once; false when the callback asked to stop.
bool report(const LOGFONT& font, FONTENUMPROC callback, LPARAM data, int& answer) {
    const std::shared_ptr<SizedFont> sized = realize_font(font);
    // A font that can't be realised is skipped: the enumeration goes on and answer keeps its
    // earlier value.
    if (sized == nullptr) return true;
    NEWTEXTMETRIC metrics{};
    fill_text_metrics(font, *sized, metrics);
    metrics.ntmSizeEM = static_cast<UINT>(sized->metrics.pixel_size);
    metrics.ntmCellHeight = static_cast<UINT>(metrics.tmHeight);
    metrics.ntmAvgWidth = static_cast<UINT>(metrics.tmAveCharWidth);
    LOGFONT reported = font;
    reported.lfHeight = metrics.tmHeight;
    reported.lfWidth = metrics.tmAveCharWidth;
    // The low bits are set afresh because the pitch flag in a text metric has the opposite sense:
    // TMPF_FIXED_PITCH set there means variable pitch.
    reported.lfPitchAndFamily = static_cast<BYTE>((metrics.tmPitchAndFamily & 0xF0) | (sized->metrics.fixed_pitch ? FIXED_PITCH : VARIABLE_PITCH));
    answer = callback(&reported, &metrics, TRUETYPE_FONTTYPE, data);
    return answer != 0;
}

// Returns the callback's last answer, 1 when it was never called, or 0 for a bad device context or
// a null callback. Without a face name it reports each family once, at normal weight.
int enumerate(HDC handle, LPCSTR face_name, FONTENUMPROC callback, LPARAM data) {
    if (find_dc(handle) == nullptr || callback == nullptr) return 0;
    int answer = 1;
    if (face_name == nullptr || *face_name == '\0') {
        for (const std::string& family : family_names())
            if (!report(sample_font(family, FW_NORMAL, false), callback, data, answer)) break;
        return answer;
    }
    // The styles of one family: those installed for the family it maps to.
    const LOGFONT probe = sample_font(face_name, FW_NORMAL, false);
    const std::shared_ptr<SizedFont> sized = realize_font(probe);
    if (sized == nullptr) return answer;
    // Fontconfig answers with a substitute for a family it lacks, so a different family name means
    // that the one asked for isn't installed. Aliases are exempt, as they are meant to resolve to
    // another family; their styles are still reported under the alias.
    if (!is_known_alias(face_name) && strcasecmp(sized->family.c_str(), face_name) != 0) return answer;
    for (auto [weight, italic] : installed_styles(sized->family))
        if (!report(sample_font(face_name, weight, italic), callback, data, answer)) break;
    return answer;
}

}  // namespace

int EnumFonts(HDC dc, LPCSTR face_name, FONTENUMPROC callback, LPARAM data) {
    return enumerate(dc, face_name, callback, data);
}

int EnumFontFamilies(HDC dc, LPCSTR family, FONTENUMPROC callback, LPARAM data) {
    return enumerate(dc, family, callback, data);
}

std::vector<std::string> plat::gdi::installed_font_families() { return installed_families(); }
