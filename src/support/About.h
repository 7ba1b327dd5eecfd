#pragma once
// The about window: the logo, the name, the running version, a credit line and a link to the
// product's web site.

#include <QLabel>

#include "controls/HyperlinkRw.h"
#include "platform/fw/Window.h"

class About : public fw::Window {
    Q_OBJECT
  public:
    // Placed at top 210, centred on the main screen; hidden until the caller shows it.
    About();
    void WinClose();
    void EnableMenuItems() override;

    QLabel* StaticText1() const { return name_; }
    QLabel* StaticText3() const { return version_; }
    controls::HyperlinkRw* HyperlinkRw1() const { return link_; }

  private:
    QLabel* name_;
    QLabel* version_;
    controls::HyperlinkRw* link_;
};
