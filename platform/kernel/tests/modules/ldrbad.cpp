extern "C" {
int MISSING(int value);
// Calls a function that this library declares but does not define.
int BADVALUE(int value) { return MISSING(value); }
}
