extern "C" {
int PROGVALUE(int value);
// With the PROGVALUE of ldrprog, HOSTVALUE(1) is (1 + 100) * 2 = 202.
int HOSTVALUE(int value) { return PROGVALUE(value) * 2; }
}
