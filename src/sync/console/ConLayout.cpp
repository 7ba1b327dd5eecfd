// The console's layout: the window's settings and its 76 controls, made in the console's
// control order, each placed, styled and bound to its handler. All 21 columns are always made;
// the constructor hides those beyond the movie's tracks.

#include <QFont>
#include <algorithm>

#include "platform/fw/Message.h"
#include "sync/console/Con.h"

namespace {

// The enumerators name the controls that belong to no column. Their order here decides nothing:
// the lists in _CreateControls0 fix the order of creation, and makeShared tells the values apart
// by name.
enum Shared {
    MakeArrows2,
    MakeConCanvas,
    MakeArrows1,
    MakeText1_0,
    MakeText1_1,
    MakeText1_2,
    MakeText1_3,
    MakePopup1,
    MakeDurbevel0,
    MakeDurbevel1,
    MakeText2,
    MakeDurdrawer,
    MakeDurdrawertriangle
};
// makeColumnControl tests for Trackbutton and for Track and takes any other value as Dur, so a
// fourth kind would need a branch of its own there.
enum ColumnControl { Trackbutton, Track, Dur };

const QString& Line() {
    return fw::EndOfLine;
}

// Both pairs of arrows carry this text. The Ctrl-click it names is what UpDownArrows reports
// through IsContextualClick, on which arrowStep opens the step menu instead of changing a value.
QString ArrowsHelp() {
    return QStringLiteral("UP        - play the selected track(s) LATER.") + Line() +
           QStringLiteral("DOWN  - play the selected track(s) EARLIER.") + Line() + Line() +
           QStringLiteral("CTRL-Click to edit the step width.");
}

// The font is copied from the control and set back whole, so it keeps the size the control already
// has and only the slant changes.
void SetItalic(QWidget* control) {
    QFont font = control->font();
    font.setItalic(true);
    control->setFont(font);
}

// The place given is only a start: fitCaptions later changes the font and may enlarge the label.
// The parent owns the label, so the pointer returned must not be deleted while the parent still
// holds it.
QLabel* Caption(QWidget* parent, const QString& text, QRect place, bool wraps, Qt::Alignment align) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setWordWrap(wraps);
    label->setAlignment(align | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

}  // namespace

// This has to run before CreateControls, because it makes content_, the parent of the controls,
// and sets the font they inherit from it.
void Con::Layout() {
    setWindowTitle(QStringLiteral("+"));
    // A floating window without buttons: it has no close box, and a minimised tool window would
    // have nowhere to come back from. Window managers that draw their own buttons on every title
    // bar leave a window without one alone; it is moved by its background instead.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // Showing the console leaves the active window active, so the keyboard stays with the window
    // the user was working in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The starting height has room for the duration row, whose fields end at 56 + 16 = 72.
    resize(console::LayoutWidth, 80);
    content_ = new QWidget(this);
    setCentralWidget(content_);
    // "System" at the layout's size, inherited by every control that shows text.
    QFont font = content_->font();
    // A size in pixels keeps the text in step with the layout's pixel coordinates, whatever the
    // screen's dots per inch; a size in points would grow or shrink against them.
    font.setPixelSize(console::TextSize);
    content_->setFont(font);
}

// The three parts make 30, 30 and 16 controls, 76 in all, and must run in this order: the last one
// chains fields the first two have made, and fitCaptions measures captions and the position of
// arrows2_.
void Con::CreateControls() {
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    fitCaptions();
}

void Con::fitCaptions() {
    // The layout was drawn for smaller type than this system's: each caption gets the height
    // of its line, and one that would run into its neighbour a smaller size.
    for (QLabel* caption : text1_) {
        // The caption's own width is the room, so the text is narrowed to it and only the height
        // of the result is used.
        const QSize needs = console::FitText(*caption, caption->text(), caption->width(), 0);
        caption->resize(caption->width(), std::max(caption->height(), needs.height()));
    }
    // This caption may grow sideways up to one pixel short of the arrows: 56 - 1 - 8 gives 47
    // pixels of room against a drawn width of 45.
    const QSize needs = console::FitText(*text2_, text2_->text(), arrows2_->x() - 1 - text2_->x(), 0);
    text2_->resize(std::max(text2_->width(), needs.width()), std::max(text2_->height(), needs.height()));
}

// Siblings stack in the order they are made, the later ones on top, so moving a line here can
// change which control covers another where their edges meet. Columns 1 to 5 are made kind by
// kind, the later ones column by column.
void Con::_CreateControls0() {
    for (Shared control : {MakeArrows2, MakeConCanvas, MakeArrows1, MakeText1_1, MakeText1_2})
        makeShared(control);
    for (ColumnControl kind : {Trackbutton, Track})
        for (int column = 1; column <= 5; ++column)
            makeColumnControl(kind, column);
    makeShared(MakeText1_3);
    makeShared(MakePopup1);
    for (int column = 1; column <= 5; ++column)
        makeColumnControl(Dur, column);
    // The drawer frame must come before the triangle, which takes it as its parent.
    for (Shared control :
         {MakeDurbevel0, MakeDurbevel1, MakeText2, MakeText1_0, MakeDurdrawer, MakeDurdrawertriangle})
        makeShared(control);
    makeColumnControl(Trackbutton, 6);
    makeColumnControl(Track, 6);
}

// The cuts between the three parts fall inside columns 6 and 16: the button and offset field are
// made in one part, the duration field at the start of the next.
void Con::_CreateControls1() {
    makeColumnControl(Dur, 6);
    for (int column = 7; column <= 15; ++column)
        for (ColumnControl kind : {Trackbutton, Track, Dur})
            makeColumnControl(kind, column);
    makeColumnControl(Trackbutton, 16);
    makeColumnControl(Track, 16);
}

void Con::_CreateControls2() {
    makeColumnControl(Dur, 16);
    // Column 21 covers x 861 to 900. A 22nd would reach 939 and run into the pop-up, which starts
    // at 938, so a higher MaxColumns also needs a new place for the controls on the right.
    for (int column = 17; column <= console::MaxColumns; ++column)
        for (ColumnControl kind : {Trackbutton, Track, Dur})
            makeColumnControl(kind, column);
    // Tab goes through the offset fields, the pop-up, then the duration fields.
    QWidget* previous = nullptr;
    // The lambda holds previous by reference, so each call links its widget to the one before; the
    // first call has nothing to link and only remembers its widget.
    auto chain = [&previous](QWidget* next) {
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    };
    // Columns count from 1, and every field must exist by now. Hidden fields can stay in the chain
    // because Qt passes over them when Tab is pressed, so the order holds with the duration row
    // open or closed.
    for (int column = 1; column <= console::MaxColumns; ++column)
        chain(tracks_[column]);
    chain(popup1_);
    for (int column = 1; column <= console::MaxColumns; ++column)
        chain(durs_[column]);
}

// The parameter is a plain int because Shared is local to this file. Each control is owned by its
// parent widget, and the members only point to it; a value without a case makes nothing.
void Con::makeShared(int which) {
    const Qt::Alignment left = Qt::AlignLeft;
    switch (which) {
        case MakeArrows2:
            arrows2_ = new console::UpDownArrows(content_);
            arrows2_->setObjectName(QStringLiteral("Arrows2"));
            arrows2_->setGeometry(56, 49, 13, 23);
            // The duration row starts closed: these arrows, the "Duration" caption, the two mode
            // buttons and the duration fields are all hidden when made, and drawdur shows or hides
            // them together.
            arrows2_->hide();
            arrows2_->setToolTip(ArrowsHelp());
            connect(arrows2_, &console::UpDownArrows::Up, this, &Con::Arrows2_Up);
            connect(arrows2_, &console::UpDownArrows::Down, this, &Con::Arrows2_Down);
            break;
        case MakeConCanvas:
            canvas_ = new QWidget(content_);
            canvas_->setObjectName(QStringLiteral("ConCanvas"));
            canvas_->setGeometry(218, 44, 1, 4);
            canvas_->setAutoFillBackground(true);
            canvas_->setFocusPolicy(Qt::NoFocus);
            canvas_->hide();
            canvas_->setToolTip(QStringLiteral("Press Ctrl-G to hide this window."));
            break;
        case MakeArrows1:
            arrows1_ = new console::UpDownArrows(content_);
            arrows1_->setObjectName(QStringLiteral("Arrows1"));
            arrows1_->setGeometry(56, 6, 13, 30);
            arrows1_->setToolTip(ArrowsHelp());
            connect(arrows1_, &console::UpDownArrows::Down, this, &Con::Arrows1_Down);
            connect(arrows1_, &console::UpDownArrows::Up, this, &Con::Arrows1_Up);
            break;
        case MakeText1_0:
            // fitCaptions goes through the whole of text1_, so each of its places must have been
            // given a caption before that runs.
            text1_[0] = Caption(content_, QStringLiteral("Tracks"), {9, 8, 45, 12}, true, left);
            break;
        case MakeText1_1:
            text1_[1] = Caption(content_, QStringLiteral("Offset"), {9, 24, 45, 12}, true, left);
            break;
        case MakeText1_2:
            text1_[2] = Caption(content_, QStringLiteral("Track Selector"), {81, 40, 100, 12}, false, left);
            break;
        case MakeText1_3:
            text1_[3] =
                Caption(content_, QStringLiteral("Show as:"), {938, 6, 80, 16}, false, Qt::AlignHCenter);
            break;
        case MakePopup1:
            popup1_ = new console::PopupMenu(content_);
            popup1_->setObjectName(QStringLiteral("Popup1"));
            popup1_->setGeometry(938, 21, 80, 18);
            // The row number is the unit: Popup1_Change stores it in Globals::offsetunit, and
            // ContextCreate picks the step list by it. So 0 is frames, 1 msec and 2 TimeScale, and
            // reordering the rows would change the meaning of the stored number.
            popup1_->addItems(
                {QStringLiteral("frames"), QStringLiteral("msec"), QStringLiteral("TimeScale")});
            popup1_->setToolTip(QStringLiteral("Choose how to display the offset Value:") + Line() +
                                QStringLiteral("Frames, msec (1/1000 sec) or TimeScale units."));
            // Connected only after the rows are in: adding rows to an empty combo box selects row
            // 0 and raises Change, which would otherwise overwrite the current unit with 0 and
            // refresh columns that are not all made yet.
            connect(popup1_, &console::PopupMenu::Change, this, &Con::Popup1_Change);
            break;
        case MakeDurbevel0:
        case MakeDurbevel1: {
            const int index = which == MakeDurbevel0 ? 0 : 1;
            // With the push type a click leaves the pressed state alone, so durbevel_Action can
            // set both buttons itself and keep exactly one pressed.
            auto* button = new console::BevelButton(console::BevelButton::Type::Push, content_);
            button->setObjectName(QStringLiteral("durbevel"));
            button->setProperty("index", index);
            button->setText(index == 0 ? QStringLiteral("Relative") : QStringLiteral("Total"));
            // Together the two cover 938 to 1018, the same span as the pop-up: 40 and 41 pixels
            // wide with the one at x = 977 shared.
            button->setGeometry(index == 0 ? QRect(938, 56, 40, 16) : QRect(977, 56, 41, 16));
            SetItalic(button);
            button->hide();
            button->setToolTip(index == 0
                                   ? QStringLiteral("Shows the relative duration of the tracks.")
                                   : QStringLiteral("Shows the absolute duration of the tracks.") + Line() +
                                         QStringLiteral("Counted from the start of the movie."));
            // The index is captured by value because the local variable is gone by the time of a
            // click. Passing this as the context ends the connection with the console.
            connect(button, &console::BevelButton::Action, this, [this, index] { durbevel_Action(index); });
            durbevels_[index] = button;
            break;
        }
        case MakeText2:
            text2_ = Caption(content_, QStringLiteral("Duration"), {8, 59, 45, 12}, true, left);
            SetItalic(text2_);
            text2_->hide();
            break;
        case MakeDurdrawer:
            durdrawer_ = new console::RoundRectangle(content_);
            durdrawer_->setObjectName(QStringLiteral("durdrawer"));
            durdrawer_->setGeometry(7, 39, 13, 13);
            // A colour built from a plain RGB number ignores the alpha byte, so this is an opaque
            // grey although its top byte is 0.
            durdrawer_->SetFillColor(QColor(0xF0F0F0));
            break;
        case MakeDurdrawertriangle:
            // Inside the drawer frame, which holds it at its own top-left corner.
            triangle_ = new console::DisclosureTriangle(durdrawer_);
            triangle_->setObjectName(QStringLiteral("durdrawertriangle"));
            // The position counts from the frame's corner, not the window's. At 12 x 12 in a frame
            // of 13 x 13, one pixel of the frame stays free on the right and below.
            triangle_->setGeometry(0, 0, 12, 12);
            triangle_->setToolTip(QStringLiteral("Click to enable / disable the \"Duration\" Editing."));
            connect(triangle_, &console::DisclosureTriangle::Action, this, &Con::durdrawertriangle_Action);
            break;
    }
}

void Con::makeColumnControl(int which, int column) {
    // Columns are 39 apart but 40 wide, so neighbours share one pixel: column 1 covers 81 to 120
    // and column 2 starts at 120.
    const int left = console::ColumnLeft(column);
    if (which == Trackbutton) {
        auto* button = new console::BevelButton(console::BevelButton::Type::Toggle, content_);
        button->setObjectName(QStringLiteral("trackbutton"));
        button->setProperty("index", column);
        button->setGeometry(left, 6, 40, 16);
        button->setToolTip(QStringLiteral("CLICK to enable/disable this track for offset/duration editing."));
        // The toggle type has already changed its state when Action arrives, so the handler reads
        // the new armed flag from the button.
        connect(button, &console::BevelButton::Action, this, [this, column] { trackbutton_Action(column); });
        trackbuttons_[column] = button;
        return;
    }
    auto* field = new controls::KvlNumericalEditField(content_);
    field->setShiftArrowStep(10);
    field->setArrowStep(1);
    field->setObjectName(which == Track ? QStringLiteral("track") : QStringLiteral("dur"));
    field->setProperty("index", column);
    // The offset field starts at 21, the last pixel row of the button above it (6 + 16 - 1), so
    // the two share an edge as neighbouring columns do.
    field->setGeometry(left, which == Track ? 21 : 56, 40, 16);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setCatchUpDownArrows(false);
    field->setCatchLeftRightArrows(false);
    field->setSelectAfterChange(true);
    // This matters on macOS alone, where the focus ring is drawn around the field and would spill
    // over neighbours that already touch it.
    field->setAttribute(Qt::WA_MacShowFocusRect, false);
    if (which == Track) {
        field->setToolTip(
            QStringLiteral("Actual offset of this track.") + Line() + Line() +
            QStringLiteral("Enter a number to change the offset of this track. (Positive Values only.)"));
        connect(field, &controls::KvlEditField::Changed, this, [this, column] { track_Changed(column); });
        tracks_[column] = field;
    } else {
        SetItalic(field);
        field->hide();
        field->setToolTip(QStringLiteral("Actual duration of this track (absolute or relative).") + Line() +
                          QStringLiteral("Counted from the start of the movie.") + Line() + Line() +
                          QStringLiteral("Enter a number to change the duration."));
        connect(field, &controls::KvlEditField::Changed, this, [this, column] { dur_Changed(column); });
        durs_[column] = field;
    }
}
