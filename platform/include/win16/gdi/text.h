// Fonts and text.
#pragma once

#include "win16/types.h"

// Describes fonts, measures text and draws it. A LOGFONT states the font wanted,
// CreateFontIndirect or CreateFont turns the request into an HFONT, and once that is selected into
// a device context the metric and extent calls report on the font in use there. Alignment and
// extra character spacing are state of the context, so they affect later output until changed.
// Enumeration hands a LOGFONT and metrics to a callback for each font it lists. The size here
// includes the closing null, so a face name has at most 31 characters.
constexpr int LF_FACESIZE = 32;

struct LOGFONT {
    // A negative height asks for a character height, a positive one for a cell height that
    // includes internal leading, and 0 for a default. 12 points at 96 pixels per inch is -16.
    int lfHeight;
    int lfWidth;
    // In tenths of a degree: 900 is a quarter turn.
    int lfEscapement;
    int lfOrientation;
    int lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    // Pitch in the low bits or-ed with a family in the high four: FF_SWISS | VARIABLE_PITCH is
    // 0x22.
    BYTE lfPitchAndFamily;
    char lfFaceName[LF_FACESIZE];
};
using LPLOGFONT = LOGFONT*;

struct TEXTMETRIC {
    int tmHeight;
    // Ascent and descent add up to tmHeight.
    int tmAscent;
    int tmDescent;
    int tmInternalLeading;
    // Not part of tmHeight, so line spacing is the sum of both: 16 + 1 = 17.
    int tmExternalLeading;
    int tmAveCharWidth;
    int tmMaxCharWidth;
    int tmWeight;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    // The low bits are TMPF_ flags and not the pitch values of LOGFONT: bit 0 means fixed pitch
    // there but variable pitch here.
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
    int tmOverhang;
    int tmDigitizedAspectX;
    int tmDigitizedAspectY;
};
using LPTEXTMETRIC = TEXTMETRIC*;

// What EnumFontFamilies passes: the text metrics and a few outline figures.
struct NEWTEXTMETRIC : TEXTMETRIC {
    // FONTENUMPROC passes the base type, so a callback must cast the pointer to reach these
    // fields.
    DWORD ntmFlags;
    UINT ntmSizeEM;
    UINT ntmCellHeight;
    UINT ntmAvgWidth;
};

constexpr int FW_DONTCARE = 0;
constexpr int FW_THIN = 100;
constexpr int FW_EXTRALIGHT = 200;
constexpr int FW_LIGHT = 300;
constexpr int FW_NORMAL = 400;
constexpr int FW_REGULAR = 400;
constexpr int FW_MEDIUM = 500;
constexpr int FW_SEMIBOLD = 600;
constexpr int FW_BOLD = 700;
constexpr int FW_EXTRABOLD = 800;
constexpr int FW_HEAVY = 900;

constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE DEFAULT_CHARSET = 1;
constexpr BYTE SYMBOL_CHARSET = 2;
constexpr BYTE OEM_CHARSET = 255;

constexpr BYTE OUT_DEFAULT_PRECIS = 0;
constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
constexpr BYTE DEFAULT_QUALITY = 0;
constexpr BYTE DRAFT_QUALITY = 1;
constexpr BYTE PROOF_QUALITY = 2;

constexpr BYTE DEFAULT_PITCH = 0;
constexpr BYTE FIXED_PITCH = 1;
constexpr BYTE VARIABLE_PITCH = 2;
constexpr BYTE FF_DONTCARE = 0x00;
constexpr BYTE FF_ROMAN = 0x10;
constexpr BYTE FF_SWISS = 0x20;
constexpr BYTE FF_MODERN = 0x30;
constexpr BYTE FF_SCRIPT = 0x40;
constexpr BYTE FF_DECORATIVE = 0x50;

// tmPitchAndFamily bits (TMPF_FIXED_PITCH set means a variable pitch font)
constexpr BYTE TMPF_FIXED_PITCH = 0x01;
constexpr BYTE TMPF_VECTOR = 0x02;
constexpr BYTE TMPF_TRUETYPE = 0x04;
constexpr BYTE TMPF_DEVICE = 0x08;

// Font types passed to enumeration callbacks
constexpr int RASTER_FONTTYPE = 0x0001;
constexpr int DEVICE_FONTTYPE = 0x0002;
constexpr int TRUETYPE_FONTTYPE = 0x0004;

// Text alignment
constexpr UINT TA_NOUPDATECP = 0;
constexpr UINT TA_UPDATECP = 1;
constexpr UINT TA_LEFT = 0;
constexpr UINT TA_RIGHT = 2;
// Contains the TA_RIGHT bit, so mask before comparing: (align & TA_CENTER) == TA_RIGHT.
// TA_BASELINE contains TA_BOTTOM in the same way.
constexpr UINT TA_CENTER = 6;
constexpr UINT TA_TOP = 0;
constexpr UINT TA_BOTTOM = 8;
constexpr UINT TA_BASELINE = 24;

// ExtTextOut options
constexpr UINT ETO_GRAYED = 0x0001;
constexpr UINT ETO_OPAQUE = 0x0002;
constexpr UINT ETO_CLIPPED = 0x0004;

// DrawText formats
constexpr UINT DT_TOP = 0x0000;
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
// Vertical centring and DT_BOTTOM take effect only together with DT_SINGLELINE.
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_EXPANDTABS = 0x0040;
constexpr UINT DT_TABSTOP = 0x0080;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_EXTERNALLEADING = 0x0200;
// Measures without drawing and writes the size into the rectangle, which is why DrawText takes it
// non-const.
constexpr UINT DT_CALCRECT = 0x0400;
constexpr UINT DT_NOPREFIX = 0x0800;
constexpr UINT DT_INTERNAL = 0x1000;

using FONTENUMPROC = int (*)(const LOGFONT* font, const TEXTMETRIC* metrics, int font_type, LPARAM data);

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                 BYTE underline, BYTE strike_out, BYTE char_set, BYTE out_precision,
                 BYTE clip_precision, BYTE quality, BYTE pitch_and_family, LPCSTR face_name);
// Takes the same 14 values as CreateFont, in the same order, as one record.
HFONT CreateFontIndirect(const LOGFONT* font);

BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics);
// The width of the text in the low word and the height in the high word.
DWORD GetTextExtent(HDC dc, LPCSTR text, int count);
BOOL GetTextExtentPoint(HDC dc, LPCSTR text, int count, SIZE* size);
int GetTextFace(HDC dc, int size, LPSTR face_name);
// Needs room for last - first + 1 widths: 'A' to 'Z' takes 26.
BOOL GetCharWidth(HDC dc, UINT first, UINT last, int* widths);
UINT SetTextAlign(HDC dc, UINT align);
UINT GetTextAlign(HDC dc);
int SetTextCharacterExtra(HDC dc, int extra);
int GetTextCharacterExtra(HDC dc);

BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int count);
BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count,
                const int* spacing);
int DrawText(HDC dc, LPCSTR text, int count, RECT* rect, UINT format);

// The callback answers 0 to stop; the last answer is returned.
int EnumFonts(HDC dc, LPCSTR face_name, FONTENUMPROC callback, LPARAM data);
int EnumFontFamilies(HDC dc, LPCSTR family, FONTENUMPROC callback, LPARAM data);
