#pragma once
// The inserter's control kinds that Qt has no exact match for: a text that reports clicks and
// the pointer entering and leaving it, and the bevelled colour swatch.

#include <QLabel>

#include "controls/Canvas.h"
#include "platform/fw/Color.h"

namespace inserter {

class LinkText : public QLabel {
    Q_OBJECT
  public:
    explicit LinkText(const QString& text, QWidget* parent = nullptr);
    void SetUnderline(bool on);

  signals:
    void MouseDown();
    void MouseEnter();
    void MouseExit();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

// A filled rectangle with a border 2 pixels wide, light at the top and left, dark at the bottom
// and right; a canvas that reports a mouse-down.
class ColourSwatch : public controls::Canvas {
    Q_OBJECT
  public:
    explicit ColourSwatch(QWidget* parent = nullptr);
    fw::Color FillColor() const { return fill_; }
    void SetFillColor(fw::Color colour);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    fw::Color fill_ = fw::Color::RGB(255, 255, 255);
};

}  // namespace inserter
