#pragma once
// The desktop here has no menu bar of its own: this small window carries the program's menu
// bar while no movie window is shown. Closing it quits the program.

#include "platform/fw/Window.h"

class MenuBarWindow : public fw::Window {
    Q_OBJECT
  public:
    MenuBarWindow();

  private:
    bool CancelClose() override;
};
