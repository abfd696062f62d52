// Run...: starts any program by its DOS path, saying why when it cannot.
#pragma once

#include <string>

#include "win16/win16.h"

namespace velm::desktop {

// Asks for a command line and starts it.
void run_command(HWND owner);
// Starts `command` shown normally; tells the user in a box owned by `owner`
// when it does not start. True when it started.
bool start_program(HWND owner, const std::string& command);

}  // namespace velm::desktop
