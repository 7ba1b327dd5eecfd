// Window lookup by short name and the screen of a window.

#include "AppFixture.h"
#include "state/MovieOpening.h"
#include "state/WindowLookup.h"
#include "shell/Windows.h"

namespace {

using WindowLookupTest = AppFixture;

// The window is made by a stored function, so the test can ask for the name before anything of
// that class exists.
struct Named {
    const char* name;
    std::function<void()> create;
};

// The table mixes upper and lower case on purpose, and each name is asked again in capitals once
// its window exists. A lookup that created the window it was asked about would fail the first two
// checks.
TEST_F(WindowLookupTest, EachNameFindsItsClassInAnyCaseWithoutCreatingIt) {
    // The overlays read a preference when they are made, as they do after start-up.
    KvlPrefsManager::LoadPrefs(true);
    const std::vector<Named> windows{
        {"mov", [] { fw::Instance<Mov>(); }},
        {"CON", [] { fw::Instance<Con>(); }},
        {"Info", [] { fw::Instance<Info>(); }},
        {"Textinsert", [] { fw::Instance<TextInsert>(); }},
        {"timeinsert", [] { fw::Instance<TimeInsert>(); }},
        {"Crop", [] { fw::Instance<Crop>(); }},
        // The inserter opens only over a movie with a video track.
        {"TCgen",
         [] {
             Globals::em = Globals::OpenEditableMovie(fw::FolderItem::FromNativePath(Fixture("h264_aac_tc25.mov")));
             fw::Instance<TCgen>();
         }},
        {"ratio", [] { fw::Instance<Ratio>(); }},
    };
    for (const Named& w : windows) {
        SCOPED_TRACE(w.name);
        EXPECT_FALSE(Globals::IsWindowOpen(w.name));
        EXPECT_EQ(fw::WindowList::WindowCount(), 0);  // asking made nothing
        w.create();
        EXPECT_TRUE(Globals::IsWindowOpen(w.name));
        EXPECT_TRUE(Globals::IsWindowOpen(QString::fromLatin1(w.name).toUpper()));
        // Removes the row's window, since the next row starts by expecting a window count of 0.
        fw::WindowList::DeleteAll();
    }
    // An unknown name shows a message, so an empty list means that all the names in the table were
    // recognised.
    EXPECT_TRUE(messages.shown.empty());
}

// What counts is whether the window exists, not whether it is visible: hiding keeps it open for
// the lookup, closing ends that.
TEST_F(WindowLookupTest, HiddenWindowCountsAsOpenAndAClosedOneDoesNot) {
    Mov& window = fw::Instance<Mov>();
    window.Show();
    window.Hide();
    EXPECT_TRUE(Globals::IsWindowOpen("mov"));
    window.Close();
    EXPECT_FALSE(Globals::IsWindowOpen("mov"));
}

TEST_F(WindowLookupTest, UnknownNameShowsOneMessageWhateverTheWindowCount) {
    // With no window, a message shown inside a loop over the windows would not appear at all; with
    // three it could appear three times. Exactly one is expected in both cases.
    for (int windows : {0, 3}) {
        if (windows) {
            fw::Instance<Mov>();
            fw::Instance<Con>();  // reads preferences that this test has not loaded
            fw::Instance<Info>();
        }
        // Drops whatever was shown while the windows were being made, leaving the lookup's own
        // message to be compared.
        messages.shown.clear();
        EXPECT_FALSE(Globals::IsWindowOpen("about"));
        EXPECT_EQ(messages.texts(), QStringList{"Error No.99: Change Programmer. - Globals, IsWindowOpen"});
    }
}

TEST_F(WindowLookupTest, ScreenOfAWindowThatIsNotOpenIsTheMainOneAndNothingIsCreated) {
    EXPECT_EQ(Globals::GetScreen("Mov"), 0);
    EXPECT_EQ(Globals::GetScreen("con"), 0);
    EXPECT_EQ(fw::WindowList::WindowCount(), 0);
    fw::Instance<Mov>();
    EXPECT_EQ(Globals::GetScreen("mov"), 0);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(WindowLookupTest, ScreenOfAnotherNameIsReported) {
    // IsWindowOpen accepts "info", but GetScreen does not: it shows its message and still returns
    // the main screen.
    EXPECT_EQ(Globals::GetScreen("info"), 0);
    EXPECT_EQ(messages.texts(), QStringList{"Error No.99: Change Programmer. - Globals,GetScreen"});
}

// The text in what becomes the end of the test's name, so it must be unique in the list and hold
// only letters, digits and underscores.
struct Bounds {
    const char* what;
    int left, top, width, height;
    int32_t screen;
};

class ScreenOfBoundsTest : public ::testing::TestWithParam<Bounds> {};

// The centre decides first. Left 1200 with width 327 has its centre at about 1363, on the second
// screen, and left 1000 has it at about 1163, on the main one. A centre of (1500, 800) lies below
// the shorter screen, so the top-left corner at (1400, 700) decides for screen 1. A centre at
// exactly x = 1280 belongs to neither screen, and the top-left corner at 1180 then gives 0.
TEST_P(ScreenOfBoundsTest, CentreFirstThenCornersElseTheMainScreen) {
    // The main screen 1280 x 800 at (0, 0), a second one 1024 x 768 to its right.
    const std::vector<fw::ScreenArea> two{{0, 0, 1280, 800}, {1280, 0, 1024, 768}};
    const Bounds& b = GetParam();
    EXPECT_EQ(Globals::ScreenOfBounds(b.left, b.top, b.width, b.height, two), b.screen);
    // With a single screen the answer is 0 even for bounds whose centre lies outside it.
    EXPECT_EQ(Globals::ScreenOfBounds(b.left, b.top, b.width, b.height, {two[0]}), 0);  // one screen: 0
}

INSTANTIATE_TEST_SUITE_P(
    TwoScreens, ScreenOfBoundsTest,
    ::testing::Values(Bounds{"CentreOnSecond", 1200, 100, 327, 224, 1},
                      Bounds{"CentreOnMain", 1000, 100, 327, 224, 0},
                      Bounds{"CentreBelowShorterScreenTopLeftOnSecond", 1400, 700, 200, 200, 1},
                      Bounds{"OutsideEveryScreen", 5000, 5000, 100, 100, 0},
                      Bounds{"CentreOnTheEdgeLiesOnNeitherScreen", 1180, 300, 200, 200, 0}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
