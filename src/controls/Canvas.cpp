/*
 * Paints a shared backdrop at the top left corner, unscaled, and turns any mouse press into a
 * signal.
 */
#include "controls/Canvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace controls {

Canvas::Canvas(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::SetBackdrop(std::shared_ptr<fw::Picture> picture) {
    backdrop_ = std::move(picture);
    update();
}

void Canvas::paintEvent(QPaintEvent*) {
    // A null backdrop is allowed and leaves the canvas unpainted.
    if (!backdrop_)
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), backdrop_->Composited());
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit MouseDown();
}

}  // namespace controls
