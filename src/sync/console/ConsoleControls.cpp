#include "sync/console/ConsoleControls.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

namespace console {

QSize FitText(QWidget& control, const QString& text, int room, int padding) {
    QFont font = control.font();
    const auto needed = [&] { return QFontMetrics(font).horizontalAdvance(text) + padding; };
    for (int size = font.pointSize() - 1; needed() > room && size >= 6; --size)
        font.setPointSize(size);
    if (font != control.font())
        control.setFont(font);
    return {needed(), QFontMetrics(font).height()};
}

UpDownArrows::UpDownArrows(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void UpDownArrows::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    const int half = height() / 2;
    option.rect = QRect(0, 0, width(), half);
    style()->drawPrimitive(QStyle::PE_IndicatorArrowUp, &option, &painter, this);
    option.rect = QRect(0, half, width(), height() - half);
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &option, &painter, this);
}

void UpDownArrows::mousePressEvent(QMouseEvent* event) {
    contextual_ = event->button() == Qt::RightButton || (event->modifiers() & Qt::ControlModifier);
    if (event->position().y() < height() / 2.0)
        emit Up();
    else
        emit Down();
    contextual_ = false;
}

BevelButton::BevelButton(Type type, QWidget* parent) : QPushButton(parent), type_(type) {
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QPushButton::clicked, this, [this](bool checked) {
        if (type_ == Type::Push)
            setChecked(!checked);  // the program alone presses a push button
        emit Action();
    });
}

DisclosureTriangle::DisclosureTriangle(QWidget* parent) : QToolButton(parent) {
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(true);
    setArrowType(Qt::RightArrow);
    connect(this, &QToolButton::toggled, this,
            [this](bool open) { setArrowType(open ? Qt::DownArrow : Qt::RightArrow); });
    connect(this, &QToolButton::clicked, this, &DisclosureTriangle::Action);
}

void DisclosureTriangle::SetValue(bool open) {
    setChecked(open);
}

RoundRectangle::RoundRectangle(QWidget* parent) : QWidget(parent) {}

void RoundRectangle::SetFillColor(const QColor& color) {
    fill_ = color;
    update();
}

void RoundRectangle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill_);
    painter.drawRoundedRect(rect(), 4, 4);  // corner ovals 8 x 8
}

PopupMenu::PopupMenu(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::currentIndexChanged, this, &PopupMenu::Change);
}

void PopupMenu::SetListIndex(int row) {
    if (row == currentIndex())
        emit Change();
    else
        setCurrentIndex(row);
}

}  // namespace console
