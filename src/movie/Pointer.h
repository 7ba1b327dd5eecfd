#pragma once
// Hiding and showing the mouse pointer over the whole program; a second hide or show in a row
// changes nothing.

namespace movie {

void HidePointer();
void ShowPointer();
bool PointerHidden();

}  // namespace movie
