// Device contexts: where drawing goes (the screen or a bitmap), what is
// selected, the modes, origins and the clip, and SaveDC's stack of states.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "objects.h"
#include "region.h"

namespace plat::gdi {

enum class DcKind {
    Window,       // open_screen_dc: a part of the screen, clipped to what is visible
    Display,      // CreateDC("DISPLAY"): the whole screen
    Information,  // CreateIC: answers questions, draws nothing
    Memory,       // CreateCompatibleDC: draws on the selected bitmap
};

struct DcState {
    HPEN pen = 0;
    HBRUSH brush = 0;
    HFONT font = 0;
    HBITMAP bitmap = 0;
    HPALETTE palette = 0;
    COLORREF text_color = 0x000000;
    COLORREF bk_color = 0xFFFFFF;
    int bk_mode = OPAQUE;
    int rop2 = R2_COPYPEN;
    int stretch_mode = BLACKONWHITE;
    int map_mode = MM_TEXT;
    UINT text_align = TA_LEFT | TA_TOP;
    int char_extra = 0;
    POINT viewport_org{0, 0};
    POINT window_org{0, 0};
    POINT brush_org{0, 0};
    POINT position{0, 0};
    // The clip region in device units; empty optional = no clip region.
    std::optional<Region> clip;
};

class DeviceContext : public Object {
public:
    DeviceContext(DcKind kind, HWND window, POINT origin, std::vector<RECT> visible);
    ~DeviceContext() override;

    DcKind kind() const { return kind_; }
    HWND window() const { return window_; }
    DcState& state() { return state_; }
    const DcState& state() const { return state_; }
    std::vector<DcState>& saved() { return saved_; }

    void set_area(POINT origin, std::vector<RECT> visible);
    POINT origin() const { return kind_ == DcKind::Memory ? POINT{0, 0} : origin_; }

    // The pixels drawing lands on; null for an information context.
    Surface* target();
    // The rectangles (in target coordinates) drawing may touch.
    const std::vector<RECT>& clip();
    void invalidate_clip() { clip_valid_ = false; }
    bool visible_at(int x, int y);  // target coordinates

    POINT to_device(int x, int y) const;
    POINT to_target(int x, int y) const;
    RECT to_target(const RECT& logical) const;
    POINT target_to_logical(int x, int y) const;

    // Notes that the target's pixels changed.
    void touched();

private:
    DcKind kind_;
    HWND window_;
    POINT origin_;
    std::vector<RECT> visible_;  // screen coordinates
    DcState state_;
    std::vector<DcState> saved_;
    std::vector<RECT> clip_cache_;
    bool clip_valid_ = false;
    std::uint64_t clip_epoch_ = 0;
};

// Coordinates are kept within this distance of the origin, so that no sum
// of a coordinate and an extent can overflow.
inline constexpr long long kCoordinateLimit = 1LL << 28;
int clamp_coordinate(long long value);

DeviceContext* find_dc(HDC dc);
// Makes a context with the default objects selected; 0 when out of handles.
HDC create_dc(DcKind kind, HWND window, POINT origin, std::vector<RECT> visible);

// Counting of selections of the objects a state holds.
void retain_state(const DcState& state, HDC owner);
void release_state(const DcState& state);

// Depth of what a context draws on (the screen's for an information context).
int target_depth(DeviceContext& dc);

}  // namespace plat::gdi
