#pragma once
// Keys reach the program's key handlers as one character, with the codes the program has
// always used for keys that have no printable character.

namespace controls {

constexpr char32_t KeyHome = 1;
constexpr char32_t KeyEnter = 3;
constexpr char32_t KeyEnd = 4;
constexpr char32_t KeyBackspace = 8;
constexpr char32_t KeyTab = 9;
constexpr char32_t KeyPageUp = 11;
constexpr char32_t KeyPageDown = 12;
constexpr char32_t KeyReturn = 13;
constexpr char32_t KeyEscape = 27;
constexpr char32_t KeyLeft = 28;
constexpr char32_t KeyRight = 29;
constexpr char32_t KeyUp = 30;
constexpr char32_t KeyDown = 31;
constexpr char32_t KeyDelete = 127;

// One key press: its code and whether Shift was held at that moment.
struct KeyPress {
    char32_t code = 0;
    bool shift = false;
};

}  // namespace controls
