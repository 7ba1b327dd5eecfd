/*
 * Sends the cue for rejected input through one replaceable hook, kept in a function's static
 * variable so that it is constructed at first use.
 */
#include "controls/Blink.h"

#include <QApplication>
#include <utility>

namespace KvlGlobals {
namespace {
BlinkHook& CurrentHook() {
    static BlinkHook hook;
    return hook;
}
}  // namespace

void Blink() {
    if (CurrentHook())
        CurrentHook()();
    else
        QApplication::beep();
}

BlinkHook SetBlinkHook(BlinkHook hook) {
    return std::exchange(CurrentHook(), std::move(hook));
}

}  // namespace KvlGlobals
