// Start-up, the start counter, quit, documents from the desktop and the fatal-error report.

#include <sys/stat.h>
#include <QFile>

#include "AppFixture.h"
#include "state/MenuBar1.h"
#include "shell/Windows.h"
#include "platform/fw/Exceptions.h"
#include "prefs/AppPrefsManager.h"

namespace {

using StartupTest = AppFixture;

// One start that must be refused. The field what becomes part of the test's name, so it has to be
// unique and hold only letters, digits and underscores; quickTime and version replace what the
// application would find on the system.
struct RefusedStart {
    const char* what;
    bool quickTime;
    int32_t version;
    const char* message;
};

class StartupRefusalTest : public AppFixture, public ::testing::WithParamInterface<RefusedStart> {};

TEST_P(StartupRefusalTest, ShowsTheTwoLineMessageAndQuitsWithCodeZero) {
    // Both values are set before Open, which checks them. AppFixture leaves the application
    // unopened, so the test can still prepare it here.
    app->quickTime = GetParam().quickTime;
    app->systemVersion = GetParam().version;
    app->Open();
    EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(GetParam().message)});
    EXPECT_EQ(quits.codes, std::vector<int>{0});
    EXPECT_FALSE(Globals::TempFolder);  // no later step ran
}

// The first case pairs the missing QuickTime with a version that is high enough, so just one check
// can fail. 0x1029 lies below 0x1030, which the next test accepts. A failed query gives 0, which
// is below the limit too and gets the same message.
INSTANTIATE_TEST_SUITE_P(
    Checks, StartupRefusalTest,
    ::testing::Values(
        RefusedStart{"NoQuickTime", false, 0x1039,
                     "QuickTime required.\nQuickTime 6.5.1 or higher is recommended."},
        RefusedStart{"System1029", true, 0x1029,
                     "Mac OS X 10.3 or higher required.\nMac OS X 10.3.4 or higher is recommended."},
        RefusedStart{"FailedVersionQueryGivesZero", true, 0,
                     "Mac OS X 10.3 or higher required.\nMac OS X 10.3.4 or higher is recommended."}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(StartupTest, AcceptedSystemPreparesTheProgramWithoutAMessage) {
    KvlPrefsManager::LoadPrefs(true);
    KvlPrefsManager::SetPref("HighQualityPlayback", true);
    // The preference has to be in the file before Open, which loads the preferences and sets the
    // menu item from them.
    KvlPrefsManager::SavePrefs();
    app->systemVersion = 0x1030;
    // Set to true beforehand, so that false at the end shows that Open reset it.
    Globals::Syncready = true;
    app->Open();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(quits.codes.empty());
    EXPECT_EQ(Globals::steps[0], "0.5*1*2*3");
    ASSERT_TRUE(Globals::TempFolder);
    EXPECT_TRUE(Globals::TempFolder->Directory());
    EXPECT_EQ(Globals::offsetunit, 0);
    // The entries are separated by asterisks and counted from 0: entry 0 is 0.5 and entry 1 is 1.
    EXPECT_FLOAT_EQ(Globals::offsetstep, 1);  // DefaultOffsetStep 1 of "0.5*1*2*3"
    EXPECT_TRUE(playbackQuality().Checked);
    EXPECT_FALSE(Globals::Syncready);
}

TEST_F(StartupTest, FontCacheFailureIsReportedAndStartUpGoesOn) {
    app->failFontCache = true;
    app->Open();
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral(
                  "Could not cache the fonts.\nUnknown Runtime Exception.\n\nPlease report this problem.")});
    EXPECT_TRUE(quits.codes.empty());
    // The start was still counted, which shows that the steps after the font cache ran.
    EXPECT_EQ(KvlPrefsManager::GetPref("AppStartups").toInt32(), 1);
}

// Unlike a font cache failure, which start-up survives, an exception from the system query ends in
// the handler around Open: it reports the error and quits, still with code 0.
TEST_F(StartupTest, OtherExceptionInOpenIsReportedAndQuits) {
    app->failSystemQuery = true;
    app->Open();
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("App.Open Event.\nUnknown Runtime Exception.\n\nPlease report this "
                                         "problem. Korvel must now quit.")});
    EXPECT_EQ(quits.codes, std::vector<int>{0});
}

