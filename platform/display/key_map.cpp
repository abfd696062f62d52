/*
 * Turns a host key, given as an SDL scancode, into the virtual key, scan code and extended flag
 * that the window system takes. The pairs stand in a readable list, which is spread once into an
 * array indexed by scancode, so that each later lookup is a single read. SDL scancodes name a
 * key's place and not its character, so the map follows a US keyboard whatever the host's layout:
 * the key marked Z on a German keyboard gives 'Y'.
 */
#include "key_map.h"

#include <array>

namespace plat::display {

namespace {

// One row of the list. The scan code alone does not tell keys apart, because the extended keys
// reuse codes: 71 is keypad 7, and with the extended flag it is Home. The virtual key alone does
// not either: both Shift keys give 0x10 and differ in scan codes 42 and 54, while the two Ctrl
// keys share 0x11 and 29 and differ only in the flag.
struct Entry {
    SDL_Scancode scancode;
    // Rows that give two values leave extended at its default, false.
    PlatformKey key;
};

// Virtual keys and scan codes of a US keyboard.
constexpr Entry kKeys[] = {
    {SDL_SCANCODE_ESCAPE, {0x1B, 1}},       {SDL_SCANCODE_1, {'1', 2}},
    {SDL_SCANCODE_2, {'2', 3}},             {SDL_SCANCODE_3, {'3', 4}},
    {SDL_SCANCODE_4, {'4', 5}},             {SDL_SCANCODE_5, {'5', 6}},
    {SDL_SCANCODE_6, {'6', 7}},             {SDL_SCANCODE_7, {'7', 8}},
    {SDL_SCANCODE_8, {'8', 9}},             {SDL_SCANCODE_9, {'9', 10}},
    {SDL_SCANCODE_0, {'0', 11}},            {SDL_SCANCODE_MINUS, {0xBD, 12}},
    {SDL_SCANCODE_EQUALS, {0xBB, 13}},      {SDL_SCANCODE_BACKSPACE, {0x08, 14}},
    {SDL_SCANCODE_TAB, {0x09, 15}},         {SDL_SCANCODE_Q, {'Q', 16}},
    {SDL_SCANCODE_W, {'W', 17}},            {SDL_SCANCODE_E, {'E', 18}},
    {SDL_SCANCODE_R, {'R', 19}},            {SDL_SCANCODE_T, {'T', 20}},
    {SDL_SCANCODE_Y, {'Y', 21}},            {SDL_SCANCODE_U, {'U', 22}},
    {SDL_SCANCODE_I, {'I', 23}},            {SDL_SCANCODE_O, {'O', 24}},
    {SDL_SCANCODE_P, {'P', 25}},            {SDL_SCANCODE_LEFTBRACKET, {0xDB, 26}},
    {SDL_SCANCODE_RIGHTBRACKET, {0xDD, 27}}, {SDL_SCANCODE_RETURN, {0x0D, 28}},
    {SDL_SCANCODE_LCTRL, {0x11, 29}},       {SDL_SCANCODE_A, {'A', 30}},
    {SDL_SCANCODE_S, {'S', 31}},            {SDL_SCANCODE_D, {'D', 32}},
    {SDL_SCANCODE_F, {'F', 33}},            {SDL_SCANCODE_G, {'G', 34}},
    {SDL_SCANCODE_H, {'H', 35}},            {SDL_SCANCODE_J, {'J', 36}},
    {SDL_SCANCODE_K, {'K', 37}},            {SDL_SCANCODE_L, {'L', 38}},
    {SDL_SCANCODE_SEMICOLON, {0xBA, 39}},   {SDL_SCANCODE_APOSTROPHE, {0xDE, 40}},
    {SDL_SCANCODE_GRAVE, {0xC0, 41}},       {SDL_SCANCODE_LSHIFT, {0x10, 42}},
    {SDL_SCANCODE_BACKSLASH, {0xDC, 43}},   {SDL_SCANCODE_Z, {'Z', 44}},
    {SDL_SCANCODE_X, {'X', 45}},            {SDL_SCANCODE_C, {'C', 46}},
    {SDL_SCANCODE_V, {'V', 47}},            {SDL_SCANCODE_B, {'B', 48}},
    {SDL_SCANCODE_N, {'N', 49}},            {SDL_SCANCODE_M, {'M', 50}},
    {SDL_SCANCODE_COMMA, {0xBC, 51}},       {SDL_SCANCODE_PERIOD, {0xBE, 52}},
    {SDL_SCANCODE_SLASH, {0xBF, 53}},       {SDL_SCANCODE_RSHIFT, {0x10, 54}},
    {SDL_SCANCODE_KP_MULTIPLY, {0x6A, 55}}, {SDL_SCANCODE_LALT, {0x12, 56}},
    {SDL_SCANCODE_SPACE, {0x20, 57}},       {SDL_SCANCODE_CAPSLOCK, {0x14, 58}},
    {SDL_SCANCODE_F1, {0x70, 59}},          {SDL_SCANCODE_F2, {0x71, 60}},
    {SDL_SCANCODE_F3, {0x72, 61}},          {SDL_SCANCODE_F4, {0x73, 62}},
    {SDL_SCANCODE_F5, {0x74, 63}},          {SDL_SCANCODE_F6, {0x75, 64}},
    {SDL_SCANCODE_F7, {0x76, 65}},          {SDL_SCANCODE_F8, {0x77, 66}},
    {SDL_SCANCODE_F9, {0x78, 67}},          {SDL_SCANCODE_F10, {0x79, 68}},
    {SDL_SCANCODE_NUMLOCKCLEAR, {0x90, 69}}, {SDL_SCANCODE_SCROLLLOCK, {0x91, 70}},
    {SDL_SCANCODE_KP_7, {0x67, 71}},        {SDL_SCANCODE_KP_8, {0x68, 72}},
    {SDL_SCANCODE_KP_9, {0x69, 73}},        {SDL_SCANCODE_KP_MINUS, {0x6D, 74}},
    {SDL_SCANCODE_KP_4, {0x64, 75}},        {SDL_SCANCODE_KP_5, {0x65, 76}},
    {SDL_SCANCODE_KP_6, {0x66, 77}},        {SDL_SCANCODE_KP_PLUS, {0x6B, 78}},
    {SDL_SCANCODE_KP_1, {0x61, 79}},        {SDL_SCANCODE_KP_2, {0x62, 80}},
    {SDL_SCANCODE_KP_3, {0x63, 81}},        {SDL_SCANCODE_KP_0, {0x60, 82}},
    {SDL_SCANCODE_KP_PERIOD, {0x6E, 83}},   {SDL_SCANCODE_F11, {0x7A, 87}},
    {SDL_SCANCODE_F12, {0x7B, 88}},
    // The keys of the extended keyboard.
    {SDL_SCANCODE_KP_ENTER, {0x0D, 28, true}}, {SDL_SCANCODE_RCTRL, {0x11, 29, true}},
    {SDL_SCANCODE_KP_DIVIDE, {0x6F, 53, true}}, {SDL_SCANCODE_RALT, {0x12, 56, true}},
    {SDL_SCANCODE_HOME, {0x24, 71, true}},  {SDL_SCANCODE_UP, {0x26, 72, true}},
    {SDL_SCANCODE_PAGEUP, {0x21, 73, true}}, {SDL_SCANCODE_LEFT, {0x25, 75, true}},
    {SDL_SCANCODE_RIGHT, {0x27, 77, true}}, {SDL_SCANCODE_END, {0x23, 79, true}},
    {SDL_SCANCODE_DOWN, {0x28, 80, true}},  {SDL_SCANCODE_PAGEDOWN, {0x22, 81, true}},
    {SDL_SCANCODE_INSERT, {0x2D, 82, true}}, {SDL_SCANCODE_DELETE, {0x2E, 83, true}},
    {SDL_SCANCODE_PAUSE, {0x13, 69, true}},
};

std::array<PlatformKey, SDL_NUM_SCANCODES> build_table() {
    // The empty braces set every slot to a key with virtual_key 0, so a scancode without a row
    // reads as unknown and the display posts nothing for it.
    std::array<PlatformKey, SDL_NUM_SCANCODES> table{};
    // Rows may stand in any order, but if a scancode were listed twice, the later row would win.
    for (const Entry& entry : kKeys) table[entry.scancode] = entry.key;
    return table;
}

}  // namespace

PlatformKey platform_key(SDL_Scancode scancode) {
    // Built on the first call; the language makes this initialization run once even with several
    // threads, and afterwards the table is only read.
    static const std::array<PlatformKey, SDL_NUM_SCANCODES> table = build_table();
    // A value outside the array gives the empty key, the same answer as a key without a row.
    return scancode >= 0 && scancode < SDL_NUM_SCANCODES ? table[scancode] : PlatformKey{};
}

}  // namespace plat::display
