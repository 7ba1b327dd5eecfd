/*
 * Advances step_ on a timer and paints each spoke's strength from its distance to that step. The
 * timer runs from the show event to the hide event, so a hidden wheel asks for no repaints.
 */
#include "platform/fw/ProgressWheel.h"

#include <QPainter>

namespace fw {
namespace {
constexpr int Spokes = 12;
}

ProgressWheel::ProgressWheel(QWidget* parent) : QWidget(parent) {
    turn_.setInterval(80);
    connect(&turn_, &QTimer::timeout, this, [this] {
        // Twelve steps of 80 ms make one turn in 960 ms.
        step_ = (step_ + 1) % Spokes;
        update();
    });
}

void ProgressWheel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = qMin(width(), height()) / 2.0;
    // With the origin in the centre, each spoke is the same line drawn after a further turn of 30
    // degrees.
    painter.translate(width() / 2.0, height() / 2.0);
    QColor colour = palette().color(QPalette::WindowText);
    // Alpha falls evenly from 1.0 at distance 0 to 0.25 at distance 11; adding Spokes keeps the
    // remainder from going negative.
    for (int i = 0; i < Spokes; ++i) {
        // The spoke at the turning step is darkest; the ones behind it fade.
        colour.setAlphaF(1.0 - 0.75 * ((i - step_ + Spokes) % Spokes) / double(Spokes - 1));
        painter.setPen(QPen(colour, qMax(1.5, radius / 4), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(0, -radius * 0.45), QPointF(0, -radius * 0.9));
        painter.rotate(-360.0 / Spokes);
    }
}

void ProgressWheel::showEvent(QShowEvent* event) {
    turn_.start();
    QWidget::showEvent(event);
}

void ProgressWheel::hideEvent(QHideEvent* event) {
    turn_.stop();
    QWidget::hideEvent(event);
}

}  // namespace fw
