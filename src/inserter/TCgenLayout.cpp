// The inserter's layout: the window's settings and its 76 controls in the window's control
// order, each placed in window coordinates, given its texts and entries, and bound to its
// handler. The Open handlers fill them from the preferences afterwards (OpenControls).

#include <QFont>
#include <QGuiApplication>
#include <QRegularExpressionValidator>
#include <algorithm>

#include "inserter/Rates.h"
#include "inserter/TCgen.h"
#include "state/BundlePictures.h"

namespace {

// Where a container's top-left corner lies in the window: controls are placed in window
// coordinates whatever holds them; the pages of a panel fill the panel.
QPoint Origin(const QWidget* container, const QWidget* content) {
    // The walk goes up the parent chain adding positions and ends with (0,0) at content or at a
    // null parent. For a control on a page of genPanel_ the result is the panel's window position,
    // (20,64).
    if (container == content || !container)
        return {};
    // A page's own position is left out of the sum, because the stacked widget's layout manages
    // it. The panel's origin stands for the page.
    if (qobject_cast<const QStackedWidget*>(container->parentWidget()))
        return Origin(container->parentWidget(), content);
    // genPanel_ is asked for at window (20,64) inside genBox1_ at (20,48), so it is stored at
    // (0,16) in the box. Adding the box back here gives (20,64) again.
    return container->pos() + Origin(container->parentWidget(), content);
}

// Copies the control's current font and changes only the weight, so the size and slant it already
// has survive.
void SetBold(QWidget* control, bool bold = true) {
    QFont f = control->font();
    f.setBold(bold);
    control->setFont(f);
}

// A group box with a bold caption: its controls keep the plain font.
QGroupBox* BoldCaption(QGroupBox* box, const QString& caption) {
    box->setTitle(caption);
    // Qt passes a font set on a parent down to its children, so the bold caption would make the
    // controls inside bold too. PlainControls has to undo that once the box is filled.
    SetBold(box);
    return box;
}
// Works on the children that exist at the time of the call, nested ones included. A control added
// to the box afterwards would inherit the caption's bold, so call this after the last one is made
// and before giving single controls their own weight.
void PlainControls(QGroupBox* box) {
    for (QWidget* control : box->findChildren<QWidget*>())
        SetBold(control, false);
}

// The four start pop-ups share this list, so entry 0 is the current position and entry 1 the start
// of the movie in each of them. Reordering it changes what an entry index means for all four.
QStringList StartItems() {
    return {QStringLiteral("Insert at Current Movie Position:"), QStringLiteral("Insert at Start of Movie:")};
}

// The two help canvases: the help picture, and the hand pointer of a thing to click.
controls::Canvas* HelpCanvas(controls::Canvas* canvas) {
    canvas->SetBackdrop(::helppic());
    canvas->setCursor(Qt::PointingHandCursor);
    return canvas;
}

}  // namespace

// Must run before CreateControls: the controls are parented, directly or through boxes and panels,
// to the content_ made here, and their window coordinates are measured from it.
void TCgen::Layout() {
    setWindowTitle(QStringLiteral("TC Inserter"));
    // A floating window with a close box (Cancel) and a minimise button, and no zoom or resize.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    content_ = new QWidget(this);
    setCentralWidget(content_);
    // Set on the content widget so that controls created under it inherit it. A size in pixels
    // matches the fixed pixel coordinates of the layout; a size in points would vary with the
    // screen's resolution.
    QFont font = content_->font();
    font.setPixelSize(12);
    content_->setFont(font);
    // The rightmost controls end at x = 648 (Insert: 568 + 80) and the lowest at y = 640 (618 +
    // 22), which leaves a margin of 20 on both sides.
    setFixedSize(668, 660);
}

// The order matters. The first part makes genPanel_, whose pages the second part fills; the second
// makes genBox3_, which the third completes; and the tab chain at the end of the third needs the
// controls of all three.
void TCgen::CreateControls() {
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
}

