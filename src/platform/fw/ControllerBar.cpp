/*
 * Splits the bar into part rectangles once, in the constructor, and answers hits and draws from
 * those same rectangles. A part the bar lacks keeps an empty rectangle, which is how hit testing
 * and painting know to skip it. The bar holds no playback state: paint takes it from the caller
 * each time. The insets in fractionAt and paint have to agree, or the drawn level and play
 * position would drift from where the user points.
 */
#include "platform/fw/ControllerBar.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace fw {

namespace {

// Also the width of the speaker glyph at the left of the volume part; the wedge starts after it.
constexpr int buttonWidth = 16;
constexpr int volumeWidth = 40;  // a speaker glyph and its level wedge

void triangle(QPainter& p, QPointF a, QPointF b, QPointF c) {
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(b);
    path.lineTo(c);
    path.closeSubpath();
    p.fillPath(path, p.brush());
}

}  // namespace

// Fixed parts are taken from both ends and the scrubber gets the rest. For x from 0 to 199 with
// speaker and steps: volume 0 to 39, play 40 to 55, scrubber 56 to 167, back 168 to 183, forward
// 184 to 199.
ControllerBar::ControllerBar(QRect bounds, bool speaker, bool steps) : bounds_(bounds) {
    int left = bounds.left();
    // QRect::right() is the last pixel inside, so one is added to get the edge just past it; the
    // widths below are plain differences.
    int right = bounds.right() + 1;
    const int top = bounds.top(), height = bounds.height();
    if (speaker) {
        volume_ = QRect(left, top, volumeWidth, height);
        left += volumeWidth;
    }
    play_ = QRect(left, top, buttonWidth, height);
    left += buttonWidth;
    if (steps) {
        forward_ = QRect(right - buttonWidth, top, buttonWidth, height);
        back_ = QRect(right - 2 * buttonWidth, top, buttonWidth, height);
        right -= 2 * buttonWidth;
    }
    // On a bar too narrow for its buttons the scrubber becomes empty instead of getting a negative
    // width.
    scrubber_ = QRect(left, top, std::max(0, right - left), height);
}

QRect ControllerBar::rectOf(Part part) const {
    switch (part) {
        case Part::Volume:
            return volume_;
        case Part::Play:
            return play_;
        case Part::Scrubber:
            return scrubber_;
        case Part::StepBack:
            return back_;
        case Part::StepForward:
            return forward_;
        case Part::None:
            break;
    }
    return {};
}

// An empty rectangle contains no point, so an absent part is never returned.
ControllerBar::Part ControllerBar::partAt(QPoint point) const {
    for (Part part : {Part::Volume, Part::Play, Part::Scrubber, Part::StepBack, Part::StepForward})
        if (rectOf(part).contains(point))
            return part;
    return Part::None;
}

double ControllerBar::fractionAt(Part part, int x) const {
    QRect r = rectOf(part);
    if (part == Part::Volume)
        r.setLeft(r.left() + buttonWidth);  // the wedge after the speaker glyph
    r.adjust(4, 0, -4, 0);                  // the ends of the groove
    // Covers absent and very narrow parts, where the division below would be by zero or a negative
    // number.
    if (r.width() <= 1)
        return 0;
    return std::clamp(double(x - r.left()) / (r.width() - 1), 0.0, 1.0);
}

void ControllerBar::paint(QPainter& p, const State& state) const {
    // Paired with the restore at the end, so the caller's pen, brush and smoothing come back
    // unchanged.
    p.save();
    p.fillRect(bounds_, QColor(214, 214, 214));
    p.setPen(QColor(150, 150, 150));
    p.drawLine(bounds_.topLeft(), bounds_.topRight());
    // The glyphs are smoothed; the edge above is not, so that it stays off the picture.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    const QColor ink = state.enabled ? QColor(40, 40, 40) : QColor(150, 150, 150);
    // The triangle helper fills with the painter's current brush, so code that changes the brush
    // must set it back to ink before the next glyph.
    p.setBrush(ink);

    if (!volume_.isEmpty()) {
        const QRectF s(volume_.left() + 3, volume_.top() + 5, 4, 6);
        p.fillRect(s, ink);
        // Two triangles make up the speaker's cone, which widens from the box to the right.
        triangle(p, {s.right(), s.top()}, {s.right() + 5, s.top() - 3}, {s.right() + 5, s.bottom() + 3});
        triangle(p, {s.right(), s.bottom()}, {s.right(), s.top()}, {s.right() + 5, s.bottom() + 3});
        const double left = volume_.left() + buttonWidth + 4, right = volume_.right() - 4;
        const double bottom = volume_.bottom() - 3, top = volume_.top() + 3;
        p.setBrush(QColor(170, 170, 170));
        triangle(p, {left, bottom}, {right, bottom}, {right, top});
        const double level = left + (right - left) * std::clamp(state.volume, 0.0, 1.0);
        p.setBrush(ink);
        // The ink wedge grows in width and height together: at volume 0.5 it reaches half way
        // along and half way up, so its slope lies on that of the grey wedge.
        triangle(p, {left, bottom}, {level, bottom}, {level, bottom - (bottom - top) * state.volume});
    }

    // The conversion to QRectF gives the true middle; QRect::center() would round to a whole
    // pixel.
    const QPointF c = QRectF(play_).center();
    if (state.playing) {
        p.fillRect(QRectF(c.x() - 4, c.y() - 4, 3, 8), ink);
        p.fillRect(QRectF(c.x() + 1, c.y() - 4, 3, 8), ink);
    } else {
        triangle(p, {c.x() - 4, c.y() - 5}, {c.x() + 5, c.y()}, {c.x() - 4, c.y() + 5});
    }

    // The groove is inset by 4 pixels at each end, so a scrubber of 8 pixels or less has no room
    // for one.
    if (scrubber_.width() > 8) {
        const QRectF groove(scrubber_.left() + 4, scrubber_.center().y() - 2, scrubber_.width() - 8, 4);
        p.fillRect(groove, QColor(160, 160, 160));
        const double x = groove.left() + groove.width() * std::clamp(state.played, 0.0, 1.0);
        p.fillRect(QRectF(groove.left(), groove.top(), x - groove.left(), groove.height()),
                   QColor(110, 110, 110));
        // Two arrowheads, above and below the groove, point at the play position.
        triangle(p, {x, groove.top()}, {x - 4, groove.top() - 4}, {x + 4, groove.top() - 4});
        triangle(p, {x, groove.bottom()}, {x - 4, groove.bottom() + 4}, {x + 4, groove.bottom() + 4});
    }

    // The constructor sets both step buttons or neither, so testing one is enough.
    if (!back_.isEmpty()) {
        const QPointF b = QRectF(back_).center(), f = QRectF(forward_).center();
        triangle(p, {b.x() + 3, b.y() - 4}, {b.x() - 3, b.y()}, {b.x() + 3, b.y() + 4});
        p.fillRect(QRectF(b.x() - 5, b.y() - 4, 2, 8), ink);
        triangle(p, {f.x() - 3, f.y() - 4}, {f.x() + 3, f.y()}, {f.x() - 3, f.y() + 4});
        p.fillRect(QRectF(f.x() + 3, f.y() - 4, 2, 8), ink);
    }
    p.restore();
}

}  // namespace fw
