// The "Change Ratio" window's settings and its 21 controls, made in tab order, each placed,
// set up and bound to its handler.

#include <QFont>

#include "controls/Canvas.h"
#include "controls/NumericText.h"
#include "geometry/Ratio.h"

namespace {

// The system font at the layout's sizes, in pixels: 12, and 9 for the column heads.
enum class TextSize { Normal, Small };

// Builds a label that the parent widget owns. Callers pass only the horizontal alignment; vertical
// centring is added here. The text takes no mouse interaction, so it can't be selected.
QLabel* Label(QWidget* parent, const QString& text, QRect place, Qt::Alignment align,
              TextSize size = TextSize::Normal) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setAlignment(align | Qt::AlignVCenter);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    if (size == TextSize::Small) {
        QFont font = label->font();
        font.setPixelSize(9);
        label->setFont(font);
    }
    return label;
}

// Builds the fields for both sizes and for the ratio with the same settings. Only the size fields
// pass true for the up and down arrows, with a step of 1 pixel, or 10 with Shift. Left and right
// are not caught in any of them.
controls::KvlNumericalEditField* Field(QWidget* parent, QRect place, bool stepsWithArrows) {
    auto* field = new controls::KvlNumericalEditField(parent);
    field->setGeometry(place);
    field->setSelectAfterChange(true);
    field->setCatchLeftRightArrows(false);
    field->setCatchUpDownArrows(stepsWithArrows);
    field->setArrowStep(1);
    field->setShiftArrowStep(10);
    return field;
}

}  // namespace

// Has to run before CreateControls, because every control made there takes content_ as its parent.
void Ratio::Layout() {
    setWindowTitle(QStringLiteral("Change Ratio"));
    // CustomizeWindowHint drops the default title bar buttons, so the title, close and minimize
    // hints are named one by one. Maximize is left out, in keeping with the fixed size.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setWindowModality(Qt::ApplicationModal);
    // The controls sit at absolute coordinates with no layout manager, so the window must not
    // resize. The outermost edges, 333 across and 163 down, fit inside 353 by 183; a control moved
    // further out needs a larger window.
    setFixedSize(353, 183);
    content_ = new QWidget(this);
    setCentralWidget(content_);
    // Set on the content widget so that the controls inherit 12 pixels; the small labels override
    // it with a font of their own.
    QFont font = content_->font();
    font.setPixelSize(12);
    content_->setFont(font);
}

void Ratio::CreateControls() {
    _CreateControls0();
}

