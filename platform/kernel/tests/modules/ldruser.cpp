/*
 * Forwards to TWICE and BASENAME, which other modules have to supply.
 */
#include "win16/win16.h"

extern "C" {
int TWICE(int value);
const char* BASENAME();

int USEVALUE(int value) { return TWICE(value) + 1; }
const char* USENAME() { return BASENAME(); }
}
