// The sync console under the offscreen platform with fixture movies open: its columns, its
// texts against the movie, its handlers through a recording engine, its step menu, its sizes
// per mode and its fade flags.

#include <QFocusEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QMoveEvent>
#include <QSignalSpy>
#include <QTest>
#include <stdexcept>

#include "state/Globals.h"
#include "controls/BlinkCounter.h"
#include "state/OpenMovieFixture.h"
#include "platform/mov/TrackTime.h"
#include "sync/EntryTexts.h"
#include "sync/console/Con.h"
#include "sync/console/MovieWindowLink.h"

namespace {

// Drives the console through its controls and handlers and reads back its texts, its geometry and
// the global state. The console's edits do not reach the movie: the fixture puts in an engine that
// writes its calls to a list as text, and a step menu that keeps the entries and gives a prepared
// answer. A test opens a movie, takes the one console, and sets offsets in the movie and reference
// lengths in Globals, with a refresh where the fields must show them. An accepted entry ends as
// one line in the engine's list, an impossible value as a counted cue.
class RecordingEngine : public console::ConsoleEngine {
  public:
    QStringList calls;
    // The number is formatted with six significant digits, and expected texts built with the same
    // arg call are rounded alike, so long fractions compare equal.
    void syncdelta(double delta) override { calls << QStringLiteral("syncdelta %1").arg(delta); }
    void sync(double offset, int track) override {
        calls << QStringLiteral("sync %1 %2").arg(offset).arg(track);
    }
    void durdelta(double delta) override { calls << QStringLiteral("durdelta %1").arg(delta); }
    void dur(double end, int track) override { calls << QStringLiteral("dur %1 %2").arg(end).arg(track); }
};

class ConsoleTest : public OpenMovieFixture {
  protected:
    void SetUp() override {
        OpenMovieFixture::SetUp();
        // Both setters hand back what was in force, which TearDown puts back. The menu function
        // captures this fixture, so it must not stay installed after the test.
        previousEngine_ = console::SetEngine(&engine);
        previousShower_ = console::SetStepMenuShower([this](const std::vector<console::StepEntry>& entries) {
            menus.push_back(entries);
            // An index picks that entry; an empty optional stands for a menu that was dismissed.
            return menuAnswer;
        });
    }
    // The console's hooks are undone before the base class clears up, the reverse of the order in
    // SetUp.
    void TearDown() override {
        console::SetStepMenuShower(std::move(previousShower_));
        console::SetEngine(previousEngine_);
        OpenMovieFixture::TearDown();
    }
    // The fixture opened and accepted, and its console.
    Con& openConsole(const char* fixture = "h264_aac_tc25.mov") {
        open(fixture);
        // Without this flag typed values are turned away, so a test that wants that clears it
        // again after the console is open.
        Globals::Syncready = true;
        return fw::Instance<Con>();
    }
    static void commit(controls::KvlNumericalEditField* field, const QString& text) {
        // setText alone commits nothing; action ends the entry as Return does and runs the
        // console's handler.
        field->setFocus();
        field->setText(text);
        field->action();
    }
    static void click(QWidget* control, Qt::KeyboardModifiers m = Qt::NoModifier, QPoint at = {}) {
        // A null point stands for the centre. QPoint(0, 0) is null as well, so a click asked for
        // at the exact corner goes to the centre too.
        QTest::mouseClick(control, Qt::LeftButton, m, at.isNull() ? control->rect().center() : at);
    }
    static void clickUp(console::UpDownArrows* a, Qt::KeyboardModifiers m = Qt::NoModifier) {
        // The height of the click picks the direction: 2 pixels below the top steps up, 2 pixels
        // above the bottom steps down.
        click(a, m, {a->width() / 2, 2});
    }
    static void clickDown(console::UpDownArrows* a, Qt::KeyboardModifiers m = Qt::NoModifier) {
        click(a, m, {a->width() / 2, a->height() - 2});
    }
    // isVisibleTo leaves the window's own state out, so the answer holds while the console has not
    // been shown yet.
    static bool shown(const QWidget* control) { return control->isVisibleTo(control->window()); }
    // The focus coming into and leaving a field as the user's click or Tab moves it.
    static void focusIn(QWidget* field) {
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(field, &in);
    }
    static void focusOut(QWidget* field) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(field, &out);
    }
    static void movedByTheWindowSystem(Con& con) {
        // The event reports a step of one pixel while the window itself stays where it is, so the
        // console's handling of the event is tested alone.
        QMoveEvent move(con.pos() + QPoint(1, 1), con.pos());
        QCoreApplication::sendEvent(&con, &move);
    }
    mov::Track& trackOf(int i) { return *mov::trackAt(*Globals::em, i); }
    int timeScale() const { return int(mov::movieTimeScale(*Globals::em)); }

