/*
 * Builds the program's WordApp and returns its run's exit code.
 */
#include "program/word_app.h"

extern "C" int WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR command_line, int show) {
    winword::WordApp app(instance);
    return app.run(show);
}
