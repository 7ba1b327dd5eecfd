/*
 * Fits text into fixed places and gives Qt's widgets the console's events. Both FitText functions
 * measure with QFontMetrics, leave the choice of font to Fitted and set it only if it differs. The
 * buttons and the triangle raise Action from Qt's clicked signal, so setting them from code stays
 * silent; the pop-up follows the current row and raises Change for code as well.
 */
#include "sync/console/ConsoleControls.h"

#include <QFontMetrics>
#include <QStyle>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>

namespace console {

namespace {

// The control's font at TextSize, narrowed and then made smaller while `needs` exceeds `room`.
template <class Needs>
QFont Fitted(QFont font, int room, Needs needs) {
    // Each fit starts again from full size and width, so a text that has become shorter gets its
    // larger letters back.
    font.setPixelSize(TextSize);
    font.setStretch(QFont::Unstretched);
    // The widths tried are 94, 88, 82, 76, 70 and 64 percent. Only then do the sizes 8, 7 and 6
    // follow, still at 64; a text too wide even at 6 pixels is returned that way.
    for (int stretch = 94; needs(font) > room && stretch >= 64; stretch -= 6)
        font.setStretch(stretch);
    for (int size = TextSize - 1; needs(font) > room && size >= 6; --size)
        font.setPixelSize(size);
    return font;
}

}  // namespace

QSize FitText(QWidget& control, const QString& text, int room, int padding) {
    const auto needs = [&](const QFont& font) { return QFontMetrics(font).horizontalAdvance(text) + padding; };
    const QFont font = Fitted(control.font(), room, needs);
    if (font != control.font())
        control.setFont(font);
    return {needs(font), QFontMetrics(font).height()};
}

void FitText(QLineEdit& field) {
    // The room and the need as the field measures them when it draws: inside its frame, its
    // text margins and two pixels each side, the text with its cursor and the bearings of its font.
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.rect = field.rect();
    option.lineWidth = field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field) : 0;
    const QMargins margins = field.textMargins();
    const int room = field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field).width() -
                     margins.left() - margins.right() - 2 * 2;
    const QString text = field.displayText();
    // A negative bearing means a letter reaches beyond its own advance: -1 adds a pixel, while a
    // positive bearing adds nothing.
    const auto needs = [&](const QFont& font) {
        const QFontMetrics metrics(font);
        return metrics.horizontalAdvance(text) + 1 + std::max(0, -metrics.minLeftBearing()) +
               std::max(0, -metrics.minRightBearing());
    };
    const QFont font = Fitted(field.font(), room, needs);
    if (font != field.font())
        field.setFont(font);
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
    // The lower half takes the odd pixel: a height of 23 is drawn as 11 and 12.
    option.rect = QRect(0, half, width(), height() - half);
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &option, &painter, this);
}

void UpDownArrows::mousePressEvent(QMouseEvent* event) {
    // The flag is set before the signal and cleared after it, so a handler can read it only while
    // the emit runs. That needs a direct connection; a queued one would find it false.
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
    // Qt has already flipped the state when clicked arrives, so a push button is flipped back
    // before Action. setChecked raises no clicked, so this does not call itself.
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
    // toggled follows changes from code and from clicks, which keeps the arrow's direction right
    // for both. Action hangs on clicked alone, so durdrawertriangle_Open can open the triangle
    // without the resizing in the Action handler.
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

// Qt reports only a real change of row, so the same row is announced by hand. Popup1_Open depends
// on this: with unit 0 and row 0 already shown, Popup1_Change still runs.
void PopupMenu::SetListIndex(int row) {
    if (row == currentIndex())
        emit Change();
    else
        setCurrentIndex(row);
}

}  // namespace console
