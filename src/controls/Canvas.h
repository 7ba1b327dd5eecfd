#pragma once
// The framework's drawing canvas: it shows its backdrop picture (with the picture's mask and
// transparency), takes no keyboard focus and reports a mouse-down. The press is taken here, so
// it reaches neither the window's own mouse-down nor a mouse-up of the canvas. A canvas that
// draws itself overrides paintEvent.

#include <QWidget>
#include <memory>

#include "platform/fw/Picture.h"

namespace controls {

class Canvas : public QWidget {
    Q_OBJECT
  public:
    explicit Canvas(QWidget* parent = nullptr);
    void SetBackdrop(std::shared_ptr<fw::Picture> picture);
    const fw::Picture* Backdrop() const { return backdrop_.get(); }

  signals:
    void MouseDown();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    std::shared_ptr<fw::Picture> backdrop_;
};

}  // namespace controls
