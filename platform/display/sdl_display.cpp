// The display in an SDL2 window: the screen scaled by whole pixels, host
// input passed to the window system, frames only when the screen changed.
#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <string>

#include "key_map.h"
#include "platform/display.h"
#include "platform/input.h"
#include "screen_snapshot.h"

namespace plat::display {

namespace {

using namespace std::chrono_literals;

// How long the display waits for host events between looks at the screen:
// short while the screen is changing, longer while it stands still.
constexpr int kBusyFrameMs = 16;
constexpr int kIdleFrameMs = 50;
// The event loop stands still during this wait, so a program that keeps the processor can delay
// host input by up to this long at each look.
constexpr auto kSnapshotTimeout = 200ms;

// Other buttons give no value, and the event handler drops them.
std::optional<user::MouseButton> platform_button(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return user::MouseButton::Left;
    case SDL_BUTTON_RIGHT: return user::MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return user::MouseButton::Middle;
    }
    return std::nullopt;
}

// A typed character that no key of the keyboard map gives (an accented
// letter of another layout, a composed character): the one Latin-1
// character of the host's UTF-8 text, which the platform's character set
// shares from 0xA0 on. Plain ASCII arrives as keys, so it is left out here.
std::optional<BYTE> latin_character(const char* text) {
    const auto first = static_cast<unsigned char>(text[0]);
    // The second byte is read only when the first is not the closing zero.
    const auto second = static_cast<unsigned char>(first ? text[1] : 0);
    // Lead bytes C2 and C3 cover U+0080 to U+00FF. The tests stop at the first that holds, so
    // text[2] is read only after a valid second byte.
    if ((first != 0xC2 && first != 0xC3) || (second & 0xC0) != 0x80 || text[2] != '\0') return std::nullopt;
    // For é the bytes are C3 A9: 0x03 shifted by 6 is 0xC0, and with 0x29 that makes 0xE9.
    const BYTE character = static_cast<BYTE>(((first & 0x1F) << 6) | (second & 0x3F));
    // C2 80 to C2 9F would give the control characters 0x80 to 0x9F, which are refused.
    return character >= 0xA0 ? std::optional<BYTE>(character) : std::nullopt;
}

SDL_SystemCursor host_cursor(PointerShape shape) {
    switch (shape) {
    case PointerShape::IBeam: return SDL_SYSTEM_CURSOR_IBEAM;
    case PointerShape::Wait: return SDL_SYSTEM_CURSOR_WAIT;
    case PointerShape::Cross: return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case PointerShape::Move: return SDL_SYSTEM_CURSOR_SIZEALL;
    case PointerShape::SizeNWSE: return SDL_SYSTEM_CURSOR_SIZENWSE;
    case PointerShape::SizeNESW: return SDL_SYSTEM_CURSOR_SIZENESW;
    case PointerShape::SizeWE: return SDL_SYSTEM_CURSOR_SIZEWE;
    case PointerShape::SizeNS: return SDL_SYSTEM_CURSOR_SIZENS;
    case PointerShape::Arrow:
    case PointerShape::Hidden: break;
    }
    return SDL_SYSTEM_CURSOR_ARROW;
}

struct CursorFree {
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
};
using SdlCursor = std::unique_ptr<SDL_Cursor, CursorFree>;
// Hidden has to stay the last shape, since its value sizes the cursor array: 9 + 1 = 10.
constexpr std::size_t kPointerShapes = static_cast<std::size_t>(PointerShape::Hidden) + 1;

// Owns the window, the renderer and the video subsystem that open started. run alternates between
// host events, which handle passes to the window system, and looks at the screen, which replace
// the texture's pixels. generation_ carries the last frame seen from one look to the next.
class SdlDisplay final : public Display {
public:
    SdlDisplay(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}
    ~SdlDisplay() override {
        // Done by hand because members are destroyed only after this body, when the video
        // subsystem has already been given up. The texture, renderer and window then go in the
        // reverse order of their making.
        for (SdlCursor& cursor : cursors_) cursor.reset();
        if (texture_) SDL_DestroyTexture(texture_);
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void run(const std::function<bool()>& keep_running, const std::function<void()>& close_requested) override {
        bool changing = true;
        while (keep_running()) {
            SDL_Event event;
            // Waits for one event, then the inner loop empties the queue, so a burst of mouse
            // moves costs one look at the screen and not one each.
            if (SDL_WaitEventTimeout(&event, changing ? kBusyFrameMs : kIdleFrameMs)) {
                handle(event, close_requested);
                while (SDL_PollEvent(&event)) handle(event, close_requested);
            }
            // A new frame makes the next wait 16 ms; no frame or no answer makes it 50 ms.
            changing = show_frame_if_changed();
        }
    }

private:
    void handle(const SDL_Event& event, const std::function<void()>& close_requested) {
        switch (event.type) {
        // Only tells the owner; the loop itself ends when keep_running says so.
        case SDL_QUIT: close_requested(); break;
        case SDL_MOUSEMOTION: user::post_mouse_move(on_screen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (auto button = platform_button(event.button.button))
                user::post_mouse_button(*button, event.type == SDL_MOUSEBUTTONDOWN,
                                        on_screen(event.button.x, event.button.y));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Repeats of a held key arrive as further SDL_KEYDOWN events and are passed on as
            // such.
            PlatformKey key = platform_key(event.key.keysym.scancode);
            if (key.virtual_key != 0)
                user::post_key(key.virtual_key, key.scan_code, event.type == SDL_KEYDOWN, key.extended);
            break;
        }
        case SDL_TEXTINPUT:
            if (std::optional<BYTE> character = latin_character(event.text.text)) user::post_char(*character);
            break;
        case SDL_WINDOWEVENT:
            // The last texture is drawn again, without asking for a new frame.
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) redraw();
            break;
        }
    }

