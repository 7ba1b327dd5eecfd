#pragma once
// What the console asks of the offset and duration engine, the movie window's methods. The
// console reaches them through this seam so that they can be watched without a movie window;
// the program's engine is the movie window's.

#include <functional>
#include <optional>
#include <vector>

#include "sync/console/ConsoleTexts.h"

namespace console {

class ConsoleEngine {
  public:
    virtual ~ConsoleEngine() = default;
    // Values in the current offset unit; tracks from 1.
    virtual void syncdelta(double delta) = 0;
    virtual void sync(double offset, int track) = 0;
    virtual void durdelta(double delta) = 0;
    virtual void dur(double end, int track) = 0;
};

// The engine in use: the movie window's unless replaced.
ConsoleEngine& Engine();
// Replaces the engine (null: the movie window's again) and returns the previous one.
ConsoleEngine* SetEngine(ConsoleEngine* engine);

// Shows the step-width menu at the mouse and gives the index of the chosen entry, or nothing
// when the menu is dismissed.
using StepMenuShower = std::function<std::optional<int>(const std::vector<StepEntry>& entries)>;
// Replaces how the menu is shown (empty: the pop-up menu at the mouse); returns the previous way.
StepMenuShower SetStepMenuShower(StepMenuShower shower);
std::optional<int> ShowStepMenu(const std::vector<StepEntry>& entries);

}  // namespace console