    RecordingEngine engine;
    std::vector<std::vector<console::StepEntry>> menus;
    std::optional<int> menuAnswer;
    console::ConsoleEngine* previousEngine_ = nullptr;
    console::StepMenuShower previousShower_;
};

TEST_F(ConsoleTest, ColumnsAreCaptionedByTrackAndThoseBeyondAreHidden) {
    Con& con = openConsole();  // video, sound, timecode
    EXPECT_FALSE(con.isVisible());
    EXPECT_FALSE(con.IsVisible);
    EXPECT_FALSE(con.Transitioning);
    EXPECT_EQ(con.trackbutton(1)->text(), "Video");
    EXPECT_EQ(con.trackbutton(2)->text(), "Audio");
    EXPECT_EQ(con.trackbutton(3)->text(), "tmcd");
    // Column i starts at 81 + 39 * (i - 1), so column 3 is at 159. All 21 columns exist from the
    // start, and those past the movie's last track are just hidden.
    for (int i = 1; i <= 21; ++i) {
        EXPECT_EQ(shown(con.trackbutton(i)), i <= 3) << i;
        EXPECT_EQ(shown(con.track(i)), i <= 3) << i;
        EXPECT_EQ(con.track(i)->x(), 81 + 39 * (i - 1));
        EXPECT_EQ(con.dur(i)->x(), con.track(i)->x());
    }
    // The accessors answer a number outside their range with null: 0 and 22 for the columns, 2 for
    // the pair of mode buttons.
    EXPECT_FALSE(con.trackbutton(0));
    EXPECT_FALSE(con.track(22));
    EXPECT_FALSE(con.dur(22));
    EXPECT_FALSE(con.durbevel(2));
    EXPECT_EQ(con.text1(0)->text(), "Tracks");
    EXPECT_EQ(con.durbevel(1)->text(), "Total");
    // One instance until it is closed.
    EXPECT_EQ(&fw::Instance<Con>(), &con);
}

TEST_F(ConsoleTest, AMovieOfMoreThan21TracksFillsTheColumnsAndNoMore) {
    Con& con = openConsole("tracks22.mov");
    for (int i = 1; i <= 21; ++i)
        EXPECT_TRUE(shown(con.trackbutton(i))) << i;
    EXPECT_EQ(con.trackbutton(21)->text(), "Audio20");
    con.size(console::Mode::Beside);
    EXPECT_EQ(con.width(), 1030);
    // Track 22 has no column, so the refresh must stop at 21, just as the width stays at 190 + 40
    // * 21 = 1030.
    con.offsetrefresh();
    EXPECT_EQ(con.track(21)->text(), "0");
}

