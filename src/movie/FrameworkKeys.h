#pragma once
// A key press as the window's key handler takes it: one character, with the program's codes for
// the keys that type none (9 Tab, 27 Escape, 28 to 31 the arrows, 3 Enter, 13 Return).

#include <QKeyEvent>

namespace movie {

char32_t FrameworkKey(const QKeyEvent& event);
// The main keyboard's 0 key, whatever character Shift or Option make of it.
bool IsMainZeroKey(const QKeyEvent& event);

}  // namespace movie