namespace {

// Short-lived factory for one _CreateControls call. It owns nothing: each widget it makes belongs
// to the parent passed in, and content is just the point from which the coordinates are measured.
struct Maker {
    QWidget* content;
    template <class W>
    W* make(QWidget* parent, QRect place, const char* name, int index = -1) {
        // W must be constructible from a parent widget alone; LinkText also takes its text and is
        // therefore built by hand in _CreateControls2.
        auto* w = new W(parent);
        w->setObjectName(QLatin1String(name));
        // A negative index means the control is not a member of a numbered set, and then no
        // "Index" property is set.
        if (index >= 0)
            w->setProperty("Index", index);
        // Turns window coordinates into parent coordinates without changing the size. FontSelector
        // at (172,260) in genBox2_ at (20,228) lands at (152,32). The parent must already have its
        // final position, since a later move would carry its controls along.
        w->setGeometry(place.translated(-Origin(parent, content)));
        return w;
    }
    QLabel* label(QWidget* parent, QRect place, const QString& text, Qt::Alignment align = Qt::AlignLeft,
                  bool wraps = false) {
        // Labels made here share the object name "txt", so that name does not identify one; the
        // txt_ map does. The preview labels get names of their own after creation.
        auto* l = make<QLabel>(parent, place, "txt");
        l->setText(text);
        // Callers choose the horizontal alignment; vertical centring is added here for all labels.
        l->setAlignment(align | Qt::AlignVCenter);
        l->setWordWrap(wraps);
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        return l;
    }
    TCgen::Popup* popup(QWidget* parent, QRect place, const char* name, const QStringList& items) {
        auto* p = make<TCgen::Popup>(parent, place, name);
        // The entries go in before the width is checked, because the size hint depends on them.
        p->addItems(items);
        // The places were drawn for narrower type: a pop-up whose longest entry would be cut
        // ("29.97 Non-Drop") takes what it needs from the free room to its left, up to the
        // control before it on its row.
        if (const int needs = p->sizeHint().width(); needs > p->width()) {
            // From here on place means the rectangle in the parent's coordinates, hiding the
            // parameter in window coordinates. The siblings' geometry below is in the same system,
            // so the two can be compared.
            const QRect place = p->geometry();
            int free = 0;
            // Sees only siblings that already exist, so the caption of a row has to be created
            // before its pop-up; otherwise the pop-up could grow over it.
            for (const QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                const QRect o = other->geometry();
                // A sibling counts if it lies wholly to the left and shares at least one pixel
                // row. QRect's right() is the last pixel inside, so adding 3 leaves a gap of two
                // pixels. With no such sibling, free stays 0, the parent's left edge.
                if (other != p && o.right() < place.left() && o.bottom() >= place.top() && o.top() <= place.bottom())
                    free = std::max(free, o.right() + 3);
            }
            // The right edge stays put and the left one moves. The timecode rate pop-up covers 142
            // to 259 on its page and its caption ends at 119, so free is 122. A need of 130 gives
            // left = 130; a need of 150 would give 110, is held at 122, and the pop-up ends up 138
            // wide.
            const int left = std::max(free, place.right() + 1 - needs);
            p->setGeometry(left, place.top(), place.right() + 1 - left, place.height());
        }
        return p;
    }
    // A number field of the pages: digits only, at most `digits` of them.
    TCgen::Field* field(QWidget* parent, QRect place, const char* name, int digits, double shiftStep,
                        int index = -1) {
        auto* f = make<TCgen::Field>(parent, place, name, index);
        // This limits the length, not the kind of character. The fields on the pages get their
        // digit check from a separate DigitsOnly call; the font size and position fields do not
        // get one here.
        f->setMaxLength(digits);
        f->setSelectAfterChange(true);
        f->setCatchUpDownArrows(true);
        f->setCatchLeftRightArrows(false);
        f->setArrowStep(1);
        // The larger step is the caller's choice: 6 for the font size and 10 for the other number
        // fields.
        f->setShiftArrowStep(shiftStep);
        return f;
    }
    QFrame* separator(QWidget* parent, QRect place, const char* name, QFrame::Shape shape) {
        auto* s = make<QFrame>(parent, place, name);
        s->setFrameShape(shape);
        s->setFrameShadow(QFrame::Sunken);
        return s;
    }
};

// Masked fields of the pages take only digits.
void DigitsOnly(TCgen::Field* field, int digits) {
    // The lower bound of 0 keeps an empty field acceptable, so the user can clear it before typing
    // a new value. The handlers must therefore expect empty text. The field is the validator's
    // parent and deletes it.
    field->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(digits)), field));
}

}  // namespace

