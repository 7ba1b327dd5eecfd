#include "controls/DimpleRw.h"

#include <QMouseEvent>
#include <QPainter>

namespace controls {

DimpleRw::DimpleRw(QWidget* parent) : QWidget(parent) {}

void DimpleRw::setBackgroundColor(QColor colour) {
    mBackgroundColor_ = colour;
    update();
}

void DimpleRw::setResourcesFolder(const QString& folder) {
    resourcesFolder_ = folder;
    pictures_ = {};
    update();
}

void DimpleRw::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (opened_)
        return;
    opened_ = true;
    onOpen();
    emit Open();
    update();
}

void DimpleRw::paintEvent(QPaintEvent*) {
    pictures_.loadMissing(resourcesFolder_);
    QPainter(this).drawImage(0, 0, PaintDimple(size(), pictures_, Pressed, isEnabled(), mBackgroundColor_));
}

void DimpleRw::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    onMouseDown();
    update();
}

void DimpleRw::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    const bool complete = onMouseUp(rect().contains(event->position().toPoint()));
    update();
    if (complete)
        emit Action();
}

}  // namespace controls
