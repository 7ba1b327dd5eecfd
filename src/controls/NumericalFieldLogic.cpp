/*
 * Plugs the number rules into an edit field by taking over two of its events. A key is tried as a
 * focus walk, then as a step, and otherwise goes to the window's KeyDown; for a caught arrow the
 * window is asked first through ArrowPressed.
 */
#include "controls/NumericalFieldLogic.h"

#include "controls/NumericText.h"

namespace controls {

NumericalFieldLogic::NumericalFieldLogic(EditFieldLogic& base, TextSurface& surface,
                                         std::function<void(WalkDirection)> walk)
    : base_(base), surface_(surface), walk_(std::move(walk)) {
    base_.events.NumCheck = &NumericalFieldLogic::NumCheck;
    // The handler captures this, so this object must live as long as the base can raise KeyDown.
    base_.events.KeyDown = [this](KeyPress key) { return keyDown(key); };
}

bool NumericalFieldLogic::NumCheck(QString& candidate) {
    if (candidate.isEmpty())
        candidate = QStringLiteral("0");
    return !IsNumeric(candidate.toStdString());
}

bool NumericalFieldLogic::keyDown(KeyPress key) {
    // An empty field counts as wholly selected (0 >= 0), so the arrows can walk out of it.
    const bool wholeTextSelected = surface_.selection().length >= surface_.text().size();
    if (CatchLeftRightArrows && wholeTextSelected && (key.code == KeyLeft || key.code == KeyRight)) {
        const bool left = key.code == KeyLeft;
        if (!arrowTaken(left ? "Left" : "Right"))
            walk_(left ? WalkDirection::Backward : WalkDirection::Forward);
        return true;
    }
    if (CatchUpDownArrows && (key.code == KeyUp || key.code == KeyDown)) {
        const bool up = key.code == KeyUp;
        if (!arrowTaken(up ? "Up" : "Down")) {
            const double amount = key.shift ? ShiftArrowStep : ArrowStep;
            step(up ? amount : -amount);
            // Commits the stepped text as the field's new value; a step the window took over is
            // not committed here.
            base_.action();
        }
        return true;
    }
    return passOn(key);
}

bool NumericalFieldLogic::arrowTaken(const char* direction) const {
    return events.ArrowPressed && events.ArrowPressed(QString::fromLatin1(direction));
}

void NumericalFieldLogic::step(double amount) {
    const std::string text = surface_.text().toStdString();
    // Text that is not a number stays as it is instead of being counted from 0.
    if (IsNumeric(text))
        surface_.setText(QString::fromStdString(Str(Val(text) + amount)));
}

bool NumericalFieldLogic::passOn(KeyPress key) const {
    return events.KeyDown && events.KeyDown(key);
}

}  // namespace controls
