// The shared interface functions and the per-track arrays and offset defaults of the movie state.

#include <QElapsedTimer>
#include <QMenuBar>

#include "state/StateFixture.h"
#include "state/KvlGlobals.h"
#include "state/MenuBar1.h"
#include "controls/Blink.h"
#include "platform/fw/Exceptions.h"

namespace {

struct Anchor {
    int32_t anchor;
    int32_t left, top;  // for a 100 x 80 window at (500, 400) growing to 131 x 101
};

class AnchoredOriginTest : public ::testing::TestWithParam<Anchor> {};

// The window grows by 31 and 21. Anchor 3 holds the bottom-right corner, so the origin moves by
// the full growth to (469, 379). Anchor 4 holds the middle of the top edge and moves left by 15,
// half of 31 without its fraction. The unlisted anchors 8 and -1 leave the origin alone, as anchor
// 0 does.
TEST_P(AnchoredOriginTest, KeepsTheAnchorsPointInPlace) {
    const KvlGlobals::Origin o = KvlGlobals::AnchoredOrigin(500, 400, 100, 80, 131, 101, GetParam().anchor);
    EXPECT_EQ(o.left, GetParam().left);
    EXPECT_EQ(o.top, GetParam().top);
}

// dw = 31 and dh = 21 are odd: each half is dropped to 15 and 10 the same way everywhere.
INSTANTIATE_TEST_SUITE_P(Anchors, AnchoredOriginTest,
                         ::testing::Values(Anchor{0, 500, 400}, Anchor{1, 469, 400}, Anchor{2, 500, 379},
                                           Anchor{3, 469, 379}, Anchor{4, 485, 400}, Anchor{5, 500, 390},
                                           Anchor{6, 485, 379}, Anchor{7, 469, 390}, Anchor{8, 500, 400},
                                           Anchor{-1, 500, 400}));

using KvlGlobalsTest = StateFixture;

TEST_F(KvlGlobalsTest, SmoothResizeEndsAtTheExactBoundsAroundTheAnchor) {
    struct Plain : fw::Window {};
    Plain& w = fw::Instance<Plain>();
    w.setGeometry(300, 200, 200, 100);
    w.Show();
    // Read back after showing, because the window system may place the window elsewhere than
    // asked; the comparison needs the real corner.
    const QRect before = w.geometry();
    KvlGlobals::SmoothResize(w, 260, 140, 3);  // the bottom-right corner stays
    EXPECT_EQ(w.geometry().size(), QSize(260, 140));
    EXPECT_EQ(w.geometry().bottomRight(), before.bottomRight());
    KvlGlobals::SmoothResize(w, 100, 50, 42);  // unknown anchor: the top-left corner stays
    EXPECT_EQ(w.geometry(), QRect(w.geometry().topLeft(), QSize(100, 50)));
}

TEST_F(KvlGlobalsTest, BlinkFlashesTheShownMenuBarOnceAndRestoresIt) {
    // Installs the real menu bar flash and keeps the hook that was set before, which goes back at
    // the end so that later tests do not flash.
    const KvlGlobals::BlinkHook previous = KvlGlobals::SetBlinkHook(KvlGlobals::FlashMenuBar);
    struct WithMenu : fw::Window {
        WithMenu() { SetMenuBar(&MenuBar1()); }
    };
    WithMenu& w = fw::Instance<WithMenu>();
    w.Show();
    const QColor normal = w.menuBar()->palette().color(QPalette::Window);
    KvlGlobals::Blink();
    // Blink returns while the flash is still on, so the inverted colour can be read right after
    // the call, before any events run.
    EXPECT_TRUE(KvlGlobals::Blinking());
    const QColor flashed = w.menuBar()->palette().color(QPalette::Window);
    EXPECT_EQ(flashed, QColor(255 - normal.red(), 255 - normal.green(), 255 - normal.blue()));
    QElapsedTimer waited;
    waited.start();
    // The flash ends only when events are processed. The limit of 5 seconds keeps a flash that
    // never ends from hanging the test; the colour comparison below then fails instead.
    while (KvlGlobals::Blinking() && waited.elapsed() < 5000)
        fw::DoEvents();
    EXPECT_EQ(w.menuBar()->palette().color(QPalette::Window), normal);
    KvlGlobals::SetBlinkHook(previous);
}

TEST_F(KvlGlobalsTest, SystemVersionPassesTheStartUpCheck) {
    EXPECT_GE(KvlGlobals::OSVersion(), 0x1030);
}

// Reading is not free of side effects: asking for index 5 makes the array 6 long, while index 3
// then lies inside and changes nothing. Writing index 4 lengthens in the same way to 5. A negative
// index cannot be met by growing, so it throws.
TEST_F(KvlGlobalsTest, PerTrackReadsPastTheEndLengthenTheArrayAndGiveFalseOrZero) {
    EXPECT_FALSE(Globals::emTracksArmed(5));
    EXPECT_EQ(Globals::memTracksArmed.size(), 6u);
    EXPECT_FALSE(Globals::emTracksArmed(3));
    EXPECT_EQ(Globals::memTracksArmed.size(), 6u);
    Globals::emTracksOriginalDuration(4, 1200);
    EXPECT_EQ(Globals::memTracksOriginalDuration.size(), 5u);
    EXPECT_EQ(Globals::emTracksOriginalDuration(2), 0);
    EXPECT_EQ(Globals::emTracksOriginalDuration(4), 1200);
    // Armed first, so that the false read after the reset comes from the reset and not from a new
    // element.
    Globals::emTracksArmed(2, true);
    Globals::emTracksArmed_Reset();
    EXPECT_FALSE(Globals::emTracksArmed(2));
    EXPECT_THROW(Globals::emTracksArmed(-1), fw::OutOfBoundsException);
}

// The field step is an index into the unit's list of steps, and offsetstep is the value expected
// from that place.
struct OffsetDefault {
    int32_t unit, step;
    float offsetstep;
};

class OffsetDefaultTest : public StateFixture, public ::testing::WithParamInterface<OffsetDefault> {};

// The order matters: the preferences are loaded before the two values are set, and the step lists
// are filled before a step is looked up in them. Index 2 of unit 1 gives 80, and index 7 lies past
// the end of the list and gives a step of 0.
TEST_P(OffsetDefaultTest, UnitAndStepComeFromThePreferences) {
    KvlPrefsManager::LoadPrefs(true);
    Globals::StepsDim();
    KvlPrefsManager::SetPref("DefaultOffsetUnit", GetParam().unit);
    KvlPrefsManager::SetPref("DefaultOffsetStep", GetParam().step);
    Globals::SetOffsetStepAndOffsetUnit();
    EXPECT_EQ(Globals::offsetunit, GetParam().unit);
    EXPECT_FLOAT_EQ(Globals::offsetstep, GetParam().offsetstep);
}

INSTANTIATE_TEST_SUITE_P(Defaults, OffsetDefaultTest,
                         ::testing::Values(OffsetDefault{0, 0, 0.5f}, OffsetDefault{1, 2, 80},
                                           OffsetDefault{2, 3, 80}, OffsetDefault{0, 7, 0}));

}  // namespace