void TCgen::_CreateControls0() {
    Maker m{content_};
    // The entries stand in the same order as the pages of genPanel_: entry 0 and page 0 are
    // timecode, entry 4 and page 4 frame numbers. A new mode needs its entry and its page at the
    // same index.
    modeSelector_ = m.popup(content_, {20, 16, 280, 20}, "ModeSelector",
                            {QStringLiteral("TimeCode"), QStringLiteral("Feet+Frames (35mm 4perf)"),
                             QStringLiteral("Feet+Frames (16mm)"), QStringLiteral("Static Text"),
                             QStringLiteral("Frame Numbers")});
    SetBold(modeSelector_);
    connect(modeSelector_, &Popup::Change, this, &TCgen::ModeSelector_Change);
    genBox1_ = m.make<QGroupBox>(content_, {20, 48, 280, 168}, "GenBox1");
    separator1_ = m.separator(genBox1_, {40, 160, 240, 4}, "Separator1", QFrame::HLine);
    detectHelp_ = HelpCanvas(m.make<controls::Canvas>(genBox1_, {256, 175, 24, 24}, "DetectHelp"));
    connect(detectHelp_, &controls::Canvas::MouseDown, this, &TCgen::DetectHelp_MouseDown);
    detectButton_ = m.make<QPushButton>(genBox1_, {40, 176, 204, 20}, "DetectButton");
    detectButton_->setText(QStringLiteral("Auto Detect\u2026"));
    // Keeps this button from taking over the Return key when it has the focus in a dialog; the
    // dialog's buttons are chosen by SetDialogButtons.
    detectButton_->setAutoDefault(false);
    connect(detectButton_, &QPushButton::clicked, this, &TCgen::DetectButton_Action);
    genPanel_ = m.make<QStackedWidget>(genBox1_, {20, 64, 280, 84}, "GenPanel");
    // The pages are added in array order, so page[i] is also genPanel_->widget(i).
    // _CreateControls1 fetches pages 2 to 4 by that number.
    std::array<QWidget*, 5> page{};
    for (QWidget*& p : page) {
        p = new QWidget(genPanel_);
        genPanel_->addWidget(p);
    }

    // Page 1, timecode.
    tcStart_ = m.popup(page[0], {40, 64, 240, 20}, "TCstart", StartItems());
    // One handler serves the four start pop-ups; each connection hands it the pop-up, the setting
    // it writes and the preference key, and these three must belong to the same mode.
    connect(tcStart_, &Popup::Change, this,
            [this] { StartChoice_Change(tcStart_, settings_.StartTC, "TCInserterStartTC"); });
    txt_[1] = m.label(page[0], {40, 99, 100, 20}, QStringLiteral("Time Code:"));
    // The fields are 25 wide and 31 apart, which leaves 6 pixels for a colon label 5 wide: the
    // first field ends at 187, where its colon starts, and the second begins at 193.
    const std::array<int, 4> tcLeft{162, 193, 224, 255};
    const std::array<int, 3> colonIndex{12, 13, 14};
    for (int i = 0; i < 4; ++i) {
        // The same i is the array position, the "Index" property and the argument of
        // TCedit_Changed, running from the leftmost field to the rightmost.
        tcEdit_[size_t(i)] = m.field(page[0], {tcLeft[size_t(i)], 97, 25, 22}, "TCedit", 2, 10, i);
        DigitsOnly(tcEdit_[size_t(i)], 2);
        connect(tcEdit_[size_t(i)], &Field::Changed, this, [this, i] { TCedit_Changed(i); });
        // Three colons separate four fields, so the last field has none, and colonIndex has no
        // fourth entry to read.
        if (i < 3) {
            QLabel* colon =
                m.label(page[0], {tcLeft[size_t(i)] + 25, 98, 5, 20}, QStringLiteral(":"), Qt::AlignHCenter);
            SetBold(colon);
            txt_[colonIndex[size_t(i)]] = colon;
        }
    }
    txt_[9] = m.label(page[0], {40, 127, 100, 20}, QStringLiteral("Frame Rate:"));
    tcFrameRate_ = m.popup(page[0], {162, 127, 118, 20}, "TCFrameRate", inserter::TimecodeRateItems());
    connect(tcFrameRate_, &Popup::Change, this, &TCgen::TCFrameRate_Change);

    // Pages 2 and 3, feet+frames of 35 mm and of 16 mm film.
    struct Film {
        // Holds addresses of the window's members rather than their values, because the pop-ups do
        // not exist yet when the table is filled and the settings are to be written later. The
        // addresses stay valid as long as the window.
        Popup** start;
        QString* startProperty;
        const char* startKey;
        std::array<Field*, 2>* edit;
        Popup** rate;
        QString* rateProperty;
        const char* rateKey;
        // Keys into txt_, not positions on the page.
        int caption, plus, rateCaption;
        Qt::Alignment plusAlignment;
    };
    const Film films[2] = {
        {&ff354Start_, &settings_.StartFF354, "TCInserterStartFF354", &ff354Edit_, &ff354FrameRate_,
         &settings_.FramerateFF354, "TCInserterFF354FrameRate", 17, 19, 18, Qt::AlignRight},
        {&ff16Start_, &settings_.StartFF16, "TCInserterStartFF16", &ff16Edit_, &ff16FrameRate_,
         &settings_.FrameRateFF16, "TCInserterFF16FrameRate", 22, 23, 21, Qt::AlignHCenter},
    };
    for (int gauge = 0; gauge < 2; ++gauge) {
        const Film& f = films[gauge];
        QWidget* p = page[size_t(gauge + 1)];
        // Stores the new pop-up in the window's member through the table and keeps a plain pointer
        // for the lambda.
        Popup* start = *f.start =
            m.popup(p, {40, 64, 240, 20}, gauge == 0 ? "FF354start" : "FF16start", StartItems());
        // f is captured by copy although it is a reference here: the films array ends with this
        // function, while the connection lives on. Capturing by reference would leave the handler
        // reading a dead table.
        connect(start, &Popup::Change, this,
                [this, f, start] { StartChoice_Change(start, *f.startProperty, f.startKey); });
        txt_[f.caption] = m.label(p, {40, 99, 100, 20}, QStringLiteral("Feet + Frames:"));
        const char* name = gauge == 0 ? "FF354edit" : "FF16edit";
        (*f.edit)[0] = m.field(p, {202, 97, 42, 22}, name, 4, 10, 0);
        // Feet take up to four digits and frames up to two, so the largest entry is 9999+99.
        // Member 0 is the feet, member 1 the frames.
        DigitsOnly((*f.edit)[0], 4);
        QLabel* plus = m.label(p, {243, 98, 12, 22}, QStringLiteral("+"), f.plusAlignment);
        SetBold(plus);
        txt_[f.plus] = plus;
        (*f.edit)[1] = m.field(p, {255, 97, 25, 22}, name, 2, 10, 1);
        DigitsOnly((*f.edit)[1], 2);
        // The handler learns the film from gauge (0 for 35 mm, 1 for 16 mm) and the field from i;
        // both are copied into the lambda, as the loop variables do not outlive it.
        for (int i = 0; i < 2; ++i)
            connect((*f.edit)[size_t(i)], &Field::Changed, this,
                    [this, gauge, i] { FilmEdit_Changed(gauge, i); });
        txt_[f.rateCaption] = m.label(p, {40, 127, 100, 20}, QStringLiteral("Frame Rate:"));
        if (gauge == 1)
            break;  // the 16 mm rate pop-up is the first control of the next part
        Popup* rate = *f.rate = m.popup(p, {162, 127, 118, 20}, "FF354FrameRate", inserter::PlainRateItems());
        connect(rate, &Popup::Change, this,
                [this, f, rate] { PlainRate_Change(rate, *f.rateProperty, f.rateKey); });
    }
}