TEST_F(ConsoleTest, TheColumnsShowTheMovieInEachUnitRelativeOrTotal) {
    Con& con = openConsole();
    const int ts = timeScale();
    ASSERT_EQ(ts % 50, 0);  // half frames and milliseconds are whole units
    mov::Track& sound = trackOf(2);
    const int64_t length = int64_t(mov::trackTimeDuration(sound));
    // 2 * ts is two seconds: 50 frames at 25 a second, or 2000 msec.
    ASSERT_TRUE(mov::setTrackOffset(*Globals::em, sound, 2 * ts).ok());
    // Half a frame longer than its reference.
    Globals::emTracksOriginalDuration(2, double(length - ts / 50));
    Globals::emTracksArmed(2, true);
    // Total shows the end, offset plus length, while Relative shows the length minus the
    // reference. The excess of ts / 50 is a fiftieth of a second: half a frame, or 20 msec.
    const double end = double(length + 2 * ts);
    const struct {
        int unit;
        QString offset, total, relative;
    } cases[] = {
        {0, "50", tracksync::DurationText(float(std::round(end * 25 * 2 / ts) / 2), false), "+.5"},
        {1, "2000", tracksync::DurationText(float(std::round(end * 1000 / ts)), false), "+20"},
        {2, QString::number(2 * ts), QString::number(int64_t(end)), QStringLiteral("+%1").arg(ts / 50)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        // Choosing the unit must also refresh the fields, as the texts are read straight
        // afterwards with no call of offsetrefresh.
        con.Popup1()->SetListIndex(c.unit);
        EXPECT_EQ(Globals::offsetunit, c.unit);
        EXPECT_EQ(con.track(2)->text(), c.offset);
        EXPECT_EQ(con.track(1)->text(), "0");
        EXPECT_EQ(con.dur(2)->text(), c.relative);
        click(con.durbevel(1));
        EXPECT_EQ(con.dur(2)->text(), c.total);
        // Back to Relative, which the next unit's first duration check expects.
        click(con.durbevel(0));
    }
    EXPECT_TRUE(con.trackbutton(2)->Value());
    EXPECT_FALSE(con.trackbutton(1)->Value());
    // The refresh gives editing back as it found it.
    EXPECT_TRUE(Globals::Syncready);
    // A refresh while editing is off must not switch it on by the way.
    Globals::Syncready = false;
    con.offsetrefresh();
    EXPECT_FALSE(Globals::Syncready);
}

// The text as the field draws it fits inside its frame and margins.
bool ShowsWhole(const QLineEdit& field) {
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.rect = field.rect();
    option.lineWidth = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field);
    const int room = field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field).width() - 4 -
                     field.textMargins().left() - field.textMargins().right();
    const QFontMetrics metrics(field.font());
    // A negative bearing means that a glyph is drawn past its advance and needs extra room; a
    // positive one counts as 0, so it does not make the text seem narrower.
    return metrics.horizontalAdvance(field.text()) + 1 + std::max(0, -metrics.minLeftBearing()) +
               std::max(0, -metrics.minRightBearing()) <=
           room;
}

TEST_F(ConsoleTest, EveryValueOfAFieldShowsWholeInItsColumn) {
    Con& con = openConsole();
    con.size(console::Mode::Beside);
    const int ts = timeScale();
    mov::Track& sound = trackOf(2);
    const int64_t length = int64_t(mov::trackTimeDuration(sound));
    // Chosen for its length: 16777217 has eight digits, and the reference below gives a change
    // with both a minus and a decimal.
    ASSERT_TRUE(mov::setTrackOffset(*Globals::em, sound, 16777217).ok());
    // 249.5 frames shorter than its reference: "-249.5" in frames.
    Globals::emTracksOriginalDuration(2, double(length + int64_t(249.5 * ts / 25)));
    mov::Track& video = trackOf(1);
    ASSERT_TRUE(mov::setTrackOffset(*Globals::em, video, 10 * ts).ok());
    for (int unit : {0, 1, 2}) {
        con.Popup1()->SetListIndex(unit);
        for (bool total : {false, true}) {
            click(con.durbevel(total ? 1 : 0));
            for (QLineEdit* field : {static_cast<QLineEdit*>(con.track(1)), static_cast<QLineEdit*>(con.track(2)),
                                     static_cast<QLineEdit*>(con.dur(2)), static_cast<QLineEdit*>(con.track(3))}) {
                SCOPED_TRACE(QStringLiteral("unit %1 %2: \"%3\"").arg(unit).arg(total).arg(field->text()).toStdString());
                EXPECT_TRUE(ShowsWhole(*field));
                // Long texts may fit by way of a smaller font, and this is the floor; the short 0
                // checked at the end keeps the full size.
                EXPECT_GE(field->font().pixelSize(), 6);
            }
        }
    }
    // The values of the examples, and a short one at the layout's own size.
    con.Popup1()->SetListIndex(2);
    EXPECT_EQ(con.track(2)->text(), "16777217");
    con.Popup1()->SetListIndex(1);
    EXPECT_EQ(con.track(1)->text(), "10000");
    con.Popup1()->SetListIndex(0);
    // The loop ended in Total, so Relative is pressed before the change is read.
    click(con.durbevel(0));
    EXPECT_EQ(con.dur(2)->text(), "-249.5");
    EXPECT_EQ(con.track(3)->text(), "0");
    EXPECT_EQ(con.track(3)->font().pixelSize(), console::TextSize);
}

