// Loader test library: counts its starts, reports its exit, keeps a record.
#include <cstring>

#include "win16/win16.h"

// An inline variable: GCC makes it a unique symbol unless told not to,
// which would keep the library in memory after its last free.
inline int g_starts = 0;

namespace {
void (*g_on_exit)(int) = nullptr;
char g_record[256] = "";
bool g_stop = false;
}  // namespace

extern "C" {

int LibMain(HINSTANCE, WORD, WORD, LPSTR) {
    ++g_starts;
    return 1;
}

int WEP(int exit_type) {
    if (g_on_exit) g_on_exit(exit_type);
    return 1;
}

int BASEVALUE(int value) { return value * 2; }
const char* BASENAME() { return "LDRBASE"; }
int BASESTARTS() { return g_starts; }
void BASEONEXIT(void (*on_exit)(int)) { g_on_exit = on_exit; }

void BASERECORD(const char* text) {
    std::strncat(g_record, text, sizeof g_record - std::strlen(g_record) - 1);
}

const char* BASERECORDED() { return g_record; }
void BASESTOP() { g_stop = true; }
int BASESTOPPED() { return g_stop; }

}
