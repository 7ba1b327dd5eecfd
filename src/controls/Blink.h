#pragma once
// The program's cue for rejected input. The application core makes it a visible flash of the
// menu bar by installing its own hook; until then the cue is the system beep.

#include <functional>

namespace KvlGlobals {

void Blink();

// Replaces what Blink does and returns the previous hook; an empty hook restores the beep.
using BlinkHook = std::function<void()>;
BlinkHook SetBlinkHook(BlinkHook hook);

}  // namespace KvlGlobals
