/*
 * Paints the backdrop unscaled from the top left corner and turns each mouse press into a signal.
 */
#include "geometry/LockCanvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace geometry {

LockCanvas::LockCanvas(QWidget* parent) : QWidget(parent) {
    // A click must not pull the keyboard focus out of a field being edited.
    setFocusPolicy(Qt::NoFocus);
}

void LockCanvas::SetBackdrop(std::shared_ptr<fw::Picture> picture) {
    backdrop_ = std::move(picture);
    update();
}

void LockCanvas::paintEvent(QPaintEvent*) {
    if (!backdrop_)
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), backdrop_->Composited());
}

void LockCanvas::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit MouseDown();
}

}  // namespace geometry
