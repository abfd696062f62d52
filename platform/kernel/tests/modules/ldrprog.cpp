#include <cstdio>
#include <cstring>

#include "win16/win16.h"

extern "C" {
void BASERECORD(const char* text);
int BASESTOPPED();

int PROGVALUE(int value) { return value + 100; }

int WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR command_line, int show) {
    char line[160];
    std::snprintf(line, sizeof line, "[%s previous=%s show=%d]", command_line, previous ? "yes" : "no", show);
    if (std::strcmp(command_line, "leave-a-block") == 0) {
        // A block left allocated when the program ends; the test checks it goes.
        std::snprintf(line, sizeof line, "[block=%u]", GlobalAlloc(GMEM_MOVEABLE, 64));
    }
    BASERECORD(line);
    while (!BASESTOPPED()) Yield();
    return 0;
}
}
