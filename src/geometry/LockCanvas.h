#pragma once
// The lock buttons of the "Change Ratio" window: a canvas that shows its backdrop picture
// (white drawn as transparent) and reports a mouse-down.

#include <QWidget>
#include <memory>

#include "platform/fw/Picture.h"

namespace geometry {

class LockCanvas : public QWidget {
    Q_OBJECT
  public:
    explicit LockCanvas(QWidget* parent = nullptr);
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

}  // namespace geometry
