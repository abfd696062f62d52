/*
 * Hands a picture of the screen and the pointer's shape to a thread outside the scheduler. That
 * thread posts a closure, which reads the screen inside the scheduler, and waits on a shared
 * request until the closure marks it done.
 */
#include "screen_snapshot.h"

#include <condition_variable>
#include <memory>
#include <mutex>

#include "platform/screen.h"
#include "platform/system.h"
#include "platform/window_system.h"
#include "win16/win16.h"

namespace plat::display {

namespace {

struct Request {
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;
    ScreenLook look;
};

PointerShape pointer_shape() {
    const user::CursorView view = user::cursor_view();
    if (!view.shown) return PointerShape::Hidden;
    struct Known {
        LPCSTR name;
        PointerShape shape;
    };
    const Known known[] = {
        {IDC_IBEAM, PointerShape::IBeam},       {IDC_WAIT, PointerShape::Wait},
        {IDC_CROSS, PointerShape::Cross},       {IDC_SIZE, PointerShape::Move},
        {IDC_SIZENWSE, PointerShape::SizeNWSE}, {IDC_SIZENESW, PointerShape::SizeNESW},
        {IDC_SIZEWE, PointerShape::SizeWE},     {IDC_SIZENS, PointerShape::SizeNS},
    };
    for (const Known& cursor : known)
        if (LoadCursor(0, cursor.name) == view.cursor) return cursor.shape;
    return PointerShape::Arrow;
}

}  // namespace

std::optional<ScreenLook> look_at_screen(std::uint64_t generation, std::chrono::milliseconds timeout) {
    // Shared by both sides: after a timeout the closure may still run, and it then writes into a
    // request that is still alive.
    auto request = std::make_shared<Request>();
    system().scheduler().post_external([request, generation] {
        ScreenLook look;
        const std::uint64_t now = gdi::screen_generation();
        // An unchanged screen costs no copy of the pixels.
        if (now != generation) {
            const gdi::ScreenMode mode = gdi::screen_mode();
            look.frame = Frame{mode.width, mode.height, gdi::screen_rgb(), now};
        }
        look.pointer = pointer_shape();
        // Locked only after the copying, so the lock is held briefly.
        std::lock_guard lock(request->mutex);
        request->look = std::move(look);
        request->done = true;
        request->answered.notify_one();
    });
    std::unique_lock lock(request->mutex);
    // The condition covers false wake-ups and an answer that came before the wait.
    if (!request->answered.wait_for(lock, timeout, [&] { return request->done; })) return std::nullopt;
    return std::move(request->look);
}

}  // namespace plat::display
