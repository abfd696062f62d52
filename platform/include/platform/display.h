// The front end that shows the platform's screen in a window of the host's
// display and feeds the host's mouse and keyboard into the window system.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/sound.h"

namespace plat::display {

struct DisplayOptions {
    std::string title = "VELM";
    int scale = 1;  // 1, 2, ...: enlarged by whole pixels; 0 = fit the window
};

class Display {
public:
    // Opens a window; null, with the reason in `error`, where there is no
    // display to open it on.
    static std::unique_ptr<Display> open(const DisplayOptions& options, std::string& error);
    virtual ~Display() = default;

    // Shows frames and passes input on until `keep_running` answers false.
    // Closing the window calls `close_requested`, and the window stays
    // until its owner agrees to end. Runs on the thread that opened the
    // display, which must not be a task; sleeps while nothing changes.
    virtual void run(const std::function<bool()>& keep_running, const std::function<void()>& close_requested) = 0;
};

// Frees what the host's media library keeps once the display and the
// speaker are closed; called once, at the end of the program.
void shut_down();

}  // namespace plat::display

namespace plat::display {

// The host's audio device as the platform's sound output: while it lives,
// sounds started by sndPlaySound and every beep are heard. Open and close
// it on a task (the desktop's own); without one the platform is silent.
class Speaker : public sound::Output {
public:
    // Null, with the reason in `error`, where there is no audio device.
    static std::unique_ptr<Speaker> open(std::string& error);
};

}  // namespace plat::display