TEST_F(ConsoleTest, TheCaptionsAndButtonsShowTheirTextsWhole) {
    Con& con = openConsole();
    con.size(console::Mode::Beside);
    click(con.durdrawertriangle());
    for (QWidget* control : std::initializer_list<QWidget*>{con.text1(0), con.text1(1), con.text1(2), con.text1(3),
                                                            con.durbevel(0), con.durbevel(1), con.trackbutton(1),
                                                            con.trackbutton(2), con.trackbutton(3)}) {
        // The list mixes kinds of control, so the text is read through the Qt property of that
        // name rather than a method of one class.
        const QString text = control->property("text").toString();
        SCOPED_TRACE(text.toStdString());
        const QFontMetrics metrics(control->font());
        const bool button = qobject_cast<QPushButton*>(control);
        EXPECT_LE(metrics.horizontalAdvance(text) + (button ? 4 : 0), control->width());
        EXPECT_LE(metrics.height(), control->height());
    }
    EXPECT_EQ(con.Popup1()->font().pixelSize(), console::TextSize);
}

// How far the lightest pixel of the control, as the console draws it, stands from the
// console's black in full screen.
int LightestOf(Con& con, QWidget* control) {
    // Picture pixels are used as widget coordinates, which holds at a device pixel ratio of 1.
    // QRect's bottom and right are the last row and column inside, hence the <= in the loops.
    const QImage picture = con.grab().toImage();
    const QRect place(control->mapTo(&con, QPoint(0, 0)), control->size());
    int lightest = 0;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x)
            lightest = std::max(lightest, qGray(picture.pixel(x, y)));
    return lightest;
}

TEST_F(ConsoleTest, InFullScreenTheArrowsAndTheDrawerShowOnTheBlack) {
    Con& con = openConsole();
    click(con.durdrawertriangle());  // the duration row and its arrows
    con.size(console::Mode::FullScreen);
    ASSERT_TRUE(shown(con.Arrows1()));
    for (QWidget* control : std::initializer_list<QWidget*>{con.Arrows1(), con.Arrows2(), con.durdrawertriangle()}) {
        SCOPED_TRACE(control->objectName().toStdString());
        // On black, the lightest pixel shows whether anything can be seen: a control still drawn
        // in a dark colour would stay below this grey of 160 out of 255.
        EXPECT_GE(LightestOf(con, control), 160);
    }
    // Beside the movie the arrows are dark on the light window, as they were.
    con.size(console::Mode::Beside);
    const QImage picture = con.grab().toImage();
    const QRect place(con.Arrows1()->mapTo(&con, QPoint(0, 0)), con.Arrows1()->size());
    // The search is turned round for the light window: it starts at white, and one dark pixel is
    // enough to bring it down.
    int darkest = 255;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x)
            darkest = std::min(darkest, qGray(picture.pixel(x, y)));
    EXPECT_LE(darkest, 100);
}

TEST_F(ConsoleTest, ArrowsStepTheArmedTracksAndACtrlClickOpensTheStepMenuInstead) {
    Con& con = openConsole();
    Globals::offsetstep = 2;
    clickUp(con.Arrows1());
    clickDown(con.Arrows1());
    // The drawer has not been opened, so the lower arrows are shown by hand to take clicks.
    con.Arrows2()->show();
    clickUp(con.Arrows2());
    clickDown(con.Arrows2());
    EXPECT_EQ(engine.calls, (QStringList{"syncdelta 2", "syncdelta -2", "durdelta 2", "durdelta -2"}));

    engine.calls.clear();
    // The prepared answer takes entry 0, 0.5 frames. The click lands on the lower half, so an
    // empty call list proves that the menu replaces the step and does not come on top of it.
    menuAnswer = 0;
    clickDown(con.Arrows1(), Qt::ControlModifier);
    EXPECT_TRUE(engine.calls.isEmpty());
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0].size(), 4u);
    EXPECT_EQ(menus[0][0].caption, "0.5 Frames");
    EXPECT_TRUE(menus[0][2].checked);  // 2 Frames
    EXPECT_EQ(Globals::offsetstep, 0.5f);
    menuAnswer.reset();  // dismissed
    clickUp(con.Arrows2(), Qt::ControlModifier);
    EXPECT_EQ(Globals::offsetstep, 0.5f);
    EXPECT_TRUE(engine.calls.isEmpty());
}

