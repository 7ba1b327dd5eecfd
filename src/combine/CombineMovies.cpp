// The assistant's frame: its layout, the step indicator, the flow from page to page with each
// step's check and preparation, the rows of pages 2 and 3, and closing.

#include "combine/CombineMovies.h"

#include "combine/Points.h"
#include "combine/StepCount.h"
#include "controls/PlacedLabel.h"
#include "platform/fw/Application.h"
#include "platform/fw/Message.h"
#include "state/BundlePictures.h"
#include "state/KvlGlobals.h"

namespace {

constexpr int kWidth = 600, kHeight = 325;
constexpr int kPanelLeft = 40, kPanelTop = 152;
constexpr int kRowTop = 176, kRowStep = 30;
// A step's dimple is red until the step is reached, yellow while it is current and green once it
// is finished.
const QColor kToCome(0xCC, 0x28, 0x28), kCurrent(0xE5, 0xDD, 0x00), kFinished(0x00, 0xD8, 0x06);

// Controls on a page are placed in window coordinates, as the layout was drawn.
QRect OnPage(QRect inWindow) {
    // Pages fill the panel, whose corner is at (40, 152), so a control drawn at (40, 176) in the
    // window lands at (0, 24) on its page.
    return inWindow.translated(-kPanelLeft, -kPanelTop);
}

// Returns the control it has placed, so that creating, placing and storing one fit in a single
// expression.
template <class W>
W* OnPage(W* control, QRect inWindow) {
    control->setGeometry(OnPage(inWindow));
    controls::SetLook(control, 12);
    return control;
}

QLabel* PageLabel(QWidget* page, QRect where, const QString& text) {
    return controls::MakeLabel(page, OnPage(where), text);
}

QPushButton* PageButton(QWidget* page, QRect where, const QString& caption) {
    return OnPage(new QPushButton(caption, page), where);
}

void ChangeProgrammer(const char* method) {
    fw::MsgBox(QStringLiteral("Error No.99: Change Programmer. - CombineMovies,") + QLatin1String(method));
}

}  // namespace

