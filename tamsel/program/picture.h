// A bitmap of the program's resources, drawn centred in the rectangle of a
// placeholder control; deleted with its owner.
#pragma once

#include "win16/win16.h"

class CPicture {
public:
    CPicture() = default;
    ~CPicture();
    CPicture(const CPicture&) = delete;
    CPicture& operator=(const CPicture&) = delete;

    // FALSE when the resource is missing or no bitmap.
    BOOL Load(HINSTANCE instance, WORD id);
    // Draws into `dc` of `window`, centred in `placeholder`'s rectangle.
    void DrawCentredIn(HWND window, HWND placeholder, HDC dc) const;

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }

private:
    HBITMAP m_hBitmap = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
};