TEST_F(ConsoleTest, TypedOffsetsReachTheEngineOnlyWhenValidAndAllowed) {
    Con& con = openConsole();
    // Track 1 needs an offset other than 0 here, because a field committed with the text it
    // already shows changes nothing and the typed 0 would not reach the engine.
    ASSERT_TRUE(mov::setTrackOffset(*Globals::em, trackOf(1), timeScale() / 5).ok());  // 5 frames
    con.offsetrefresh();
    BlinkCounter blinks;
    commit(con.track(2), "-2");
    EXPECT_EQ(blinks.count, 1);
    EXPECT_EQ(con.track(2)->text(), "0");  // the movie's offset again
    // The comma is read as a decimal point, so 12.5 reaches the engine.
    commit(con.track(2), "12,5");
    commit(con.track(1), "0");
    Globals::Syncready = false;
    commit(con.track(3), "7");
    EXPECT_EQ(con.track(3)->text(), "0");
    EXPECT_EQ(engine.calls, (QStringList{"sync 12.5 2", "sync 0 1"}));
}

TEST_F(ConsoleTest, TypedValuesNoOffsetOrEndCanHaveGiveTheCueAndReachNoEngine) {
    Con& con = openConsole();
    Globals::offsetunit = 2;
    mov::Track& sound = trackOf(2);
    ASSERT_TRUE(mov::setTrackOffset(*Globals::em, sound, 100).ok());
    const int64_t end = int64_t(mov::trackTimeDuration(sound));
    // The reference equals the present length, so Relative shows no change, a bare plus.
    Globals::emTracksOriginalDuration(2, double(end - 100));
    con.offsetrefresh();
    BlinkCounter blinks;
    int expectedBlinks = 0;
    // The texts go past several limits: 1e400 overflows a double, 1e39 fits a double but not a
    // float, 2147483648 is one more than a signed 32-bit number holds, and -1 is below 0.
    for (const char* text : {"1e400", "-1e400", "1e39", "2147483648", "-1"}) {
        SCOPED_TRACE(text);
        commit(con.track(2), text);
        EXPECT_EQ(blinks.count, ++expectedBlinks);
        EXPECT_EQ(con.track(2)->text(), "100");
    }
    click(con.durbevel(1));  // Total: an end at or before the start, or beyond 32 bits
    // 100 is the track's start, so an end there would leave a length of 0.
    for (const char* text : {"100", "-5", "1e400", "1e39", "2147483648"}) {
        SCOPED_TRACE(text);
        commit(con.dur(2), text);
        EXPECT_EQ(blinks.count, ++expectedBlinks);
        EXPECT_EQ(con.dur(2)->text(), QString::number(end));
    }
    click(con.durbevel(0));  // Relative: a change that leaves no length
    // With offset 100 and reference end - 100, a change of 100 - end brings the end to 100, the
    // start. 2147483647 fits 32 bits by itself, but not once the offset and the reference are
    // added.
    for (const QString& text : {QString::number(100 - end), QStringLiteral("1e400"), QStringLiteral("2147483647")}) {
        SCOPED_TRACE(text.toStdString());
        commit(con.dur(2), text);
        EXPECT_EQ(blinks.count, ++expectedBlinks);
        EXPECT_EQ(con.dur(2)->text(), "+");
    }
    EXPECT_TRUE(engine.calls.isEmpty());
}

TEST_F(ConsoleTest, AValueForAColumnWithoutATrackIsRefused) {
    Con& con = openConsole();  // three tracks
    BlinkCounter blinks;
    // Columns past the third are hidden, so the handlers are called directly. Each pass refuses
    // one duration and one offset, which makes 4 cues in two passes.
    for (bool relative : {true, false}) {
        click(con.durbevel(relative ? 0 : 1));
        con.dur(5)->setText("3");
        con.dur_Changed(5);
        con.track(5)->setText("3");
        con.track_Changed(5);
    }
    EXPECT_EQ(blinks.count, 4);
    EXPECT_TRUE(engine.calls.isEmpty());
}

TEST_F(ConsoleTest, TypedDurationsAreEndsInTotalAndChangesOfTheLengthInRelative) {
    Con& con = openConsole();
    mov::Track& sound = trackOf(2);
    const int ts = timeScale();
    ASSERT_TRUE(mov::setTrackOffset(*Globals::em, sound, ts).ok());  // 25 frames
    // The reference is the length the track had when the movie was opened, here 3 frames less.
    const double length = double(mov::trackTimeDuration(sound)) - ts;
    Globals::emTracksOriginalDuration(2, length - 3.0 * ts / 25);
    click(con.durbevel(1));
    commit(con.dur(2), "250");
    click(con.durbevel(0));
    EXPECT_EQ(con.dur(2)->text(), "+3");
    // The change counts from the reference, not from the length now shown: 10 while the field
    // reads +3 asks for the reference plus 10 frames, and 0 asks for the reference itself. The
    // recording engine leaves the movie alone, so both commits start from the same lengths.
    commit(con.dur(2), "10");
    commit(con.dur(2), "0");
    // Counted from offset and reference, unrounded: 25 frames + the reference + the change.
    const auto endInFrames = [&](double change) { return 25 + (length * 25 / ts - 3) + change; };
    EXPECT_EQ(engine.calls, (QStringList{"dur 250 2", QStringLiteral("dur %1 2").arg(endInFrames(10)),
                                         QStringLiteral("dur %1 2").arg(endInFrames(0))}));
}