CombineMovies::CombineMovies()
    : content_(new QWidget(this)),
      logo_(new QLabel(content_)),
      groupBox_(new QGroupBox(content_)),
      steppanel_(new QStackedWidget(content_)) {
    setWindowTitle(QStringLiteral("Assistant: Combine Movies"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setCentralWidget(content_);
    setFixedSize(kWidth, kHeight);

    logo_->setGeometry(20, 14, 128, 128);
    if (const PicturePtr logo = korvelLogo())
        logo_->setPixmap(QPixmap::fromImage(logo->Composited()));
    const char* captions[] = {"Step 1: How many Movies ?", "Step 2: Choose Source Movies",
                              "Step 3: Set In and Out Points", "Step 4: Choose Movie Destination", "Step 5: Finish"};
    // The dimples stand 27 pixels apart: the last starts at 122 and ends at 138, clear of the
    // panel at 152.
    for (int n = 0; n < 5; ++n) {
        auto* dimple = new controls::DimpleRw(content_);
        dimple->setGeometry(270, 14 + 27 * n, 16, 16);
        dimple->AcceptClicks = false;
        dimple->Toggle = false;
        dimple->Pressed = false;
        dimple->setBackgroundColor(kToCome);
        dimples_[size_t(n)] = dimple;
        stepTexts_[size_t(n)] = controls::MakeLabel(content_, {295, 15 + 27 * n, 285, 16}, QLatin1String(captions[n]));
    }
    groupBox_->setGeometry(20, kPanelTop, 560, 129);
    steppanel_->setGeometry(kPanelLeft, kPanelTop, 520, 129);
    // The loop variable is a reference to the pointer, so pages_ itself is filled; addWidget makes
    // the stack the owner of the page.
    for (QWidget*& page : pages_) {
        page = new QWidget;
        steppanel_->addWidget(page);
    }

    PageLabel(pages_[0], {40, 176, 306, 20}, QStringLiteral("How many movies do you want to combine ?"));
    s1HowMany_ = OnPage(new QLineEdit(pages_[0]), {358, 175, 30, 22});
    s1HowMany_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PageLabel(pages_[0], {394, 176, 100, 20}, QStringLiteral("movies, please."));

    // The row templates: invisible, element 0 of their arrays.
    s2choose_.push_back(PageButton(pages_[1], {40, 176, 100, 20}, QStringLiteral("Choose…")));
    // With the template at index 0, the copy for row i ends up at index i, the same index that the
    // Movie arrays use.
    s2name_.push_back(PageLabel(pages_[1], {180, 176, 376, 20}, QString()));
    s3name_.push_back(PageLabel(pages_[2], {40, 176, 217, 20}, QString()));
    s3set_.push_back(PageButton(pages_[2], {269, 176, 62, 20}, QStringLiteral("Set…")));
    s3points_.push_back(PageLabel(pages_[2], {343, 176, 217, 20}, QString()));
    for (QWidget* control : {static_cast<QWidget*>(s2choose_[0]), static_cast<QWidget*>(s2name_[0]),
                             static_cast<QWidget*>(s3name_[0]), static_cast<QWidget*>(s3set_[0]),
                             static_cast<QWidget*>(s3points_[0])})
        control->hide();

    s4save_ = PageButton(pages_[3], {40, 176, 100, 20}, QStringLiteral("Choose…"));
    s4name_ = PageLabel(pages_[3], {180, 176, 376, 20}, QString());
    PageLabel(pages_[3], {40, 215, 306, 20}, QStringLiteral("Combined Movie will be saved as …"));
    s4saveas_[0] = OnPage(new QRadioButton(QStringLiteral("Reference Movie"), pages_[3]), {358, 215, 190, 20});
    s4saveas_[1] = OnPage(new QRadioButton(QStringLiteral("Self-Contained Movie"), pages_[3]), {358, 238, 190, 20});
    s4saveas_[0]->setChecked(true);
    // The platform's default size.
    s5text_ = new QLabel(QStringLiteral("Saving the movie..."), pages_[4]);
    s5text_->setGeometry(OnPage(QRect(40, 176, 520, 20)));

    abort_ = new QPushButton(QStringLiteral("Cancel"), content_);
    abort_->setGeometry(368, 293, 100, 20);
    controls::SetLook(abort_, 12);
    stepnext_ = new QPushButton(QStringLiteral("Next Step"), content_);
    stepnext_->setGeometry(480, 293, 100, 20);
    controls::SetLook(stepnext_, 12);
    SetDialogButtons(stepnext_, abort_);

    connect(abort_, &QPushButton::clicked, this, [this] { WinClose(); });
    connect(stepnext_, &QPushButton::clicked, this, [this] { stepnext_Action(); });
    connect(s4save_, &QPushButton::clicked, this, [this] { s4save_Action(); });
    connect(steppanel_, &QStackedWidget::currentChanged, this, [this] { steppanel_Change(); });

    // The panel opens on page 0, which prepares step 1.
    steppanel_->setCurrentIndex(0);
    // Called by hand because the stack is already on page 0 once its first page is added, so
    // setting index 0 again emits no currentChanged.
    steppanel_Change();
}

void CombineMovies::WinClose() {
    Close();
}

// Moves on only when the current step accepts its input. Changing the index emits currentChanged,
// so the next step's preparation runs inside setCurrentIndex. On the last page finishstep closes
// the window and there is no page to move to.
void CombineMovies::stepnext_Action() {
    const int page = steppanel_->currentIndex();
    if (!finishstep(page + 1))
        return;
    if (page >= 0 && page <= 3)
        steppanel_->setCurrentIndex(page + 1);
}

void CombineMovies::steppanel_Change() {
    // Pages count from 0 and steps from 1.
    prepstep(steppanel_->currentIndex() + 1);
}

// A false result keeps the assistant on its page; the step itself has told the user why.
bool CombineMovies::finishstep(int32_t step) {
    switch (step) {
        case 1:
            return finishstep1();
        case 2:
            return finishstep2();
        case 3:
            return finishstep3();
        case 4:
            return finishstep4();
        case 5:
            return finishstep5();
        default:
            ChangeProgrammer("finishstep");
            return false;
    }
}

void CombineMovies::prepstep(int32_t step) {
    switch (step) {
        case 1:
            return prepstep1();
        case 2:
            return prepstep2();
        case 3:
            return prepstep3();
        case 4:
            return prepstep4();
        case 5:
            return prepstep5();
        default:
            ChangeProgrammer("prepstep");
    }
}

void CombineMovies::MakeCurrent(int step) {
    StepDimple(step)->setBackgroundColor(kCurrent);
    controls::SetLook(StepTexts(step), 12, true);
}

void CombineMovies::MarkFinished(int step) {
    StepDimple(step)->setBackgroundColor(kFinished);
    controls::SetLook(StepTexts(step), 12);
}

void CombineMovies::prepstep1() {
    MakeCurrent(1);
    s1HowMany_->setText(QStringLiteral("2"));
    s1HowMany_->setFocus();
    // The suggested 2 is selected, so the first digit typed replaces it.
    s1HowMany_->setSelection(0, 2);
}

bool CombineMovies::finishstep1() {
    const combine::CountCheck check = combine::CheckMovieCount(s1HowMany_->text());
    if (!check.count) {
        fw::MsgBox(check.message);
        return false;
    }
    HowMany_ = *check.count;
    // Index 0 belongs to the combined movie and the sources start at 1, so three movies need four
    // elements. Assigning, rather than resizing, also clears whatever the arrays held before.
    const size_t elements = size_t(HowMany_) + 1;
    MovieFolderItem_.assign(elements, std::nullopt);
    MovieChosenFile_.assign(elements, std::nullopt);
    MovieName_.assign(elements, QString());
    MovieCodecs_.assign(elements, QString());
    MovieEditableMovie_.assign(elements, nullptr);
    MovieINs_.assign(elements, 0);
    MovieOUTs_.assign(elements, 0);
    MarkFinished(1);
    return true;
}

// Makes the window, the buttons and the panel `by` pixels taller (shorter when negative); the
// top edge and the horizontal centre stay in place.
void CombineMovies::Grow(int32_t by) {
    if (by == 0)
        return;
    // The window has a fixed size, which would block the resize, so the limits are lifted first
    // and set again at the size reached.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    KvlGlobals::SmoothResize(*this, width(), height() + by, 4);
    setFixedSize(width(), height());
    // The buttons sit below the panel and only move, while the group box and the panel stretch by
    // the same amount.
    for (QPushButton* button : {abort_, stepnext_})
        button->move(button->x(), button->y() + by);
    groupBox_->resize(groupBox_->width(), groupBox_->height() + by);
    steppanel_->resize(steppanel_->width(), steppanel_->height() + by);
}

void CombineMovies::prepstep2() {
    MakeCurrent(2);
    // Three rows fit the panel: the third ends at 256 and the panel at 281, but a fourth would end
    // at 286. Five movies therefore add 60 pixels. The amount is kept so that step 4 can take it
    // back.
    if (HowMany_ > 3) {
        grownBy_ = (HowMany_ - 3) * kRowStep;
        Grow(grownBy_);
    }
    for (int32_t row = 1; row <= HowMany_; ++row) {
        s2createrow(row);
        fw::YieldToOtherThreads();
    }
}

namespace {

// Row i's copy of a template stands 30 (i - 1) pixels below it.
QRect RowPlace(const QWidget* templ, int32_t row) {
    return templ->geometry().translated(0, (row - 1) * kRowStep);
}

// Appends the copy, so rows must be made in order from 1, once each, or index and row number part
// ways.
QPushButton* RowButton(std::vector<QPushButton*>& array, int32_t row) {
    auto* copy = new QPushButton(array[0]->text(), array[0]->parentWidget());
    copy->setGeometry(RowPlace(array[0], row));
    copy->setFont(array[0]->font());
    // Qt leaves a child hidden when it is added to a parent already on screen, so the copy has to
    // be shown explicitly.
    copy->show();
    array.push_back(copy);
    return copy;
}

void RowLabel(std::vector<QLabel*>& array, int32_t row) {
    QLabel* copy = controls::MakeLabel(array[0]->parentWidget(), RowPlace(array[0], row), array[0]->text());
    copy->show();
    array.push_back(copy);
}

}  // namespace

void CombineMovies::s2createrow(int32_t row) {
    QPushButton* choose = RowButton(s2choose_, row);
    RowLabel(s2name_, row);
    // The row is captured by value, so one handler serves all the buttons and still knows which
    // was pressed.
    connect(choose, &QPushButton::clicked, this, [this, row] { s2choose_Action(row); });
}

void CombineMovies::s3createrow(int32_t row) {
    RowLabel(s3name_, row);
    RowLabel(s3points_, row);
    QPushButton* set = RowButton(s3set_, row);
    connect(set, &QPushButton::clicked, this, [this, row] { s3set_Action(row); });
}

// Needs the row's label, so s3createrow must have run for this row first.
void CombineMovies::ShowPoints(int32_t row) {
    s3points_[size_t(row)]->setText(combine::PointsText({MovieINs_[size_t(row)], MovieOUTs_[size_t(row)]}));
}

void CombineMovies::prepstep3() {
    MakeCurrent(3);
    for (int32_t row = 1; row <= HowMany_; ++row) {
        s3createrow(row);
        fw::YieldToOtherThreads();
    }
    // A second pass fills the rows in. Each source starts with its whole length selected, from 0
    // to its duration.
    for (int32_t row = 1; row <= HowMany_; ++row) {
        const size_t i = size_t(row);
        s3name_[i]->setText(MovieName_[i]);
        MovieINs_[i] = 0;
        // The row's movie must be set by the time this step is prepared, since the pointer is
        // dereferenced here.
        const mov::Movie& movie = *MovieEditableMovie_[i];
        // Movie units become seconds: a duration of 15000 at a time scale of 600 gives 25. A time
        // scale of 0 gives 0 instead of a division by zero.
        MovieOUTs_[i] = movie.header.timeScale ? double(movie.header.duration) / movie.header.timeScale : 0;
        ShowPoints(row);
        fw::YieldToOtherThreads();
    }
}

// There is nothing to refuse here, since each row already has its points from the preparation.
bool CombineMovies::finishstep3() {
    MarkFinished(3);
    return true;
}

void CombineMovies::prepstep4() {
    MakeCurrent(4);
    // Pages 4 and 5 have no rows, so the window returns to its first height. Clearing the amount
    // keeps a further call from shrinking it again.
    Grow(-grownBy_);
    grownBy_ = 0;
    s4saveas_[0]->setChecked(true);
    stepnext_->setText(QStringLiteral("Finish"));
}

bool CombineMovies::finishstep4() {
    // 0 stands for a reference movie and 1 for a self-contained one.
    TypeOfNewMovie_ = s4saveas_[1]->isChecked() ? 1 : 0;
    // Element 0 holds the destination, which has to be chosen before the step can end.
    if (!MovieFolderItem_[0]) {
        fw::MsgBox(QStringLiteral("Please choose a location for your new Combined Movie !") + fw::EndOfLine +
                   fw::EndOfLine + QStringLiteral("The Movie will be created on your hard disc and can be opened later."));
        return false;
    }
    MarkFinished(4);
    return true;
}

// Does the actual work while the page is being prepared, still inside the click that finished step
// 4. Success turns the dimple green; after a failure it stays yellow and the text says that
// nothing was saved.
void CombineMovies::prepstep5() {
    MakeCurrent(5);
    stepnext_->setText(QStringLiteral("Close"));
    // Both buttons are off during the work, so it can be neither cancelled nor left halfway
    // through them. Only Close comes back afterwards, whatever the result.
    stepnext_->setEnabled(false);
    abort_->setEnabled(false);
    s5text_->setText(QStringLiteral("Saving the Movie..."));
    // SaveMovie runs only if CombineMovie succeeded.
    const bool saved = CombineMovie() && SaveMovie();
    if (saved) {
        s5text_->setText(QStringLiteral("Saving the Movie...   Done !"));
        MarkFinished(5);
    } else {
        s5text_->setText(QStringLiteral("Saving the Movie...   Failed: the movie was not saved."));
    }
    stepnext_->setEnabled(true);
}

// Reached through the next button, which reads Close by now.
bool CombineMovies::finishstep5() {
    WinClose();
    return true;
}
