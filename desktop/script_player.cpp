#include "script_player.h"

#include <cstdio>

#include "drive_a.h"
#include "platform/input.h"
#include "platform/system.h"
#include "shown_texts.h"
#include "waiting.h"

namespace velm::desktop {

namespace {

using Kind = ScriptStep::Kind;
using plat::user::MouseButton;

// After each event the programs get a moment to take it, as after a
// person's hand; the screen settles for at most this long in `settle`.
constexpr DWORD kAfterEventMs = 20;
constexpr DWORD kLongestSettleMs = 30000;
// How often the awaiting steps look, and how long: a file another program
// writes may take minutes, a window or a text on the screen comes in
// seconds even on a loaded machine.
constexpr DWORD kAwaitPollMs = 100;
constexpr DWORD kLongestAwaitFileMs = 10 * 60 * 1000;
constexpr DWORD kLongestAwaitScreenMs = 60 * 1000;

constexpr KeyStroke kShift{0x10, 42};
constexpr KeyStroke kControl{0x11, 29};
constexpr KeyStroke kAlt{0x12, 56};

void post(const KeyStroke& key, bool down) {
    plat::user::post_key(key.virtual_key, key.scan_code, down, key.extended);
}

void press(const KeyStroke& key) {
    if (key.control) post(kControl, true);
    if (key.alt) post(kAlt, true);
    if (key.shift) post(kShift, true);
    post(key, true);
    post(key, false);
    if (key.shift) post(kShift, false);
    if (key.alt) post(kAlt, false);
    if (key.control) post(kControl, false);
}

void click(MouseButton button, POINT at) {
    plat::user::post_mouse_move(at);
    plat::user::post_mouse_button(button, true, at);
    plat::user::post_mouse_button(button, false, at);
}

void type(const std::string& text) {
    for (char character : text) {
        if (std::optional<KeyStroke> key = key_of_character(character)) press(*key);
        else plat::user::post_char(static_cast<BYTE>(character));
        // Each key is taken before the next, so none is lost to a full queue.
        if (!wait_for(kAfterEventMs)) return;
    }
}

// False when `came` did not answer true in time (or the system shuts down).
bool await(const std::function<bool()>& came, DWORD longest_ms, const std::function<bool()>& stopped) {
    for (DWORD waited = 0; waited < longest_ms; waited += kAwaitPollMs) {
        if (came() || (stopped && stopped())) return true;
        if (!wait_for(kAwaitPollMs, stopped)) return false;
    }
    return false;
}

bool file_exists(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::exists(file, ignored);
}

bool report(const ScriptStep& step, const std::string& problem) {
    std::fprintf(stderr, "velm: script line %d: %s\n", step.line, problem.c_str());
    return false;
}

// Plays one step; false when it failed.
bool play(const ScriptStep& step, const ScriptHost& host) {
    std::string problem;
    switch (step.kind) {
    case Kind::Move: plat::user::post_mouse_move(step.at); break;
    case Kind::Click: click(MouseButton::Left, step.at); break;
    case Kind::DoubleClick:
        click(MouseButton::Left, step.at);
        click(MouseButton::Left, step.at);
        break;
    case Kind::RightClick: click(MouseButton::Right, step.at); break;
    case Kind::Type: type(step.text); break;
    case Kind::Key: press(step.key); break;
    case Kind::Wait: wait_for(step.ms, host.stopped); return true;
    case Kind::Settle: settle_screen(step.ms, kLongestSettleMs); return true;
    case Kind::Screenshot:
        plat::system().scheduler().run_until_idle();
        return host.screenshot(step.text) || report(step, "the screenshot was not written");
    case Kind::Await:
        return await([&] { return file_exists(step.text); }, kLongestAwaitFileMs, host.stopped) ||
               report(step, "no file " + step.text + " came");
    case Kind::AwaitWindow:
        return await([&] { return window_shown(step.text); }, kLongestAwaitScreenMs, host.stopped) ||
               report(step, "no window '" + step.text + "' came");
    case Kind::AwaitText:
        return await([&] { return text_shown(step.text); }, kLongestAwaitScreenMs, host.stopped) ||
               report(step, "no window showed '" + step.text + "'");
    case Kind::InsertDisk:
        if (!insert_disk(host.root, step.text, problem)) return report(step, problem);
        std::printf("velm: a disk is in drive A: (%s)\n", disk_in_drive(host.root).c_str());
        return true;
    case Kind::EjectDisk:
        if (!eject_disk(host.root, problem)) return report(step, problem);
        std::printf("velm: drive A: is empty\n");
        return true;
    case Kind::Quit: return true;
    }
    wait_for(kAfterEventMs);
    return true;
}

}  // namespace

ScriptEnd play_script(const std::vector<ScriptStep>& steps, const ScriptHost& host) {
    for (const ScriptStep& step : steps) {
        if (plat::system().scheduler().shutting_down() || (host.stopped && host.stopped()))
            return ScriptEnd::Stopped;
        if (!play(step, host)) return ScriptEnd::Failed;
        if (step.kind == Kind::Quit) return ScriptEnd::Quit;
    }
    return ScriptEnd::Finished;
}

}  // namespace velm::desktop
