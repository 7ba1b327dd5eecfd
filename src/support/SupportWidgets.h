#pragma once
// What the about and splash windows share: the logo canvas and the blue web links.

#include <QLabel>
#include <QRect>

#include "controls/HyperlinkRw.h"

namespace support {

// A 128 x 128 canvas with the product logo as its backdrop; empty when the logo cannot be read.
QLabel* MakeLogo(QWidget* parent, QPoint at);
// A link in blue, underlined while the pointer is over it, orange-yellow while pressed.
controls::HyperlinkRw* MakeLink(QWidget* parent, QRect where, const QString& text, const QString& url, int size);

}  // namespace support