    // A window fitted by hand has bars beside the screen; a pointer over
    // them stays on the screen's edge.
    POINT on_screen(int x, int y) const {
        // SDL already reports positions in the renderer's logical size, so only the bars need
        // care: at width 640, -12 becomes 0 and 700 becomes 639. Before the first frame the width
        // is 0, and max keeps the upper bound from falling below the lower one, which clamp does
        // not allow.
        return POINT{std::clamp(x, 0, std::max(width_ - 1, 0)), std::clamp(y, 0, std::max(height_ - 1, 0))};
    }

    bool show_frame_if_changed() {
        std::optional<ScreenLook> look = look_at_screen(generation_, kSnapshotTimeout);
        if (!look) return false;
        // The pointer can change while the screen stands still, so it is shown before the frame is
        // looked for.
        show_pointer(look->pointer);
        if (!look->frame) return false;
        const Frame& frame = *look->frame;
        generation_ = frame.generation;
        // The texture has a fixed size, so a new screen mode needs a new one.
        if (!texture_ || frame.width != width_ || frame.height != height_) {
            if (texture_) SDL_DestroyTexture(texture_);
            width_ = frame.width;
            height_ = frame.height;
            texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width_, height_);
            SDL_RenderSetLogicalSize(renderer_, width_, height_);
        }
        // The row length is in bytes, four to a pixel: 2560 for a width of 640.
        if (texture_) SDL_UpdateTexture(texture_, nullptr, frame.pixels.data(), width_ * 4);
        redraw();
        return true;
    }

    void show_pointer(PointerShape shape) {
        if (shape == pointer_) return;
        pointer_ = shape;
        SDL_ShowCursor(shape == PointerShape::Hidden ? SDL_DISABLE : SDL_ENABLE);
        if (shape == PointerShape::Hidden) return;
        SdlCursor& cursor = cursors_[static_cast<std::size_t>(shape)];
        // Each cursor is made when first needed and kept for later changes back to it.
        if (!cursor) cursor.reset(SDL_CreateSystemCursor(host_cursor(shape)));
        if (cursor) SDL_SetCursor(cursor.get());
    }

    void redraw() {
        // Clearing to black also paints the bars beside the picture.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        if (texture_) SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
    }

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    // All bits set, so that the first look finds a different generation and brings a frame.
    std::uint64_t generation_ = ~std::uint64_t{0};
    PointerShape pointer_ = PointerShape::Arrow;
    std::array<SdlCursor, kPointerShapes> cursors_;
};

}  // namespace

// Starts SDL's video, picks a first size and makes the window and renderer. Each failure undoes
// the steps before it, leaves a message in error and returns null; on success the SdlDisplay takes
// over all of them.
std::unique_ptr<Display> Display::open(const DisplayOptions& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Drivers that draw nowhere are no display to show a window on.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        error = "only the video driver '" + driver + "' is there";
        // Balances the SDL_InitSubSystem above, which SDL counts.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Has to be set before a texture is made, which takes its scaling from this hint; nearest
    // keeps the pixels sharp.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // The screen's size is known once the platform has booted; start with
    // it scaled, and let a window fitted by hand be resized.
    std::optional<ScreenLook> first = look_at_screen(~std::uint64_t{0}, 2s);
    // Without a frame in time the window starts at 640 by 480, and the first frame later sets the
    // true logical size.
    const bool known = first && first->frame;
    const int width = known ? first->frame->width : 640;
    const int height = known ? first->frame->height : 480;
    // A scale of 2 opens a 640 by 480 screen at 1280 by 960. A scale of 0 opens it at its own size
    // and lets it be resized.
    const int scale = options.scale > 0 ? options.scale : 1;
    Uint32 flags = SDL_WINDOW_SHOWN | (options.scale == 0 ? SDL_WINDOW_RESIZABLE : 0);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width * scale, height * scale, flags);
    if (window == nullptr) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer == nullptr) {
        error = SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // A resizable window may scale by fractions to fill its space; a fixed scale stays with whole
    // pixels.
    if (options.scale > 0) SDL_RenderSetIntegerScale(renderer, SDL_TRUE);
    SDL_RenderSetLogicalSize(renderer, width, height);
    return std::make_unique<SdlDisplay>(window, renderer);
}

// Ends every SDL subsystem, so displays must be destroyed before, as their destructor still calls
// SDL.
void shut_down() { SDL_Quit(); }

}  // namespace plat::display
