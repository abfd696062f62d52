// Playing a script's steps into the running desktop.
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "script.h"

namespace velm::desktop {

struct ScriptHost {
    std::filesystem::path root;
    // Writes a screenshot; false when it could not be written.
    std::function<bool(const std::filesystem::path&)> screenshot;
    // True once the desktop is asked to stop; the script ends then.
    std::function<bool()> stopped;
};

enum class ScriptEnd { Finished, Quit, Failed, Stopped };

// Plays `steps` on the desktop's task, reporting each failed step on
// stderr with its line. A failed screenshot or disk step ends the script.
ScriptEnd play_script(const std::vector<ScriptStep>& steps, const ScriptHost& host);

}  // namespace velm::desktop
