// The "Crop Movie" window's settings and its controls, made in the window's creation order,
// each placed (in window coordinates; the group boxes are frames behind them), set up and
// bound to its handler.

#include <QFrame>

#include "geometry/Crop.h"

namespace {

// Callers give just the horizontal alignment; vertical centring is added here.
QLabel* Label(QWidget* parent, const QString& text, QRect place, Qt::Alignment align) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setAlignment(align | Qt::AlignVCenter);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

// Window coordinates by edge index, 32 pixels apart. The fields, their arrows and their captions
// all take their height from this table, so a row moves as a whole.
constexpr std::array<int, 4> FieldTops{174, 206, 238, 270};
constexpr std::array<const char*, 4> EdgeNames{"Top", "Bottom", "Left", "Right"};
// Filler text that CropPos_Open replaces with the stored amounts before the window is shown.
constexpr std::array<const char*, 4> Placeholders{"10", "20", "30", "40"};
// The preview panel's place: its pages' controls are placed from it.
constexpr QPoint PanelAt{328, 43};

}  // namespace

void Crop::Layout() {
    setWindowTitle(QStringLiteral("Crop Movie"));
    // A floating window with a title bar and a minimise button, no close or maximise button.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    // The controls sit at absolute positions, so the size is fixed. The rightmost ones end at 648,
    // which leaves the same margin of 20 as on the left.
    setFixedSize(668, 480);
    content_ = new QWidget(this);
    setCentralWidget(content_);
}

void Crop::CreateControls() {
    _CreateControls0();
    _CreateControls1();
}

