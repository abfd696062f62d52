#include <cstdio>

#include "win16/win16.h"

extern "C" {
void BASERECORD(const char* text);
int BASESTOPPED();

int WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR command_line, int show) {
    char line[160];
    std::snprintf(line, sizeof line, "[%s previous=%s show=%d]", command_line, previous ? "yes" : "no", show);
    BASERECORD(line);
    while (!BASESTOPPED()) Yield();
    return 0;
}
}
