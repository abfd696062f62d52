// Text of a document on the screen: a font per character format, made
// once and kept, and the measurer the document layout uses with them.
#pragma once

#include "view/document_layout.h"
#include "win16/win16.h"

namespace winword {

// Screen pixels per inch, as the layout assumes.
inline constexpr int kScreenDpi = 96;

// The screen font of a format (never to be deleted by the caller).
HFONT screen_font(const CharacterFormat& format);

class ScreenMeasurer : public TextMeasurer {
public:
    explicit ScreenMeasurer(HDC dc);
    ~ScreenMeasurer() override;
    ScreenMeasurer(const ScreenMeasurer&) = delete;
    ScreenMeasurer& operator=(const ScreenMeasurer&) = delete;

    FontMetrics metrics(const CharacterFormat& format) override;
    int width(const CharacterFormat& format, std::string_view text) override;
    double units_per_twip() const override { return kScreenDpi / 1440.0; }
    // Selects the format's font into the device context.
    void select(const CharacterFormat& format);

private:
    HDC dc_;
    HGDIOBJ original_;
};

}  // namespace winword
