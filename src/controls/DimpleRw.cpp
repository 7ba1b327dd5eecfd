#include "controls/DimpleRw.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

namespace controls {
namespace {

DimplePictureSource& Source() {
    static DimplePictureSource source;
    return source;
}

}  // namespace

DimplePictureSource SetDimplePictureSource(DimplePictureSource source) {
    return std::exchange(Source(), std::move(source));
}

DimpleRw::DimpleRw(QWidget* parent) : QWidget(parent) {}

void DimpleRw::setBackgroundColor(QColor colour) {
    mBackgroundColor_ = colour;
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
    const DimplePictures pictures = Source() ? Source()() : DimplePictures{};
    QPainter(this).drawImage(0, 0, PaintDimple(size(), pictures, Pressed, isEnabled(), mBackgroundColor_));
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
