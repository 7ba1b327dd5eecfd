#pragma once
// The desktop here has no menu bar of its own: this small window carries the program's menu
// bar while no movie window is shown (the movie window carries its own). Closing it quits the
// program.

#include "platform/fw/Window.h"

class MenuBarWindow : public fw::Window {
    Q_OBJECT
  public:
    MenuBarWindow();

  private:
    bool CancelClose() override;
};

namespace shell {

// Shows the menu-bar window now and from here on exactly while no movie window is shown: one
// menu bar on the desktop at a time.
void ShowMenuBarWindowWhileNoMovieWindow();

}  // namespace shell