void TCgen::_CreateControls1() {
    Maker m{content_};
    // These numbers are the order in which _CreateControls0 added the pages. A page inserted
    // before them would shift them and put the controls on the wrong page without any error.
    QWidget* page16 = genPanel_->widget(2);
    QWidget* pageST = genPanel_->widget(3);
    QWidget* pageFN = genPanel_->widget(4);
    // The caption of this row was made in _CreateControls0, so the widening in popup already finds
    // it and stops short of it.
    ff16FrameRate_ = m.popup(page16, {162, 127, 118, 20}, "FF16FrameRate", inserter::PlainRateItems());
    connect(ff16FrameRate_, &Popup::Change, this,
            [this] { PlainRate_Change(ff16FrameRate_, settings_.FrameRateFF16, "TCInserterFF16FrameRate"); });
    stEdit_ = m.make<controls::KvlEditField>(pageST, {40, 104, 240, 22}, "STedit");
    stEdit_->setAlignment(Qt::AlignHCenter);
    stEdit_->setSelectAfterChange(false);
    stEdit_->setCommaToPoint(false);  // free text: its commas are the user's own
    connect(stEdit_, &controls::KvlEditField::Changed, this, &TCgen::STedit_Changed);
    // Qt emits textChanged for each edit and also when code sets a different text, so filling the
    // field from a preference runs STedit_TextChange as well.
    connect(stEdit_, &QLineEdit::textChanged, this, &TCgen::STedit_TextChange);
    fnStart_ = m.popup(pageFN, {40, 64, 240, 20}, "FNstart", StartItems());
    connect(fnStart_, &Popup::Change, this,
            [this] { StartChoice_Change(fnStart_, settings_.StartFN, "TCInserterStartFN"); });
    txt_[26] = m.label(pageFN, {40, 99, 100, 20}, QStringLiteral("Frame Number:"));
    // A single field without an index; six digits allow frame numbers up to 999999.
    fnEdit_ = m.field(pageFN, {162, 97, 118, 22}, "FNedit", 6, 10);
    DigitsOnly(fnEdit_, 6);
    connect(fnEdit_, &Field::Changed, this, &TCgen::FNedit_Changed);
    txt_[27] = m.label(pageFN, {40, 127, 100, 20}, QStringLiteral("Frame Rate:"));
    fnFrameRate_ = m.popup(pageFN, {162, 127, 118, 20}, "FNFrameRate", inserter::PlainRateItems());
    connect(fnFrameRate_, &Popup::Change, this,
            [this] { PlainRate_Change(fnFrameRate_, settings_.FrameRateFN, "TCInserterFNFrameRate"); });
    // Static text has no choice of start, so this caption takes the place that the start pop-up
    // has on the other pages.
    txt_[25] = m.label(pageST, {40, 64, 240, 20}, QStringLiteral("Insert into Movie:"), Qt::AlignHCenter);

    // The "Style" box.
    genBox2_ =
        BoldCaption(m.make<QGroupBox>(content_, {20, 228, 280, 232}, "GenBox2"), QStringLiteral("Style"));
    // The index is the label's key for txt() and does not follow the order on screen. The captions
    // are made before the pop-ups of the box so that the widening in popup takes them into
    // account.
    const struct {
        int index, top;
        const char* text;
    } captions[] = {{4, 260, "Font:"},       {5, 288, "Font Size:"},        {2, 316, "Font Face:"},
                    {6, 344, "Font Color:"}, {7, 372, "Background Color:"}, {8, 400, "Transparency:"}};
    for (const auto& c : captions)
        txt_[c.index] = m.label(genBox2_, {40, c.top, 120, 20}, QString::fromLatin1(c.text));
    // Starts without entries, so its width is settled before any font name is known and is not
    // adjusted by popup afterwards.
    fontSelector_ = m.popup(genBox2_, {172, 260, 108, 20}, "FontSelector", {});
    connect(fontSelector_, &Popup::Change, this, &TCgen::FontSelector_Change);
    fontItalic_ = m.make<QCheckBox>(genBox2_, {229, 316, 54, 22}, "FontItalicCheckBox");
    fontItalic_->setText(QStringLiteral("Italic"));
    // Checked before the toggled connections below are made, so this starting state does not run
    // FontFace_Action. The same order is kept for posOutside_.
    fontItalic_->setChecked(true);
    fontBold_ = m.make<QCheckBox>(genBox2_, {170, 316, 50, 22}, "FontBoldCheckBox");
    fontBold_->setText(QStringLiteral("Bold"));
    fontBold_->setChecked(true);
    // One handler for both boxes: true stands for italic, false for bold.
    connect(fontItalic_, &QCheckBox::toggled, this, [this] { FontFace_Action(true); });
    connect(fontBold_, &QCheckBox::toggled, this, [this] { FontFace_Action(false); });
    // Member 0 is the font colour in the upper row, member 1 the background colour below it.
    for (int i = 0; i < 2; ++i) {
        fontColorSelector_[size_t(i)] = m.make<inserter::ColourSwatch>(
            genBox2_, {172, i == 0 ? 344 : 372, 24, 20}, "FontColorSelector", i);
        connect(fontColorSelector_[size_t(i)], &inserter::ColourSwatch::MouseDown, this,
                [this, i] { FontColorSelector_MouseDown(i); });
    }
    fontSizeField_ = m.field(genBox2_, {172, 287, 83, 22}, "FontSizeField", 4, 6);
    connect(fontSizeField_, &Field::Changed, this, &TCgen::FontSizeField_Changed);
    fontSizeArrows_ = m.make<console::UpDownArrows>(genBox2_, {267, 287, 13, 23}, "FontSizeArrows");
    connect(fontSizeArrows_, &console::UpDownArrows::Up, this, [this] { FontSizeArrows_Step(1); });
    connect(fontSizeArrows_, &console::UpDownArrows::Down, this, [this] { FontSizeArrows_Step(-1); });
    // The caption beside it ends at 139 in the box, so popup can move the left edge no further
    // than 142. However long the Blend entry is, the pop-up gets at most 118 pixels, 10 more than
    // drawn.
    transparencyPopup_ =
        m.popup(genBox2_, {172, 400, 108, 20}, "TransparencyPopup",
                {QStringLiteral("None"), QStringLiteral("Blend     (use Slider to adjust the transparency)"),
                 QStringLiteral("Transparent Box")});
    connect(transparencyPopup_, &Popup::Change, this, &TCgen::TransparencyPopup_Change);
    blendSlider_ = m.make<QSlider>(genBox2_, {172, 428, 108, 23}, "TransparencyBlendSlider");
    blendSlider_->setOrientation(Qt::Horizontal);
    blendSlider_->setRange(0, 8);
    blendSlider_->setSingleStep(1);
    blendSlider_->setPageStep(1);
    // With tracking on, the handler runs at each of the nine positions passed while dragging,
    // unlike the preview position slider, which reports on release.
    blendSlider_->setTracking(true);
    connect(blendSlider_, &QSlider::valueChanged, this, &TCgen::TransparencyBlendSlider_ValueChanged);
    // Has to come after the last control of the box and before the next lines: run later, it would
    // take the bold away from the Bold check box again.
    PlainControls(genBox2_);
    SetBold(fontBold_);
    // Taken after PlainControls, so the Italic box shows a slanted font of normal weight.
    QFont italic = fontItalic_->font();
    italic.setItalic(true);
    fontItalic_->setFont(italic);

    // The "Position" box.
    genBox3_ =
        BoldCaption(m.make<QGroupBox>(content_, {20, 472, 280, 168}, "GenBox3"), QStringLiteral("Position"));
    txt_[11] = m.label(genBox3_, {40, 504, 120, 22}, QStringLiteral("Horizontal:"));
    txt_[15] = m.label(genBox3_, {40, 532, 120, 22}, QStringLiteral("Vertical:"));
    txt_[16] = m.label(genBox3_, {40, 560, 120, 22}, QStringLiteral("Presets:"));
    presets_ = m.popup(genBox3_, {172, 561, 108, 20}, "Presets",
                       {QStringLiteral("Top Left"), QStringLiteral("Top Center"), QStringLiteral("Top Right"),
                        QStringLiteral("Almost Top Center"), QStringLiteral("Middle Of Screen"),
                        QStringLiteral("Almost Bottom Center"), QStringLiteral("Bottom Left"),
                        QStringLiteral("Bottom Center"), QStringLiteral("Bottom Right")});
    connect(presets_, &Popup::Change, this, &TCgen::Presets_Change);
    // The Position box is finished in _CreateControls2, which also resets the fonts of its
    // controls, this label included.
    txt_[20] = m.label(genBox3_, {39, 590, 121, 36}, QStringLiteral("Allow Position Outside The Video:"),
                       Qt::AlignLeft, true);
}

