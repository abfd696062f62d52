// The version line of the splash and the about box.
#pragma once

constexpr const char* kVersionLine = "Version 1.0";