// The creation order carries meaning: later siblings lie above earlier ones, so each group box is
// made before the texts and fields that stand inside it.
void Crop::_CreateControls0() {
    QWidget* w = content_;
    const auto makeBox = [&](int index, int top, int height) {
        box_[size_t(index)] = new QGroupBox(w);
        box_[size_t(index)]->setGeometry(20, top, 280, height);
        box_[size_t(index)]->setFocusPolicy(Qt::NoFocus);
    };
    const auto makeField = [&](int index) {
        auto* field = new controls::KvlNumericalEditField(w);
        field->setGeometry(132, FieldTops[size_t(index)], 38, 22);
        field->setText(QString::fromLatin1(Placeholders[size_t(index)]));
        field->setAlignment(Qt::AlignRight);
        field->setMaxLength(4);
        field->setSelectAfterChange(true);
        field->setCatchUpDownArrows(true);
        // Left and right stay with the text cursor inside the field instead of walking the focus.
        field->setCatchLeftRightArrows(false);
        field->setArrowStep(1);
        // The same steps of 1 and 10 that stepAmount uses for the arrow buttons, so keyboard and
        // mouse behave alike.
        field->setShiftArrowStep(10);
        // index is captured by value, because the handler outlives this call of makeField.
        connect(field, &controls::KvlEditField::Changed, this, [this, index] { CropPos_Changed(index); });
        cropPos_[size_t(index)] = field;
    };
    const auto makeArrows = [&](int index) {
        auto* arrows = new console::UpDownArrows(w);
        arrows->setGeometry(182, FieldTops[size_t(index)] + 1, 13, 23);
        // A click on the arrows leaves the keyboard focus where it is.
        arrows->setFocusPolicy(Qt::NoFocus);
        connect(arrows, &console::UpDownArrows::Up, this, [this, index] { CropPosArrow_Up(index); });
        connect(arrows, &console::UpDownArrows::Down, this, [this, index] { CropPosArrow_Down(index); });
        cropPosArrow_[size_t(index)] = arrows;
    };
    const auto makeText = [&](int index, const QString& caption, QRect place, Qt::Alignment align) {
        text_[size_t(index)] = Label(w, caption, place, align);
    };

    makeBox(0, 14, 80);
    // The size is a filler that olddimtext_Open overwrites; newdimtext_ below is filled in the
    // same way.
    olddimtext_ = Label(w, QStringLiteral("320 x 240"), {20, 58, 280, 20}, Qt::AlignHCenter);
    makeText(0, QStringLiteral("Original Movie Dimensions:"), {20, 30, 280, 20}, Qt::AlignHCenter);
    makeBox(1, 106, 262);
    makeField(1);
    makeField(3);
    makeArrows(1);
    makeArrows(3);
    // The edge captions take the text indexes 3 to 6, and 0, 1, 2 and 7 are given singly. Edge 2,
    // "Left", becomes text 5 at height 238 + 1 = 239.
    for (int edge = 0; edge < 4; ++edge)
        makeText(3 + edge, QString::fromLatin1(EdgeNames[size_t(edge)]),
                 {40, FieldTops[size_t(edge)] + 1, 80, 20}, Qt::AlignRight);
    crpresets_ = new console::PopupMenu(w);
    crpresets_->setGeometry(132, 312, 25, 21);
    // The rows must keep the order of CropPresets, because CRPresets_Change passes the bare row
    // number to PresetAmounts.
    for (const geometry::CropPreset& preset : geometry::CropPresets())
        crpresets_->addItem(QString::fromLatin1(preset.text));
    // Connected after the rows are added, so filling the popup cannot apply a preset.
    connect(crpresets_, &console::PopupMenu::Change, this, [this] { CRPresets_Change(); });
    makeText(7, QStringLiteral("Presets:"), {40, 313, 80, 20}, Qt::AlignRight);
    makeText(2, QStringLiteral("Crop"), {20, 133, 280, 20}, Qt::AlignHCenter);
    makeField(2);
    makeField(0);
    makeArrows(0);
    makeArrows(2);
    makeBox(2, 380, 80);
    newdimtext_ = Label(w, QStringLiteral("640 x 480"), {20, 424, 280, 20}, Qt::AlignHCenter);
    makeText(1, QStringLiteral("New Movie Dimensions:"), {20, 396, 280, 20}, Qt::AlignHCenter);

    crbutton_[0] = new QPushButton(QStringLiteral("Cancel"), w);
    crbutton_[0]->setGeometry(476, 438, 80, 22);
    connect(crbutton_[0], &QPushButton::clicked, this, [this] { CRButton_Action(0); });
    crbutton_[1] = new QPushButton(QStringLiteral("Crop"), w);
    crbutton_[1]->setGeometry(568, 438, 80, 22);
    connect(crbutton_[1], &QPushButton::clicked, this, [this] { CRButton_Action(1); });
    // Return and Enter press "Crop", Escape "Cancel", when no field takes them.
    SetDialogButtons(crbutton_[1], crbutton_[0]);

    // Page 0 holds the "No preview available" text, page 1 the player with its slider. The panel
    // starts on page 0, so no empty player shows before there is a preview.
    previewPanel_ = new QStackedWidget(w);
    previewPanel_->setGeometry(QRect(PanelAt, QSize(320, 383)));
    auto* sorryPage = new QWidget(previewPanel_);
    auto* playerPage = new QWidget(previewPanel_);
    previewPanel_->addWidget(sorryPage);
    previewPanel_->addWidget(playerPage);
    previewPanel_->setCurrentIndex(0);
    // Subtracting PanelAt turns window coordinates into page coordinates: (328, 378) becomes (0,
    // 335), below the player, which ends at 320.
    previewPositionText_ = Label(playerPage, QStringLiteral("Preview\nPosition:"),
                                 QRect(QPoint(328, 378) - PanelAt, QSize(60, 36)), Qt::AlignLeft);
    previewPositionSlider_ = new QSlider(Qt::Horizontal, playerPage);
    previewPositionSlider_->setGeometry(QRect(QPoint(400, 382) - PanelAt, QSize(248, 20)));
    previewPositionSlider_->setRange(0, 100);
    previewPositionSlider_->setSingleStep(2);
    previewPositionSlider_->setPageStep(2);
    // With tracking off, dragging raises valueChanged on release and not at every step, so a drag
    // asks for one new preview position.
    previewPositionSlider_->setTracking(false);
    previewPositionSlider_->setTickPosition(QSlider::NoTicks);
    connect(previewPositionSlider_, &QSlider::valueChanged, this,
            [this] { PreviewPositionSlider_ValueChanged(); });
    previewSorryText_ = Label(sorryPage, QStringLiteral("No preview available"),
                              QRect(QPoint(331, 176) - PanelAt, QSize(314, 60)), Qt::AlignHCenter);
    previewPlayer_ = new controls::KvlMoviePlayer(playerPage);
    previewPlayer_->setGeometry(0, 0, 320, 320);
    previewPlayer_->setController(fw::MoviePlayer::NoController);
    previewPlayer_->setAutoPlay(false);
    previewPlayer_->setLooping(false);
    previewPlayer_->setPalindrome(false);
    previewPlayer_->setHasStep(false);
    previewPlayer_->setSpeaker(false);
    previewPlayer_->setBorder(false);
    previewPlayer_->setAutoResize(false);
    previewPlayer_->setKeepAspect(false);
    connect(previewPlayer_, &fw::MoviePlayer::Played, this, [this] { PreviewPlayer_Play(); });
    // A child of the content and not of a page, so the heading stays visible whichever page shows.
    previewLabel_ = Label(w, QStringLiteral("Preview"), {328, 14, 320, 20}, Qt::AlignHCenter);

    // The keyboard: top, bottom, left, right, then the presets.
    setTabOrder(cropPos_[0], cropPos_[1]);
    // Each call puts its second control right after its first, so the chain has to be built from
    // front to back. Without it the focus would follow the creation order, which is bottom, right,
    // left, top.
    setTabOrder(cropPos_[1], cropPos_[2]);
    setTabOrder(cropPos_[2], cropPos_[3]);
    setTabOrder(cropPos_[3], crpresets_);
}

void Crop::_CreateControls1() {
    auto* line = new QFrame(content_);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    // Stands in the gap between the group boxes, which end at 300, and the preview panel, which
    // starts at 328.
    line->setGeometry(312, 14, 4, 446);
    separator1_ = line;
}

// The lower bound matters as much as the upper one, since a negative index cast to size_t would be
// huge. The arrays start out as null pointers, so a window refused before its controls were made
// answers null for valid indexes too.
QGroupBox* Crop::box(int index) const {
    return index >= 0 && index < 3 ? box_[size_t(index)] : nullptr;
}
QLabel* Crop::text(int index) const {
    return index >= 0 && index < 8 ? text_[size_t(index)] : nullptr;
}
// The index is the edge (0 top, 1 bottom, 2 left, 3 right), not the order in which the fields were
// made.
controls::KvlNumericalEditField* Crop::CropPos(int index) const {
    return index >= 0 && index < 4 ? cropPos_[size_t(index)] : nullptr;
}
console::UpDownArrows* Crop::CropPosArrow(int index) const {
    return index >= 0 && index < 4 ? cropPosArrow_[size_t(index)] : nullptr;
}
QPushButton* Crop::CRButton(int index) const {
    return index == 0 || index == 1 ? crbutton_[size_t(index)] : nullptr;
}
