/*
 * Turns Qt's mouse and paint events into the signals and the look the inserter needs; the label
 * only reports, leaving any reaction to whoever connects to it, and the swatch repaints from its
 * stored colour.
 */
#include "inserter/InserterControls.h"

#include <QMouseEvent>
#include <QPainter>

namespace inserter {

LinkText::LinkText(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setCursor(Qt::PointingHandCursor);
}

void LinkText::SetUnderline(bool on) {
    // font() gives the current font to copy from, so only the underline changes and family and
    // size stay.
    QFont f = font();
    f.setUnderline(on);
    setFont(f);
}

void LinkText::mousePressEvent(QMouseEvent* event) {
    emit MouseDown();
    // An ignored press goes on to the parent widget after the signal has been handled.
    event->ignore();
}

void LinkText::enterEvent(QEnterEvent*) {
    emit MouseEnter();
}

void LinkText::leaveEvent(QEvent*) {
    emit MouseExit();
}

ColourSwatch::ColourSwatch(QWidget* parent) : controls::Canvas(parent) {}

void ColourSwatch::SetFillColor(fw::Color colour) {
    fill_ = colour;
    update();
}

void ColourSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect all = rect();
    painter.fillRect(all, QColor(125, 125, 125));
    // Light over the top and left edges, the dark colour left at the bottom and right.
    painter.fillRect(QRect(0, 0, all.width(), 2), QColor(195, 195, 195));
    painter.fillRect(QRect(0, 0, 2, all.height()), QColor(195, 195, 195));
    // The fill leaves 2 pixels free on each side, so the edges painted before it stay visible.
    painter.fillRect(all.adjusted(2, 2, -2, -2), fill_.ToQColor());
}

}  // namespace inserter