TEST_F(ConsoleTest, ACommitOfTheTextAFieldShowsChangesNothing) {
    Con& con = openConsole();
    Globals::offsetunit = 0;
    mov::Track& sound = trackOf(2);
    // 12.3 frames: shown on the half-frame grid as 12.5.
    ASSERT_TRUE(mov::setTrackOffset(*Globals::em, sound, 492).ok());
    // A unit here is 1/40 of a frame, so 12 units are 0.3 frames, which the half-frame grid shows
    // as .5. The shown texts are thus not the true values, and committing them as numbers would
    // move the start from 492 to 500 units.
    Globals::emTracksOriginalDuration(2, double(mov::trackTimeDuration(sound)) - 492 - 12);
    con.offsetrefresh();
    ASSERT_EQ(con.track(2)->text(), "12.5");
    ASSERT_EQ(con.dur(2)->text(), "+.5");
    BlinkCounter blinks;
    commit(con.track(2), "12.5");
    commit(con.dur(2), "+.5");
    click(con.durbevel(1));
    // Total is rounded as well, so the text is taken from the field itself.
    commit(con.dur(2), con.dur(2)->text());
    EXPECT_TRUE(engine.calls.isEmpty());
    EXPECT_EQ(blinks.count, 0);
}

TEST_F(ConsoleTest, LeavingAFieldAfterItsCommitAndRefreshCommitsNothing) {
    Con& con = openConsole();
    for (controls::KvlNumericalEditField* field : {con.track(2), con.dur(2)}) {
        // Counting starts anew for each field and covers the whole path: commit, refresh, leaving,
        // and a visit to another field. A second signal would mean that the refreshed text was
        // taken for typing.
        QSignalSpy commits(field, &controls::KvlEditField::Changed);
        focusIn(field);
        field->setText("5");
        field->action();  // Return; the refresh writes the movie's value into the focused field
        focusOut(field);  // Tab or a click elsewhere
        focusIn(con.track(3));
        focusOut(con.track(3));
        EXPECT_EQ(commits.count(), 1);
    }
    EXPECT_EQ(engine.calls, (QStringList{"sync 5 2", "dur 5 2"}));
}

TEST_F(ConsoleTest, APopupAskedForAUnitItDoesNotListKeepsTheUnit) {
    Con& con = openConsole();
    // Set directly in Globals, as no entry of the pop-up stands for 5; opening the pop-up must not
    // put a listed unit in its place.
    Globals::offsetunit = 5;
    con.Popup1_Open();
    EXPECT_EQ(Globals::offsetunit, 5);
    con.Popup1()->SetListIndex(1);
    EXPECT_EQ(Globals::offsetunit, 1);
}

TEST_F(ConsoleTest, TheRefreshGivesEditingBackAlsoWhenItFails) {
    Con& con = openConsole();
    Globals::offsetunit = 3;  // every conversion reports the unit
    // Throwing from the message handler breaks off the refresh in the middle, so Syncready must be
    // given back on the way out of the exception too. The old handler goes back before the last
    // check.
    fw::MessageHandler previous =
        fw::SetMessageHandler([](const fw::Message&) -> int { throw std::runtime_error("no message"); });
    EXPECT_THROW(con.offsetrefresh(), std::runtime_error);
    fw::SetMessageHandler(std::move(previous));
    EXPECT_TRUE(Globals::Syncready);
}

