#pragma once
// Texts at fixed places in window coordinates, with font sizes in pixels as the layouts were
// drawn. A one-line right-aligned caption that this system's fonts make wider than its place
// grows to the left, away from the control it names.

#include <QLabel>
#include <QRect>
#include <QString>

namespace controls {

struct Look {
    int size = 12;
    Qt::Alignment align = Qt::AlignLeft;
    bool bold = false;
    bool enabled = true;
};

void SetLook(QWidget* control, int size, bool bold = false);
// A label of more than one line's height wraps, starts at its top and, when its text overflows
// the box, is set up to three pixels smaller.
QLabel* MakeLabel(QWidget* parent, QRect where, const QString& text, Look look = {});

}  // namespace controls
