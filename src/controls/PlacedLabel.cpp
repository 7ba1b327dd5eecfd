/*
 * Places labels by pixel geometry, then corrects them for the real font metrics: one-line captions
 * may widen, taller texts may shrink.
 */
#include "controls/PlacedLabel.h"

#include <algorithm>

namespace controls {

// Works on a copy of the control's font, so family and other attributes stay.
void SetLook(QWidget* control, int size, bool bold) {
    QFont font = control->font();
    font.setPixelSize(size);
    font.setBold(bold);
    control->setFont(font);
}

QLabel* MakeLabel(QWidget* parent, QRect where, const QString& text, Look look) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(where);
    const bool lines = where.height() > 24;
    label->setAlignment(look.align | (lines ? Qt::AlignTop : Qt::AlignVCenter));
    label->setWordWrap(lines);
    // Markup characters in the text appear as typed.
    label->setTextFormat(Qt::PlainText);
    label->setEnabled(look.enabled);
    SetLook(label, look.size, look.bold);
    const int needed = label->fontMetrics().horizontalAdvance(text) + 2;
    // The right edge stays put: a place from 40 to 119 that needs 100 pixels starts at 20. The
    // left edge stops at 0.
    if (!lines && needed > where.width() && (look.align & Qt::AlignRight))
        label->setGeometry(std::max(0, where.right() + 1 - needed), where.top(), needed, where.height());
    // Wrapped text that overflows its box takes a slightly smaller size rather than being cut.
    for (int size = look.size - 1; lines && size >= look.size - 3 && label->heightForWidth(where.width()) > where.height();
         --size)
        SetLook(label, size, look.bold);
    return label;
}

}  // namespace controls