TEST_F(ConsoleTest, TheUnitPopupResetsTheStepAndTheModeButtonsStoreTheirChoice) {
    Con& con = openConsole();
    Globals::offsetstep = 2;
    // A new unit brings its default step: 40 msec, 20 time scale units, 1 frame. Choosing the unit
    // already in force must keep the step of 2 set by hand.
    con.Popup1()->SetListIndex(1);
    EXPECT_EQ(Globals::offsetstep, 40);
    con.Popup1()->SetListIndex(2);
    EXPECT_EQ(Globals::offsetstep, 20);
    con.Popup1()->SetListIndex(0);
    EXPECT_EQ(Globals::offsetstep, 1);
    Globals::offsetstep = 2;
    con.Popup1()->SetListIndex(0);  // the unit in force
    EXPECT_EQ(Globals::offsetstep, 2);

    EXPECT_TRUE(con.durbevel(0)->Value());
    click(con.durbevel(0));  // already pressed: nothing
    EXPECT_TRUE(con.durbevel(0)->Value());
    click(con.durbevel(1));
    EXPECT_FALSE(con.durbevel(0)->Value());
    EXPECT_TRUE(con.durbevel(1)->Value());
    EXPECT_EQ(KvlPrefsManager::GetPref("ControllerShowsRelativeOrTotal").toText(), "Total");
    // The stored choice is taken up by a new console, so the old one is closed first; Instance
    // would otherwise return it as it is. The odd capitals show that case does not count.
    con.Close();
    KvlPrefsManager::SetPref("ControllerShowsRelativeOrTotal", "tOtAl");
    EXPECT_TRUE(fw::Instance<Con>().durbevel(1)->Value());
}

TEST_F(ConsoleTest, ArmButtonsArmTheirTrackAndTheDrawerShowsTheDurationRow) {
    Con& con = openConsole();
    con.size(console::Mode::Beside);
    click(con.trackbutton(2));
    EXPECT_TRUE(Globals::emTracksArmed(2));
    EXPECT_FALSE(Globals::emTracksArmed(1));
    click(con.trackbutton(2));
    EXPECT_FALSE(Globals::emTracksArmed(2));

    // The drawer adds 24 pixels for its row, and closing it must give exactly these back: 56 to 80
    // and down to 56 again.
    const int h = con.height();
    click(con.durdrawertriangle());
    EXPECT_EQ(con.height(), h + 24);
    EXPECT_TRUE(KvlPrefsManager::GetPref("ControllerShowDurations").toBoolean());
    for (QWidget* w : {static_cast<QWidget*>(con.text2()), static_cast<QWidget*>(con.dur(3)),
                       static_cast<QWidget*>(con.durbevel(1)), static_cast<QWidget*>(con.Arrows2())})
        EXPECT_TRUE(shown(w));
    // Opening the row must not bring up columns past the third track.
    EXPECT_FALSE(shown(con.dur(4)));
    click(con.durdrawertriangle());
    EXPECT_EQ(con.height(), h);
    EXPECT_FALSE(shown(con.dur(1)));
    EXPECT_FALSE(KvlPrefsManager::GetPref("ControllerShowDurations").toBoolean());
}

TEST_F(ConsoleTest, EachModeSizesAndPlacesTheConsoleOnTheMainScreen) {
    Con& con = openConsole();
    const fw::ScreenArea s = fw::Screen(0);
    con.size(console::Mode::Beside);
    EXPECT_TRUE(con.isVisible());
    EXPECT_TRUE(con.IsVisible);
    // The width is 190 + 40 * 3 = 310 for three tracks, and the right-hand controls keep their
    // distance from that edge: the pop-up starts at 214, Total at 253.
    EXPECT_EQ(con.geometry(), QRect((s.AvailableWidth - 310) / 2, 22, 310, 56));
    EXPECT_EQ(con.Popup1()->x(), 310 - 96);
    EXPECT_EQ(con.durbevel(1)->x(), 310 - 57);
    con.size(console::Mode::FillScreen);  // animated from the place beside
    // Read without waiting, so size must not return before the animation has reached its last
    // step.
    EXPECT_EQ(con.geometry(), QRect((s.AvailableWidth - 310) / 2, 17, 310, 39));
    EXPECT_FALSE(shown(con.text1(0)));
    EXPECT_TRUE(shown(con.text1(1)));
    con.size(console::Mode::Beside);
    EXPECT_EQ(con.geometry().top(), 22);
    EXPECT_EQ(con.height(), 56);
    con.size(console::Mode::FullScreen);
    // Its top of -6 counts a menu bar this desktop does not have: it comes down to be seen whole.
    EXPECT_EQ(con.frameGeometry().top(), s.AvailableTop);
    EXPECT_EQ(con.height(), 39);
    EXPECT_TRUE(con.BackColor());
    EXPECT_FALSE(con.MenuBarVisible());
    EXPECT_TRUE(shown(con.ConCanvas()));
    EXPECT_EQ(con.durdrawer()->FillColor(), QColor(0x777777));
    EXPECT_EQ(con.track(1)->palette().color(QPalette::Base), QColor(0xE0E0E0));
    con.size(console::Mode::Beside);
    EXPECT_FALSE(shown(con.ConCanvas()));
    EXPECT_EQ(con.track(1)->palette().color(QPalette::Base), QColor(0xFFFFFF));

    // 5 is no mode: one message appears and the console keeps the height of 56 it had beside the
    // movie.
    con.size(5);
    EXPECT_EQ(messages.texts(), QStringList{"Error No.99: Change Programmer. - con,size"});
    EXPECT_EQ(con.height(), 56);
}

