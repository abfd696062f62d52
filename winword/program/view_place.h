// Where the document view stands in its document: the layout it shows,
// worked out again only when the document or the view's width changed
// (measured on a memory device context of its own), and the line at its
// top. The view scrolls by whole lines; its vertical scroll bar shows the
// top line among all the lines a view can start at.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>

#include "program/screen_text.h"
#include "view/document_layout.h"
#include "win16/win16.h"

namespace winword {

class ViewPlace {
public:
    // Between the window's edges and the text.
    static constexpr int kMargin = 8;

    explicit ViewPlace(HWND window);
    ~ViewPlace();
    ViewPlace(const ViewPlace&) = delete;
    ViewPlace& operator=(const ViewPlace&) = delete;

    // The layout of `document` at the window's width; a document other
    // than the one shown before starts at its top.
    const DocumentLayout& layout(const Document& document);
    // The height of the text area, in pixels.
    int height() const;
    std::size_t top() const { return top_; }

    // From the window's client coordinates to the layout's, and back.
    std::pair<int, int> to_layout(const Document& document, POINT client);
    POINT to_window(const Document& document, std::pair<int, int> point);

    // Makes `top` the top line, within the lines there are; the window is
    // painted anew and the scroll bar follows. False when nothing moved.
    bool scroll_to(const Document& document, std::size_t top);
    // Scrolls as little as it can to bring the line of `position` into sight.
    void show(const Document& document, std::size_t position);
    // The scroll bar's range and thumb, after the layout changed.
    void update_scroll_bar(const Document& document);

private:
    struct MemoryDc {
        HDC dc = CreateCompatibleDC(0);
        ~MemoryDc() { DeleteDC(dc); }
    };
    int origin(const Document& document);

    HWND window_;
    MemoryDc memory_;
    ScreenMeasurer measurer_{memory_.dc};
    std::unique_ptr<DocumentLayout> layout_;
    std::size_t revision_ = 0;
    int width_ = 0;
    const Document* shown_ = nullptr;
    std::size_t top_ = 0;
};

}  // namespace winword
