// Numbers the version test script takes from a header.
#define VERTEST_MAJOR 6
#define VERTEST_BUILD 2
