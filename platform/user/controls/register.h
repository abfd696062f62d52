// The standard control classes, registered as global system classes.
#pragma once

namespace plat::controls {

// The window system calls this at each boot once it exists.
void register_control_classes();

}  // namespace plat::controls
