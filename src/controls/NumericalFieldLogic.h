#pragma once
// The number field's rules on top of the edit field's commit: only numeric text is accepted,
// the up and down arrows step the value and commit it, and the left and right arrows, while
// the whole text is selected, walk the focus to the previous or next number field.

#include <functional>

#include <QString>

#include "controls/EditFieldLogic.h"
#include "controls/FocusWalk.h"

namespace controls {

// The events the number field raises for its window (optional; unhandled counts as False).
struct NumericalFieldEvents {
    std::function<bool(KeyPress key)> KeyDown;                   // keys the field does not take
    std::function<bool(const QString& direction)> ArrowPressed;  // "Left", "Right", "Up", "Down"
};

class NumericalFieldLogic {
  public:
    // Answers the base's NumCheck and KeyDown events itself; walk moves the focus.
    NumericalFieldLogic(EditFieldLogic& base, TextSurface& surface, std::function<void(WalkDirection)> walk);
    NumericalFieldLogic(const NumericalFieldLogic&) = delete;
    NumericalFieldLogic& operator=(const NumericalFieldLogic&) = delete;

    // An empty candidate becomes "0"; True (reject) for a text that is not a number.
    static bool NumCheck(QString& candidate);

    bool CatchLeftRightArrows = false;
    bool CatchUpDownArrows = false;
    double ArrowStep = 0;
    double ShiftArrowStep = 0;
    NumericalFieldEvents events;

  private:
    bool keyDown(KeyPress key);
    bool arrowTaken(const char* direction) const;
    void step(double amount);
    bool passOn(KeyPress key) const;

    EditFieldLogic& base_;
    TextSurface& surface_;
    std::function<void(WalkDirection)> walk_;
};

}  // namespace controls
