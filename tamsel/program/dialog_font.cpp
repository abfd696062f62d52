/*
 * Copies a font's description, changes some fields and owns the font made from it.
 */
#include "dialog_font.h"

BOOL CDialogFont::CreateFrom(HWND control, int weight, bool italic, const char* face, int grow) {
    // WM_GETFONT answers 0 for a control using the system font, which then gives FALSE.
    return CreateFromFont(static_cast<HFONT>(SendMessage(control, WM_GETFONT, 0, 0)), weight, italic, face, grow);
}

BOOL CDialogFont::CreateFromFont(HFONT base, int weight, bool italic, const char* face, int grow) {
    LOGFONT look{};
    if (base == 0 || GetObject(base, sizeof look, &look) == 0) return FALSE;
    look.lfWeight = weight;
    look.lfItalic = italic ? 1 : 0;
    lstrcpyn(look.lfFaceName, face, LF_FACESIZE);
    // Larger in magnitude: a character height (negative) grows downwards.
    look.lfHeight += look.lfHeight < 0 ? -grow : grow;
    // The old font goes only after the base was read, so a bad base leaves it in place.
    Release();
    m_hFont = CreateFontIndirect(&look);
    return m_hFont != 0;
}

void CDialogFont::Release() {
    if (m_hFont != 0) DeleteObject(m_hFont);
    m_hFont = 0;
}
