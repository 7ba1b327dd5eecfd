#pragma once
// The program's number field: a KvlEditField that accepts only numbers, steps its value with
// the up and down arrows and walks the focus between the window's number fields with the left
// and right arrows. The rules live in NumericalFieldLogic.

#include <functional>

#include "controls/KvlEditField.h"
#include "controls/NumericalFieldLogic.h"

namespace controls {

class KvlNumericalEditField : public KvlEditField {
    Q_OBJECT
  public:
    explicit KvlNumericalEditField(QWidget* parent = nullptr);

    bool CatchLeftRightArrows() const { return numeric_.CatchLeftRightArrows; }
    void setCatchLeftRightArrows(bool on) { numeric_.CatchLeftRightArrows = on; }
    bool CatchUpDownArrows() const { return numeric_.CatchUpDownArrows; }
    void setCatchUpDownArrows(bool on) { numeric_.CatchUpDownArrows = on; }
    double ArrowStep() const { return numeric_.ArrowStep; }
    void setArrowStep(double step) { numeric_.ArrowStep = step; }
    double ShiftArrowStep() const { return numeric_.ShiftArrowStep; }
    void setShiftArrowStep(double step) { numeric_.ShiftArrowStep = step; }

    // Answered True: the window took the arrow ("Left", "Right", "Up", "Down") and the field
    // does not step or walk. KeyDown (inherited) gets the keys the field does not take.
    std::function<bool(const QString& direction)> ArrowPressed;

  signals:
    // Raised once, when the field is first shown; a field whose alignment is still the
    // default one afterwards is right-aligned.
    void Open();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void walkFocus(WalkDirection direction);

    NumericalFieldLogic numeric_;
    Qt::Alignment defaultAlignment_;
    bool opened_ = false;
};

}  // namespace controls
