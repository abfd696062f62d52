/*
 * Starts the program, building the application object before AfxWinMain needs it.
 */
#include "tamsel_app.h"

extern "C" int WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR command_line, int show) {
    CTamselApp app;
    return AfxWinMain(instance, previous, command_line, show);
}
