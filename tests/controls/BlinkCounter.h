/*
 * Installs a counting blink hook for its own lifetime and then restores the previous one, so
 * nested counters must end in reverse order.
 */
#pragma once
// Counts the rejection cue instead of showing it.

#include "controls/Blink.h"

class BlinkCounter {
  public:
    BlinkCounter() {
        previous_ = KvlGlobals::SetBlinkHook([this] { ++count; });
    }
    ~BlinkCounter() { KvlGlobals::SetBlinkHook(std::move(previous_)); }
    // The hook captures this, so the counter must not be copied.
    BlinkCounter(const BlinkCounter&) = delete;
    BlinkCounter& operator=(const BlinkCounter&) = delete;

    int count = 0;

  private:
    KvlGlobals::BlinkHook previous_;
};
