#include "controls/HyperlinkRw.h"

#include <QMouseEvent>

#include "controls/ShowURL.h"

namespace controls {

HyperlinkRw::HyperlinkRw(QWidget* parent) : QLabel(parent) {}

void HyperlinkRw::showEvent(QShowEvent* event) {
    QLabel::showEvent(event);
    if (opened_)
        return;
    opened_ = true;
    QString label = text();
    const LinkLook look = onOpen(label);
    setText(label);
    apply(look);
}

void HyperlinkRw::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    apply(onMouseEnter());
}

void HyperlinkRw::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    apply(onMouseExit());
}

void HyperlinkRw::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QLabel::mousePressEvent(event);
    apply(onMouseDown());
}

void HyperlinkRw::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QLabel::mouseReleaseEvent(event);
    const Release release = onMouseUp(rect().contains(event->position().toPoint()));
    apply(release.look);
    if (release.openURL)
        ShowURL(URL);
}

void HyperlinkRw::apply(const LinkLook& look) {
    look_ = look;
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, look.color);
    setPalette(palette);
    QFont font = this->font();
    font.setBold(look.bold);
    font.setItalic(look.italic);
    font.setUnderline(look.underline);
    setFont(font);
}

}  // namespace controls
