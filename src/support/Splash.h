#pragma once
// The splash window, shown at start-up on every 25th start of a version: the logo, name and
// version, thanks, and links for feedback and donations. "OK" closes it.

#include <QLabel>
#include <QPushButton>

#include "controls/HyperlinkRw.h"
#include "platform/fw/Window.h"

class Splash : public fw::Window {
    Q_OBJECT
  public:
    // Centred on the main screen's available area and shown at once.
    Splash();

    QPushButton* button() const { return ok_; }
    QLabel* StaticText8() const { return version_; }
    controls::HyperlinkRw* StaticText5() const { return mail_; }
    controls::HyperlinkRw* StaticText6() const { return donate_; }

  private:
    QPushButton* ok_;
    QLabel* version_;
    controls::HyperlinkRw* mail_;
    controls::HyperlinkRw* donate_;
};
