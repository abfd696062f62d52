#include "screen_snapshot.h"

#include <condition_variable>
#include <memory>
#include <mutex>

#include "platform/screen.h"
#include "platform/system.h"

namespace plat::display {

namespace {

struct Request {
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;
    std::optional<Frame> frame;
};

}  // namespace

std::optional<Frame> snapshot_if_changed(std::uint64_t generation, std::chrono::milliseconds timeout) {
    auto request = std::make_shared<Request>();
    system().scheduler().post_external([request, generation] {
        std::optional<Frame> frame;
        const std::uint64_t now = gdi::screen_generation();
        if (now != generation) {
            const gdi::ScreenMode mode = gdi::screen_mode();
            frame = Frame{mode.width, mode.height, gdi::screen_rgb(), now};
        }
        std::lock_guard lock(request->mutex);
        request->frame = std::move(frame);
        request->done = true;
        request->answered.notify_one();
    });
    std::unique_lock lock(request->mutex);
    if (!request->answered.wait_for(lock, timeout, [&] { return request->done; })) return std::nullopt;
    return std::move(request->frame);
}

}  // namespace plat::display
