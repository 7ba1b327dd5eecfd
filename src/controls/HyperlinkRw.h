#pragma once
// A static text label that behaves like a web link: link look, hover look, active look while
// the button is down, visited look after a click, which opens URL (HyperlinkLogic).

#include <QLabel>

#include "controls/HyperlinkLogic.h"

namespace controls {

class HyperlinkRw : public QLabel, public HyperlinkLogic {
    Q_OBJECT
  public:
    explicit HyperlinkRw(QWidget* parent = nullptr);

    // The look currently applied.
    LinkLook look() const { return look_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void apply(const LinkLook& look);

    LinkLook look_;
    bool opened_ = false;
};

}  // namespace controls