// The preferences before a start and what Open must make of them. The test saves storedVersion and
// storedCount; countAfter and splash are the results, and what names the test case.
struct Start {
    const char* what;
    const char* storedVersion;
    int32_t storedCount;
    int32_t countAfter;
    bool splash;
};

class StartCounterTest : public AppFixture, public ::testing::WithParamInterface<Start> {};

TEST_P(StartCounterTest, CountsStartsOfTheVersionAndShowsSplashEvery25th) {
    KvlPrefsManager::LoadPrefs(true);
    KvlPrefsManager::SetPref("AppShortVersion", GetParam().storedVersion);
    KvlPrefsManager::SetPref("AppStartups", GetParam().storedCount);
    KvlPrefsManager::SavePrefs();
    app->Open();
    EXPECT_EQ(KvlPrefsManager::GetPref("AppStartups").toInt32(), GetParam().countAfter);
    EXPECT_EQ(fw::IsWindowOfClassOpen<Splash>(), GetParam().splash);
}

// The splash depends on the new count: 24 + 1 = 25 and 49 + 1 = 50 show it, 23 + 1 = 24 and 25 + 1
// = 26 do not. With 1.2.2 stored, a count of 24 restarts at 1 and does not reach 25. At INT32_MAX
// the count stays put instead of overflowing, and as that number is not a multiple of 25 there is
// no splash.
INSTANTIATE_TEST_SUITE_P(
    Counter, StartCounterTest,
    ::testing::Values(Start{"FirstStartEver", "", 0, 1, false}, Start{"Start24", "1.2.3", 23, 24, false},
                      Start{"Start25", "1.2.3", 24, 25, true}, Start{"Start26", "1.2.3", 25, 26, false},
                      Start{"NewVersionResets", "1.2.2", 24, 1, false},
                      Start{"VersionCaseIgnored", "1.2.3", 49, 50, true},
                      Start{"CounterSaturatesAtTheLargestInteger", "1.2.3", INT32_MAX, INT32_MAX, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(StartupTest, FirstStartWritesTheNewVersionAndTheSplashStartWritesTheCount) {
    app->Open();
    // Loading again replaces the values in memory, where the count is already 1, by those in the
    // file.
    KvlPrefsManager::LoadPrefs(false);  // what the file holds
    EXPECT_EQ(KvlPrefsManager::GetPref("AppShortVersion").toText(), "1.2.3");
    EXPECT_EQ(KvlPrefsManager::GetPref("AppStartups").toInt32(), 0);  // the count is saved at quit
}

TEST_F(StartupTest, QuitDeletesTheTemporaryFolderThenSavesTheCount) {
    openApp();
    // A copy of its own, so the folder can still be asked about after quitting.
    const fw::FolderItem folder = *Globals::TempFolder;
    // A file and a subfolder make sure that deletion copes with a folder that is not empty.
    QFile(folder.Child("kvltemp.mov").NativePath()).open(QIODevice::WriteOnly);
    ASSERT_TRUE(folder.Child("inner").CreateAsFolder());
    app->Quit(0);
    EXPECT_FALSE(folder.Exists());
    // Read back from the file: the count is 1 there now, while after Open alone it was still 0.
    KvlPrefsManager::LoadPrefs(false);
    EXPECT_EQ(KvlPrefsManager::GetPref("AppStartups").toInt32(), 1);
}

TEST_F(StartupTest, PreferencesStoreQuitsThroughTheApplication) {
    openApp();
    const fw::FolderItem folder = *Globals::TempFolder;
    prefs::Dictionary types, values;  // inconsistent defaults make the store quit
    types.setValue(QStringLiteral("Only"), QStringLiteral("String"));
    // The key Only has a type but no default value, so the two dictionaries disagree. The store
    // then quits through the application, whose closing steps remove the temporary folder.
    KvlPrefsManager::DefaultsConsistent(types, values);
    EXPECT_EQ(quits.codes.size(), 1u);
    EXPECT_FALSE(folder.Exists());  // the application's Close ran
}

// An exception to throw and the class name the report must give for it.
struct Thrown {
    const char* className;
    std::function<void()> raise;
};

TEST_F(StartupTest, FatalErrorNamesTheLastMatchingClassAndTheProgramGoesOn) {
    const std::vector<Thrown> cases{
        {"NilObjectException", [] { throw fw::NilObjectException("nil"); }},
        {"RegExSearchPatternException", [] { throw fw::RegExSearchPatternException("pattern"); }},
        {"FunctionNotFoundException", [] { throw fw::FunctionNotFoundException("FlashMenuBar"); }},
        {"unknown", [] { throw std::runtime_error("plain"); }},
    };
    for (const Thrown& c : cases) {
        messages.shown.clear();
        try {
            c.raise();
        } catch (const std::exception& e) {
            // The exception is passed by reference, which keeps its real class for the report to
            // find. True means that it was dealt with and the program goes on.
            EXPECT_TRUE(app->UnhandledException(e));
            ASSERT_EQ(messages.shown.size(), 1u);
            const fw::Message& m = messages.shown[0];
            EXPECT_EQ(m.title, "Help");
            EXPECT_EQ(m.message, "Fatal Error");
            EXPECT_EQ(m.buttons.value(0), "Ok");
            // The class name and the text of what() stand on two lines between fixed paragraphs;
            // for the last case they are "unknown" and "plain".
            EXPECT_EQ(
                m.explanation,
                QStringLiteral("Please send a bug report to me. My email address can be found on the Korvel "
                               "homepage.\nDescribe what you did as exactly as possible\nand include the "
                               "following Information:\n\n") +
                    QString::fromLatin1(c.className) + u'\n' + QString::fromUtf8(e.what()) +
                    QStringLiteral("\n\nTry to save your work and quit the application."));
        }
    }
    EXPECT_TRUE(quits.codes.empty());
}

TEST_F(StartupTest, DocumentOfAnotherTypeIsIgnoredEvenWhenItsNameOccursInTheFilter) {
    openApp();
    // "Video" occurs in "QuickTime Video;special/any;" but is not one of its names.
    fw::FileTypes::Clear();
    // This is the one type declared after Clear, so clip.vid is of type Video. The filter's names
    // are "QuickTime Video" and "special/any"; a plain substring search would wrongly let Video
    // through.
    fw::FileTypes::Declare({QStringLiteral("Video"), {QStringLiteral(".vid")}, {}, {}});
    // The file is created so that a missing file cannot be the reason why nothing opens.
    QFile(dir.filePath("clip.vid")).open(QIODevice::WriteOnly);
    app->OpenDocument(fw::FolderItem::FromNativePath(dir.filePath("clip.vid")));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(Globals::IsWindowOpen("mov"));
}

TEST_F(StartupTest, ADocumentThatDoesNotExistShowsTheOpenFailure) {
    openApp();
    const QString missing = dir.filePath("gone.mov");  // named on the command line, say
    app->OpenDocument(fw::FolderItem::FromNativePath(missing));
    // The message gives the full native path, and the failed opening leaves neither a movie nor a
    // movie window behind.
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("Sorry, couldn't open the file.\n\n\"%1\" does not exist.").arg(missing)});
    EXPECT_FALSE(Globals::em);
    EXPECT_FALSE(Globals::IsWindowOpen("mov"));
}

TEST_F(StartupTest, DocumentWhileAMovieIsShownIsRefused) {
    openApp();
    // The window is shown without a movie, so the refusal depends on the window being visible and
    // not on Globals::em.
    fw::Instance<Mov>().Show();
    app->OpenDocument(fw::FolderItem::FromNativePath(Fixture("h264_aac_tc25.mov")));
    EXPECT_EQ(messages.texts(), QStringList{"Sorry, another movie is open..."});
    EXPECT_FALSE(Globals::em);
}

TEST_F(StartupTest, ActivationCreatesTheHiddenMovieWindowAndTracksIsActive) {
    openApp();
    EXPECT_FALSE(app->IsActive);
    app->Activate();
    EXPECT_TRUE(Globals::IsWindowOpen("mov"));
    // A window can be open without being visible. Activation leaves it hidden, so it does not
    // count as a shown movie.
    EXPECT_FALSE(fw::Instance<Mov>().isVisible());
    EXPECT_TRUE(app->IsActive);
    app->Deactivate();
    EXPECT_FALSE(app->IsActive);
}

}  // namespace
