// What the display reports about itself, the system metrics of a VGA
// display, and the system colours.
#include "device_context.h"
#include "gdi_state.h"

using namespace plat;
using namespace plat::gdi;

namespace {

constexpr int kDriverVersion = 0x030A;
constexpr int kPixelsPerInch = 96;
constexpr double kMillimetresPerInch = 25.4;
constexpr int kAspect = 36;
// The diagonal of a 36 by 36 pixel step: 36 times the square root of 2 is 50.9, rounded to 51.
// Change it together with kAspect.
constexpr int kAspectDiagonal = 51;
constexpr int kPaletteColorResolution = 18;  // 6 bits a gun
constexpr int kTrueColorResolution = 24;

constexpr int kBorder = 1;
constexpr int kFrame = 4;
constexpr int kDialogFrame = 4;
constexpr int kCaption = 20;
constexpr int kMenu = 18;
constexpr int kScrollBar = 17;
constexpr int kIcon = 32;
constexpr int kCursor = 32;
constexpr int kCaptionButton = 18;
constexpr int kMinimumWidth = 100;
constexpr int kDoubleClickArea = 4;
constexpr int kIconSpacing = 64;

// RC_PALETTE is set at 8 bits only, the same test that SIZEPALETTE, NUMRESERVED and COLORRES use
// in GetDeviceCaps, so a caller sees one consistent answer about palette support.
int raster_caps(int depth) {
    int caps = RC_BITBLT | RC_BITMAP64 | RC_GDI20_OUTPUT | RC_DI_BITMAP | RC_DIBTODEV | RC_BIGFONT | RC_STRETCHBLT |
               RC_STRETCHDIB;
    if (depth == 8) caps |= RC_PALETTE;
    return caps;
}

// At 8 bits this counts the static colours, not the 256 values a pixel can hold. Depths without a
// case give -1, so callers must test for it before doing arithmetic on the result.
int color_count(int depth) {
    switch (depth) {
    case 1: return 2;
    case 4: return 16;
    case 8: return kStaticColorCount;
    default: return -1;
    }
}

}  // namespace

// The handle is only checked for being a device context. The answers describe the screen, so a
// memory context holding a monochrome bitmap still reports the screen's depth and size.
int GetDeviceCaps(HDC handle, int index) {
    if (find_dc(handle) == nullptr) return 0;
    const Surface& screen = gdi::state().screen;
    const int depth = screen.depth;
    switch (index) {
    case DRIVERVERSION: return kDriverVersion;
    case TECHNOLOGY: return DT_RASDISPLAY;
    // Adding 0.5 before the cast rounds to the nearest millimetre: 640 pixels give 640 * 25.4 / 96
    // = 169.33, hence 169.
    case HORZSIZE: return static_cast<int>(screen.width * kMillimetresPerInch / kPixelsPerInch + 0.5);
    case VERTSIZE: return static_cast<int>(screen.height * kMillimetresPerInch / kPixelsPerInch + 0.5);
    case HORZRES: return screen.width;
    case VERTRES: return screen.height;
    case BITSPIXEL: return depth;
    case PLANES: return 1;
    case NUMBRUSHES: return -1;
    // Five pens for each colour, so 16 colours give 80. Depth 24 is answered first because
    // color_count returns -1 there and the product would be -5.
    case NUMPENS: return depth == 24 ? -1 : color_count(depth) * 5;
    case NUMMARKERS: return 0;
    case NUMFONTS: return 0;
    case NUMCOLORS: return color_count(depth);
    case PDEVICESIZE: return 0;
    case CURVECAPS: return 0;
    case LINECAPS: return 0;
    case POLYGONALCAPS: return 0;
    case TEXTCAPS: return TC_OP_CHARACTER | TC_CP_STROKE | TC_UA_ABLE | TC_SO_ABLE;
    case CLIPCAPS: return CP_RECTANGLE;
    case RASTERCAPS: return raster_caps(depth);
    case ASPECTX: return kAspect;
    case ASPECTY: return kAspect;
    case ASPECTXY: return kAspectDiagonal;
    case LOGPIXELSX:
    case LOGPIXELSY: return kPixelsPerInch;
    case SIZEPALETTE: return depth == 8 ? kSystemPaletteSize : 0;
    case NUMRESERVED: return depth == 8 ? kStaticColorCount : 0;
    case COLORRES: return depth == 8 ? kPaletteColorResolution : (depth == 24 ? kTrueColorResolution : 0);
    default: return 0;
    }
}

int GetSystemMetrics(int index) {
    const Surface& screen = gdi::state().screen;
    switch (index) {
    case SM_CXSCREEN: return screen.width;
    case SM_CYSCREEN: return screen.height;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL: return kScrollBar;
    case SM_CYCAPTION: return kCaption;
    case SM_CXBORDER:
    case SM_CYBORDER: return kBorder;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return kDialogFrame;
    case SM_CXICON:
    case SM_CYICON: return kIcon;
    case SM_CXCURSOR:
    case SM_CYCURSOR: return kCursor;
    case SM_CYMENU: return kMenu;
    case SM_CXFULLSCREEN: return screen.width;
    // The height left below a caption: 480 lines leave 460.
    case SM_CYFULLSCREEN: return screen.height - kCaption;
    case SM_MOUSEPRESENT: return 1;
    case SM_CXMIN:
    case SM_CXMINTRACK: return kMinimumWidth;
    case SM_CYMIN:
    // Room for a caption and the frame above and below it: 20 + 2 * 4 = 28.
    case SM_CYMINTRACK: return kCaption + 2 * kFrame;
    case SM_CXSIZE:
    case SM_CYSIZE: return kCaptionButton;
    case SM_CXFRAME:
    case SM_CYFRAME: return kFrame;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return kDoubleClickArea;
    case SM_CXICONSPACING:
    case SM_CYICONSPACING: return kIconSpacing;
    default: return 0;  // SM_SWAPBUTTON, SM_DEBUG, SM_PENWINDOWS, ... are off
    }
}

// An index out of range gives 0, which is also the value of black, so the result alone does not
// reveal a bad index.
COLORREF GetSysColor(int index) {
    if (index < 0 || index >= kSysColorCount) return 0;
    return gdi::state().sys_colors[static_cast<std::size_t>(index)];
}

// An index out of range is skipped and the rest still apply; for a repeated index the last colour
// wins. The mask drops the top byte, which solid_pixel would read as a palette flag: 0x02C0C0C0 is
// stored as 0xC0C0C0.
void SetSysColors(int count, const int* indexes, const COLORREF* colors) {
    if (indexes == nullptr || colors == nullptr) return;
    for (int i = 0; i < count; ++i)
        if (indexes[i] >= 0 && indexes[i] < kSysColorCount)
            gdi::state().sys_colors[static_cast<std::size_t>(indexes[i])] = colors[i] & 0xFFFFFF;
}