void Ratio::_CreateControls0() {
    // Slot 0 of each control array stays null, since numbering starts at 1. The order of creation
    // also matters: Qt's default tab order follows it, and later siblings stack above earlier
    // ones.
    QWidget* w = content_;
    desc_[1] = Label(w, QStringLiteral("Width"), {130, 14, 30, 12}, Qt::AlignHCenter, TextSize::Small);
    desc_[2] = Label(w, QStringLiteral("Height"), {195, 14, 30, 12}, Qt::AlignHCenter, TextSize::Small);
    desc_[3] = Label(w, QStringLiteral("Ratio"), {265, 14, 30, 12}, Qt::AlignLeft, TextSize::Small);
    desc_[4] = Label(w, QStringLiteral("Current Size:"), {20, 38, 90, 18}, Qt::AlignLeft);
    current_[1] = Label(w, QString(), {130, 38, 30, 18}, Qt::AlignHCenter);
    desc_[5] = Label(w, QStringLiteral("x"), {174, 38, 8, 18}, Qt::AlignHCenter);
    current_[2] = Label(w, QString(), {195, 38, 30, 18}, Qt::AlignHCenter);
    currentratio_ = Label(w, QString(), {265, 38, 44, 18}, Qt::AlignRight);
    desc_[6] = Label(w, QStringLiteral("New Size:"), {20, 69, 90, 18}, Qt::AlignLeft);

    // The edit field made next encloses this label (127 to 163 across, around 130 to 160) and lies
    // above it, being created later. Move the two together.
    news_[1] = Label(w, QString(), {130, 69, 30, 18}, Qt::AlignHCenter);
    news_[1]->setToolTip(QStringLiteral("Enter a new Value for the width."));
    newedit_[1] = Field(w, {127, 67, 36, 22}, true);
    newedit_[1]->setAlignment(Qt::AlignHCenter);
    // Both size fields share one handler, and the lambda supplies the side number. Passing `this`
    // as context ends the connection when the window is destroyed.
    connect(newedit_[1], &controls::KvlEditField::Changed, this, [this] { newedit_Changed(1); });
    desc_[7] = Label(w, QStringLiteral("x"), {174, 69, 8, 18}, Qt::AlignHCenter);
    news_[2] = Label(w, QString(), {195, 69, 30, 18}, Qt::AlignHCenter);
    news_[2]->setToolTip(QStringLiteral("Enter a new Value for the height."));
    newedit_[2] = Field(w, {192, 67, 36, 22}, true);
    newedit_[2]->setAlignment(Qt::AlignHCenter);
    connect(newedit_[2], &controls::KvlEditField::Changed, this, [this] { newedit_Changed(2); });

    const QString ratioHelp = QStringLiteral("Choose a ratio. (Either Height or Width has to be locked.)");
    newratioedit_ = Field(w, {262, 67, 47, 22}, false);
    // Matches the initial state of the locks: with neither side locked there is nothing to derive
    // a size from, so the ratio field and its pop-up start disabled.
    newratioedit_->setEnabled(false);
    newratioedit_->setToolTip(ratioHelp);
    // A ratio of 0 or below would divide by zero or give a negative side.
    newratioedit_->SpecialCheck = [](QString& candidate) {
        // The result is negated: true marks a candidate that is not a usable ratio.
        return !geometry::IsUsableRatio(controls::Val(candidate.toStdString()));
    };
    connect(newratioedit_, &controls::KvlEditField::Changed, this, [this] { newratioedit_Changed(); });
    newratiopopup_ = new console::PopupMenu(w);
    newratiopopup_->setGeometry(313, 68, 20, 20);
    newratiopopup_->setEnabled(false);
    newratiopopup_->setToolTip(ratioHelp);
    connect(newratiopopup_, &console::PopupMenu::Change, this, [this] { newratiopopup_Change(); });

    // Each lock starts at the same x as its size field (127 or 192) and at y 90, just under the
    // field's lower edge at 89.
    for (int side : {1, 2}) {
        auto* canvas = new controls::Canvas(w);
        canvas->setGeometry(side == 1 ? 127 : 192, 90, 20, 20);
        canvas->setToolTip(side == 1 ? QStringLiteral("Lock Width Value")
                                     : QStringLiteral("LOCK Height Value"));
        // The side is captured by value because the loop variable is gone by the time a click
        // arrives. The handler's bool result is not used here.
        connect(canvas, &controls::Canvas::MouseDown, this, [this, side] { lock_MouseDown(side); });
        lock_[size_t(side)] = canvas;
    }

    revert_ = new QPushButton(QStringLiteral("Original Size…"), w);
    revert_->setGeometry(20, 143, 120, 20);
    revert_->setEnabled(false);
    revert_->setToolTip(QStringLiteral("Restore the original Width and Height Values."));
    connect(revert_, &QPushButton::clicked, this, [this] { revert_Action(); });
    // Made before "Ok" although its index is 2, so the tab order runs left to right: "Cancel" at
    // 182, then "Ok" at 263.
    button_[2] = new QPushButton(QStringLiteral("Cancel"), w);
    button_[2]->setGeometry(182, 143, 69, 20);
    connect(button_[2], &QPushButton::clicked, this, [this] { button_Action(2); });
    button_[1] = new QPushButton(QStringLiteral("Ok"), w);
    button_[1]->setGeometry(263, 143, 69, 20);
    connect(button_[1], &QPushButton::clicked, this, [this] { button_Action(1); });
    // Return and Enter press "Ok", Escape "Cancel", when no field takes them.
    SetDialogButtons(button_[1], button_[2]);
}

// Like the accessors below, gives null for a number outside its range, including the unused slot
// 0, so callers must check before using a computed index.
QLabel* Ratio::desc(int index) const {
    return index >= 1 && index <= 7 ? desc_[size_t(index)] : nullptr;
}
QLabel* Ratio::current(int side) const {
    return side == 1 || side == 2 ? current_[size_t(side)] : nullptr;
}
QLabel* Ratio::news(int side) const {
    return side == 1 || side == 2 ? news_[size_t(side)] : nullptr;
}
controls::KvlNumericalEditField* Ratio::newedit(int side) const {
    return side == 1 || side == 2 ? newedit_[size_t(side)] : nullptr;
}
QWidget* Ratio::lock(int side) const {
    return side == 1 || side == 2 ? lock_[size_t(side)] : nullptr;
}
QPushButton* Ratio::button(int index) const {
    return index == 1 || index == 2 ? button_[size_t(index)] : nullptr;
}