void TCgen::_CreateControls2() {
    Maker m{content_};
    posOutside_ = m.make<QCheckBox>(genBox3_, {172, 598, 105, 18}, "PosOutside");
    posOutside_->setChecked(true);
    connect(posOutside_, &QCheckBox::toggled, this, &TCgen::PosOutside_Action);
    // The member numbers run against the screen: horizontal, the upper row at 503, is member 1.
    // Code that uses PosArrow or PosEditField by index must keep to this.
    const std::array<int, 2> top{531, 503};  // member 0 vertical, 1 horizontal
    for (int i : {1, 0}) {
        posArrow_[size_t(i)] =
            m.make<console::UpDownArrows>(genBox3_, {267, top[size_t(i)], 13, 23}, "PosArrow", i);
        connect(posArrow_[size_t(i)], &console::UpDownArrows::Up, this, [this, i] { PosArrow_Step(i, 1); });
        connect(posArrow_[size_t(i)], &console::UpDownArrows::Down, this,
                [this, i] { PosArrow_Step(i, -1); });
        // Four characters at most, and no digit validator is attached here, unlike on the pages of
        // genPanel_.
        posEditField_[size_t(i)] = m.field(genBox3_, {172, top[size_t(i)], 83, 22}, "PosEditField", 4, 10, i);
        connect(posEditField_[size_t(i)], &Field::Changed, this, [this, i] { PosEditField_Changed(i); });
    }
    // The first point at which genBox3_ holds all its controls, those from _CreateControls1 as
    // well.
    PlainControls(genBox3_);
    performanceHelp_ = HelpCanvas(m.make<controls::Canvas>(content_, {328, 575, 24, 24}, "PerformanceHelp"));
    connect(performanceHelp_, &controls::Canvas::MouseDown, this, &TCgen::PerformanceHelp_MouseDown);
    performanceHelpText_ = new inserter::LinkText(
        QStringLiteral("How to achieve the Best Performance on Intel Macs."), content_);
    performanceHelpText_->setObjectName(QStringLiteral("PerformanceHelpText"));
    // Needs no conversion by Origin, because the parent is content_ itself and window and parent
    // coordinates are the same.
    performanceHelpText_->setGeometry(364, 571, 284, 35);
    QPalette red = performanceHelpText_->palette();
    red.setColor(QPalette::WindowText, QColor(163, 4, 0));
    performanceHelpText_->setPalette(red);
    connect(performanceHelpText_, &inserter::LinkText::MouseDown, this, &TCgen::PerformanceHelp_MouseDown);
    connect(performanceHelpText_, &inserter::LinkText::MouseEnter, this,
            [this] { performanceHelpText_->SetUnderline(true); });
    connect(performanceHelpText_, &inserter::LinkText::MouseExit, this,
            [this] { performanceHelpText_->SetUnderline(false); });
    for (int i = 0; i < 2; ++i) {
        // Index 0 is Cancel and 1 is Insert, and Button_Action receives that number.
        QPushButton* b = button_[size_t(i)] =
            m.make<QPushButton>(content_, {i == 0 ? 476 : 568, 618, 80, 22}, "Button", i);
        b->setText(i == 0 ? QStringLiteral("Cancel") : QStringLiteral("Insert"));
        connect(b, &QPushButton::clicked, this, [this, i] { Button_Action(i); });
    }
    // Insert is passed first and Cancel second, the reverse of their order in the array.
    SetDialogButtons(button_[1], button_[0]);
    // Page 0 carries the "No preview available" text and page 1 the player. A stacked widget shows
    // the first page added, so the text is what appears until the code switches to the player.
    previewPanel_ = m.make<QStackedWidget>(content_, {328, 45, 320, 383}, "PreviewPanel");
    QWidget* sorryPage = new QWidget(previewPanel_);
    QWidget* playerPage = new QWidget(previewPanel_);
    previewPanel_->addWidget(sorryPage);
    previewPanel_->addWidget(playerPage);
    previewPositionText_ =
        m.label(playerPage, {328, 380, 60, 36}, QStringLiteral("Preview\nPosition:"), Qt::AlignLeft, true);
    previewPositionText_->setObjectName(QStringLiteral("PreviewPositionText"));
    previewSlider_ = m.make<QSlider>(playerPage, {400, 384, 248, 20}, "PreviewPositionSlider");
    previewSlider_->setOrientation(Qt::Horizontal);
    previewSlider_->setRange(0, 100);
    previewSlider_->setSingleStep(2);
    previewSlider_->setPageStep(2);
    // With tracking off, dragging the handle gives one valueChanged on release instead of one for
    // each position passed, so the handler does not run repeatedly during a drag.
    previewSlider_->setTracking(false);
    connect(previewSlider_, &QSlider::valueChanged, this, &TCgen::PreviewPositionSlider_ValueChanged);
    previewSorryText_ =
        m.label(sorryPage, {331, 178, 314, 60}, QStringLiteral("No preview available"), Qt::AlignHCenter);
    previewSorryText_->setObjectName(QStringLiteral("PreviewSorryText"));
    // The picture area is a square ending at y = 365, which keeps it clear of the caption at 380
    // and the slider at 384.
    previewPlayer_ = m.make<controls::KvlMoviePlayer>(playerPage, {328, 45, 320, 320}, "PreviewPlayer");
    previewPlayer_->setController(fw::MoviePlayer::NoController);
    previewPlayer_->setBorder(false);
    previewPlayer_->setAutoResize(false);
    previewPlayer_->setAutoPlay(false);
    previewPlayer_->setLooping(false);
    connect(previewPlayer_, &fw::MoviePlayer::Played, this, &TCgen::PreviewPlayer_Play);
    separator2_ = m.separator(content_, {312, 16, 4, 624}, "Separator2", QFrame::VLine);
    previewLabel_ = m.label(content_, {328, 16, 320, 20}, QStringLiteral("Preview"), Qt::AlignHCenter);
    previewLabel_->setObjectName(QStringLiteral("PreviewLabel"));

    // Tab goes down the settings column, then to the buttons.
    QWidget* previous = modeSelector_;
    // previous is captured by reference so that each call links the next control to the one
    // before. setTabOrder works on pairs, so a control left out of the list below gets no defined
    // place in the chain.
    auto chain = [&previous](QWidget* next) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    };
    // Lists the controls of all five pages in a row; Qt passes over those on hidden pages, so one
    // chain serves every mode. posEditField_[1] comes before [0] because the horizontal field is
    // the upper one.
    for (QWidget* w : std::initializer_list<QWidget*>{
             tcStart_,         tcEdit_[0],       tcEdit_[1],    tcEdit_[2],         tcEdit_[3],
             tcFrameRate_,     ff354Start_,      ff354Edit_[0], ff354Edit_[1],      ff354FrameRate_,
             ff16Start_,       ff16Edit_[0],     ff16Edit_[1],  ff16FrameRate_,     stEdit_,
             fnStart_,         fnEdit_,          fnFrameRate_,  detectButton_,      fontSelector_,
             fontSizeField_,   fontBold_,        fontItalic_,   transparencyPopup_, blendSlider_,
             posEditField_[1], posEditField_[0], presets_,      posOutside_,        button_[0],
             button_[1],       previewSlider_})
        chain(w);
}