// A window in the movie window's place, linked to the console as the movie window is.
class MovieWindowStandIn : public fw::Window, public RecordingEngine, public console::MovieWindowLink {
  public:
    int focusTaken = 0;
    bool FullScreen() const override { return false; }
    void TakeFocus() override { ++focusTaken; }
    // Each of these names the RecordingEngine version outright, so a call made through whichever
    // base ends in the same list.
    void syncdelta(double delta) override { RecordingEngine::syncdelta(delta); }
    void sync(double offset, int track) override { RecordingEngine::sync(offset, track); }
    void durdelta(double delta) override { RecordingEngine::durdelta(delta); }
    void dur(double end, int track) override { RecordingEngine::dur(end, track); }
};

TEST_F(ConsoleTest, TheConsoleFloatsWithoutTakingTheFrontFromTheMovieWindow) {
    Con& con = openConsole();
    auto* movie = new MovieWindowStandIn;
    console::SetMovieWindow(movie);
    movie->Show();
    con.Show();
    con.size(console::Mode::Beside);
    // The console was shown after the movie window, yet the movie window must still count as the
    // front one.
    EXPECT_EQ(fw::WindowList::FrontWindow(), movie);
    EXPECT_TRUE(con.windowFlags().testFlag(Qt::Tool));
    // A click on its surface is handed back.
    EXPECT_FALSE(con.Event_MouseDown(1, 1));
    EXPECT_EQ(movie->focusTaken, 1);
    // Unlinked at the end, so that later tests do not meet this window through the console's link.
    console::SetMovieWindow(nullptr);
}

TEST_F(ConsoleTest, AHiddenConsoleMovedByTheWindowSystemStaysHidden) {
    Con& con = openConsole();
    movedByTheWindowSystem(con);  // never shown yet
    EXPECT_FALSE(con.IsVisible);
    con.size(console::Mode::FullScreen);
    // FadeOut clears IsVisible at once though the window is still on the screen, so a move event
    // at that moment must not set the flag just because the window can be seen.
    con.Fader->FadeOut();
    movedByTheWindowSystem(con);  // late, while it fades out
    EXPECT_FALSE(con.IsVisible);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !con.Transitioning; }, 60000));
    movedByTheWindowSystem(con);  // after it is hidden
    EXPECT_FALSE(con.IsVisible);
    EXPECT_FALSE(con.isVisible());
    con.size(console::Mode::Beside);
    // The flag is cleared by hand on a shown console, so that only the move event can set it
    // again.
    con.IsVisible = false;
    movedByTheWindowSystem(con);  // a shown console is marked shown by any move
    EXPECT_TRUE(con.IsVisible);
}

TEST_F(ConsoleTest, TheFaderKeepsTheFadeFlags) {
    Con& con = openConsole();
    con.size(console::Mode::FullScreen);
    con.Fader->FadeOut();
    // IsVisible tells where the fade is going and Transitioning that it is still under way; the
    // window itself must be hidden by the time Transitioning drops.
    EXPECT_FALSE(con.IsVisible);
    EXPECT_TRUE(con.Transitioning);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !con.Transitioning; }, 60000));
    EXPECT_FALSE(con.isVisible());
    EXPECT_FALSE(con.IsVisible);
    // Fading in mirrors this: IsVisible is true from the start, and Transitioning drops when the
    // fade is done.
    con.Fader->FadeIn(-1);
    EXPECT_TRUE(con.IsVisible);
    EXPECT_TRUE(con.Transitioning);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !con.Transitioning; }, 60000));
    EXPECT_TRUE(con.isVisible());
    EXPECT_TRUE(con.IsVisible);
}

}  // namespace
