#pragma once
// The step indicator's press rules: a passive light, a momentary button or a toggle. A click
// counts only when the button is released over the indicator; released elsewhere, the press
// is taken back.

namespace controls {

class DimpleLogic {
  public:
    bool AcceptClicks = false;
    bool Pressed = false;
    bool Toggle = false;

    // A momentary button never starts pressed; a passive light or a toggle keeps its Pressed.
    void onOpen();
    void onMouseDown();
    // Returns True when the click is complete and Action is to be raised.
    bool onMouseUp(bool releasedInside);

  private:
    bool pressedBeforeClick_ = false;
};

}  // namespace controls
