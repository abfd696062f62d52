/*
 * Turns a bitmap resource into a bitmap in the screen's format, then copies it into a window
 * centred on a placeholder control. Load has to succeed first: without a bitmap DrawCentredIn
 * returns at once.
 */
#include "picture.h"

#include <cstring>

#include "picture_fit.h"

CPicture::~CPicture() {
    if (m_hBitmap != 0) DeleteObject(m_hBitmap);
}

BOOL CPicture::Load(HINSTANCE instance, WORD id) {
    HRSRC found = FindResource(instance, MAKEINTRESOURCE(id), RT_BITMAP);
    if (found == 0) return FALSE;
    const DWORD size = SizeofResource(instance, found);
    HGLOBAL loaded = LoadResource(instance, found);
    const auto* bytes = static_cast<const BYTE*>(LockResource(loaded));
    BITMAPINFOHEADER header{};
    BOOL made = FALSE;
    if (bytes != nullptr && size >= sizeof header) {
        std::memcpy(&header, bytes, sizeof header);
        // A picture whose rows do not all fit in the resource is refused.
        if (const DWORD bits_at = PictureBitsOffset(header, size); bits_at != 0) {
            HDC screen = GetDC(0);
            m_hBitmap = CreateDIBitmap(screen, &header, CBM_INIT, bytes + bits_at,
                                       reinterpret_cast<const BITMAPINFO*>(bytes), DIB_RGB_COLORS);
            ReleaseDC(0, screen);
            m_nWidth = header.biWidth;
            // A negative height marks rows stored from the top down; -64 is kept as 64.
            m_nHeight = header.biHeight < 0 ? -header.biHeight : header.biHeight;
            made = m_hBitmap != 0;
        }
    }
    FreeResource(loaded);
    return made;
}

void CPicture::DrawCentredIn(HWND window, HWND placeholder, HDC dc) const {
    if (m_hBitmap == 0 || placeholder == 0) return;
    RECT place{};
    GetWindowRect(placeholder, &place);
    POINT top_left{place.left, place.top}, bottom_right{place.right, place.bottom};
    // GetWindowRect answers in screen coordinates, but the drawing needs those of the window's
    // client area.
    ScreenToClient(window, &top_left);
    ScreenToClient(window, &bottom_right);
    // Half the spare room goes on each side: a placeholder from 10 to 110 and a picture 60 wide
    // give (100 - 60) / 2 + 10 = 30.
    const int x = (bottom_right.x - top_left.x - m_nWidth) / 2 + top_left.x;
    const int y = (bottom_right.y - top_left.y - m_nHeight) / 2 + top_left.y;
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(memory, m_hBitmap);
    BitBlt(dc, x, y, m_nWidth, m_nHeight, memory, 0, 0, SRCCOPY);
    // The bitmap must leave the context before that is deleted, so that it can be selected again
    // or deleted later.
    SelectObject(memory, previous);
    DeleteDC(memory);
}
