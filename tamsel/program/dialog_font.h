// A font made from a dialog font with some of its looks changed, deleted
// with its owner.
#pragma once

#include "win16/win16.h"

class CDialogFont {
public:
    CDialogFont() = default;
    ~CDialogFont() { Release(); }
    CDialogFont(const CDialogFont&) = delete;
    CDialogFont& operator=(const CDialogFont&) = delete;

    // From the font of `control`: the weight, italic and face given, the
    // height `grow` larger in magnitude (negative shrinks). FALSE when the
    // control has no font or the new one cannot be made.
    BOOL CreateFrom(HWND control, int weight, bool italic, const char* face, int grow);
    // The same from a font.
    BOOL CreateFromFont(HFONT base, int weight, bool italic, const char* face, int grow);
    HFONT Handle() const { return m_hFont; }

private:
    void Release();
    HFONT m_hFont = 0;
};
