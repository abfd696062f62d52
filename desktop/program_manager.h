// The desktop's shell, the program manager: a window with the icons of the
// suite's programs and Run..., the Disk menu of drive A:, and the task
// list. It starts the programs that start with the desktop, and closing it
// ends the session once every program has agreed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velm::desktop {

inline constexpr const char* kProgramManagerClass = "VelmPrograms";
inline constexpr const char* kProgramManagerCaption = "VELM Programs";

struct ShellProgram {
    std::string title;
    std::string dos_path;
};

struct ShellSettings {
    std::filesystem::path root;
    std::filesystem::path disk_folder;  // what Insert puts in drive A:; empty for the root's own
    std::vector<ShellProgram> programs;  // its icons, after which comes Run...
    std::vector<std::string> startup;    // started once the shell is up, in this order
};

// Starts the program manager on a task of its own.
void start_program_manager(const ShellSettings& settings);

}  // namespace velm::desktop
