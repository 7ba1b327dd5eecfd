// The menu bar as data, its enabling and the application's commands.

#include <QDesktopServices>
#include <QUrl>

#include "AppFixture.h"
#include "combine/CombineMovies.h"
#include "state/MenuBar1.h"
#include "state/MovieOpening.h"
#include "shell/Windows.h"
#include "platform/fw/Menu.h"
#include "support/OpenDialogAnswer.h"

namespace {

using Role = fw::MenuItem::Role;

// Checks the menu bar on two levels. A flat table of expected rows is compared with the bar that
// MenuBar1() returns, walking menu by menu with one running index, so content and order are tested
// together. The command tests then start the application in a fixture, let UpdateMenus() work out
// which items are enabled, and send item names through ChooseMenuItem(). They judge the result by
// visible windows, recorded messages and caught URLs. Because the bar is one shared object, a test
// refreshes the enabling before it reads it.
struct Item {
    const char* menu;
    const char* name;
    // Holds UTF-8, since many texts end in "…"; a lone "-" marks a separator.
    const char* text;
    const char* shortcut;
    bool autoEnable;
    // The default lets ordinary rows leave the role out; just About, Preferences and Quit name
    // one.
    Role role = Role::Normal;
};

// Rows stand in menu order with each menu's rows together, because the test reads them with a
// single index. A new item has to be inserted at its exact place, and the totals at the end of the
// test adjusted.
const Item kItems[] = {
    {"FileMenu", "menuopen", "Open…", "Ctrl+O", false},
    {"FileMenu", "MenuClose", "Close", "Ctrl+W", false},
    {"FileMenu", "UntitledMenu10", "-", "", true},
    {"FileMenu", "MenuSaveAs", "Save As Reference Movie…", "Ctrl+S", false},
    {"FileMenu", "MenuSaveAsSelfContained", "Save As Self-Contained Movie…", "Ctrl+Shift+S", false},
    {"FileMenu", "FileExport", "Export…", "Ctrl+E", false},
    {"FileMenu", "UntitledMenu9", "-", "", true},
    {"FileMenu", "menuInfo", "Info", "Ctrl+I", false},
    {"FileMenu", "UntitledMenu8", "-", "", true},
    {"FileMenu", "menuabout", "About Korvel", "", true, Role::About},
    {"FileMenu", "menuprefs", "Preferences…", "Ctrl+,", true, Role::Preferences},
    {"FileMenu", "UntitledMenu7", "-", "", true},
    {"FileMenu", "menuquit", "Quit", "Ctrl+Q", true, Role::Quit},
    {"editmenu", "EditAddTrack", "Import Track…", "Ctrl+Shift+I", false},
    {"editmenu", "EditDeleteTrack", "Remove Track…", "Ctrl+Shift+X", false},
    {"editmenu", "UntitledMenu5", "-", "", true},
    {"editmenu", "EditRatio", "Change Ratio…", "Ctrl+Shift+R", false},
    {"editmenu", "EditCrop", "Crop Movie…", "Ctrl+Shift+C", false},
    {"editmenu", "edituncrop", "Uncrop Movie", "Ctrl+Shift+N", false},
    {"editmenu", "UntitledMenu4", "-", "", true},
    {"editmenu", "EditChangeMovieDuration", "Change Movie Playback Speed…", "Ctrl+Shift+P", false},
    {"SizeMenu", "MenuSize0", "Half", "Ctrl+0", false},
    {"SizeMenu", "MenuSize1", "Normal", "Ctrl+1", false},
    {"SizeMenu", "MenuSize2", "Double", "Ctrl+2", false},
    {"SizeMenu", "MenuSize3", "Fill Screen", "Ctrl+3", false},
    {"SizeMenu", "UntitledMenu3", "-", "", true},
    {"SizeMenu", "MenuSizef", "Full Screen", "Ctrl+F", false},
    {"SizeMenu", "MenuSizeg", "Show/Hide Controller Window", "Ctrl+G", false},
    {"SizeMenu", "UntitledMenu2", "-", "", true},
    {"SizeMenu", "playbackQuality", "High Quality Playback", "Ctrl+Shift+U", false},
    {"toolsmenu", "menutcinserter", "TimeCode Inserter…", "Ctrl+Shift+T", false},
    {"toolsmenu", "UntitledMenu1", "-", "", true},
    {"toolsmenu", "helpcombinemovies", "Combine Movies…", "", true},
    {"helpmenu", "MenuHelp", "Korvel Help", "Ctrl+?", true},
    {"helpmenu", "UntitledMenu0", "-", "", true},
    {"helpmenu", "helphomepage", "Korvel Homepage", "", true},
    {"helpmenu", "helpfeedback", "Feedback", "", true},
    {"helpmenu", "helpdonate", "Donate", "", true},
    {"helpmenu", "UntitledSeparator", "-", "", true},
    {"helpmenu", "helpupdatecheck", "Check for Update…", "", true},
};

TEST(MenuBar1Test, HoldsEveryItemInOrderWithItsTextShortcutEnablingAndRole) {
    fw::MenuBar& bar = MenuBar1();
    // Two calls must give the same object, otherwise enabling set through one reference would not
    // be seen through another.
    EXPECT_EQ(&MenuBar1(), &bar);
    const char* menus[][2] = {{"FileMenu", "File"},
                              {"editmenu", "Edit"},
                              {"SizeMenu", "View"},
                              {"toolsmenu", "Tools"},
                              {"helpmenu", "Help"}};
    ASSERT_EQ(bar.Count(), 5);
    // Runs on across the menus and is not reset: FileMenu takes rows 0 to 12, so editmenu starts
    // at row 13.
    size_t next = 0;
    for (int m = 0; m < 5; ++m) {
        const fw::MenuItem& menu = bar.Item(m);
        EXPECT_EQ(menu.Name, menus[m][0]);
        EXPECT_EQ(menu.Text, menus[m][1]);
        EXPECT_TRUE(menu.AutoEnable);
        for (int i = 0; i < menu.Count(); ++i, ++next) {
            // Stops the test before a bar with surplus items would read past the end of the table.
            // Too few items are caught by the comparison after the loops.
            ASSERT_LT(next, std::size(kItems));
            const Item& want = kItems[next];
            const fw::MenuItem& item = menu.Item(i);
            SCOPED_TRACE(want.name);
            // Catches an item that slipped over the border into the neighbouring menu, which would
            // leave the flat order unchanged.
            EXPECT_EQ(menu.Name, want.menu);
            EXPECT_EQ(item.Name, want.name);
            EXPECT_EQ(item.Text, QString::fromUtf8(want.text));
            EXPECT_EQ(item.KeyboardShortcut, want.shortcut);
            EXPECT_EQ(item.AutoEnable, want.autoEnable);
            EXPECT_EQ(item.role, want.role);
            EXPECT_FALSE(item.Checked);
        }
    }
    EXPECT_EQ(next, std::size(kItems));
    // The std::string makes this a comparison of characters; two const char pointers would be
    // compared by address.
    const auto separators =
        std::ranges::count_if(kItems, [](const Item& i) { return i.text == std::string("-"); });
    EXPECT_EQ(separators, 11);
    // 40 rows less 11 separators leaves 29 real items.
    EXPECT_EQ(std::size(kItems) - size_t(separators), 29u);
}

TEST(MenuBar1Test, AccessorsFindTheirItemsByName) {
    EXPECT_EQ(menuopen().Name, "menuopen");
    EXPECT_EQ(MenuClose().Name, "MenuClose");
    EXPECT_EQ(playbackQuality().Name, "playbackQuality");
    EXPECT_EQ(MenuHelp().Name, "MenuHelp");
    EXPECT_EQ(helpfeedback().Name, "helpfeedback");
    EXPECT_EQ(helpdonate().Name, "helpdonate");
}

TEST(MenuBar1Test, ShortcutsUseCtrlForTheCommandKey) {
    // Compared as key sequences, so what counts is the key combination the text produces, not its
    // spelling.
    EXPECT_EQ(fw::ShortcutSequence(MenuHelp().KeyboardShortcut), QKeySequence(Qt::CTRL | Qt::Key_Question));
    EXPECT_EQ(fw::ShortcutSequence(MenuBar1().Child("menuprefs")->KeyboardShortcut),
              QKeySequence(Qt::CTRL | Qt::Key_Comma));
    EXPECT_EQ(fw::ShortcutSequence(playbackQuality().KeyboardShortcut),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U));
}

}  // namespace

// Records the addresses handed to the browser and the mail program.
class UrlCatcher : public QObject {
    Q_OBJECT
  public slots:
    // Must stay a slot with this name: QDesktopServices calls it through the meta-object by the
    // string "open". Appending keeps the order of the calls.
    void open(const QUrl& url) { urls.append(url.toString()); }

  public:
    QStringList urls;
};

namespace {

class MenuCommandTest : public AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        openApp();
        // Handlers are registered per scheme, so both web pages and mail links end up in the
        // catcher and start no outside program.
        QDesktopServices::setUrlHandler("https", &catcher, "open");
        QDesktopServices::setUrlHandler("mailto", &catcher, "open");
    }
    // The handlers are registered for the whole process and point at a member of this fixture, so
    // they are removed before the catcher is destroyed.
    void TearDown() override {
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("mailto");
        AppFixture::TearDown();
    }
    // Refreshes the menus first, since Enabled holds the result of the last update. The name must
    // exist in the bar, as the found item is dereferenced unchecked.
    bool enabled(const char* name) {
        app->UpdateMenus();
        return MenuBar1().Child(name)->Enabled;
    }

    UrlCatcher catcher;
};

TEST_F(MenuCommandTest, OpenIsEnabledExactlyWhileTheMovieWindowIsHidden) {
    EXPECT_TRUE(enabled("menuopen"));
    EXPECT_FALSE(enabled("menuInfo"));
    EXPECT_FALSE(enabled("MenuClose"));
    EXPECT_TRUE(enabled("menuabout"));
    fw::Instance<Mov>().Show();
    EXPECT_FALSE(enabled("menuopen"));
}

TEST_F(MenuCommandTest, FeedbackAndDonateAreDisabledInFullScreenOnly) {
    // Full screen needs a movie with a picture.
    Globals::em = Globals::OpenEditableMovie(fw::FolderItem::FromNativePath(Fixture("h264_aac_tc25.mov")));
    fw::Instance<Mov>().Show();
    EXPECT_TRUE(enabled("helpfeedback"));
    EXPECT_TRUE(enabled("helpdonate"));
    fw::Instance<Mov>().sizef(3);
    EXPECT_FALSE(enabled("helpfeedback"));
    EXPECT_FALSE(enabled("helpdonate"));
    // The homepage item stays enabled, which shows that full screen does not disable the whole
    // help menu.
    EXPECT_TRUE(enabled("helphomepage"));
}

struct WindowCommand {
    const char* item;
    // A function rather than a value, so that the window is looked up after the command has run.
    std::function<bool()> opened;
};

TEST_F(MenuCommandTest, ApplicationCommandsShowTheirWindows) {
    const std::vector<WindowCommand> commands{
        {"menuabout", [] { return fw::Instance<About>().isVisible(); }},
        {"menuprefs", [] { return fw::Instance<PrefsWin>().isVisible(); }},
        {"MenuHelp", [] { return fw::Instance<HelpWin>().isVisible(); }},
        {"helpcombinemovies", [] { return fw::Instance<CombineMovies>().isVisible(); }},
    };
    for (const WindowCommand& c : commands) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(app->ChooseMenuItem(c.item), false);  // the handlers all return False
        EXPECT_TRUE(c.opened());
        // Clears the windows so that each command starts without the one opened before it.
        fw::WindowList::DeleteAll();
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(MenuCommandTest, WebCommandsOpenTheSiteAndTheMailAddress) {
    for (const char* item : {"helphomepage", "helpdonate", "helpfeedback"})
        app->ChooseMenuItem(item);
    // The expected order is that of the loop above, not that of the menu, where Feedback comes
    // before Donate.
    EXPECT_EQ(catcher.urls, (QStringList{App::HomepageURL(), App::DonateURL(), App::FeedbackURL()}));
    // The comparison above takes its values from App itself; these endings and the mailto prefix
    // would reveal two addresses exchanged there.
    EXPECT_TRUE(catcher.urls[0].endsWith("/korvel.php"));
    EXPECT_TRUE(catcher.urls[1].endsWith("/donate.php"));
    EXPECT_TRUE(catcher.urls[2].startsWith("mailto:"));
}

TEST_F(MenuCommandTest, InfoTogglesTheInformationWindow) {
    // Calls the handler directly, so the toggle is tested apart from the item's enabling.
    app->_menuInfo_Action();
    EXPECT_TRUE(Globals::IsWindowOpen("Info"));
    app->_menuInfo_Action();
    EXPECT_FALSE(Globals::IsWindowOpen("Info"));
}

TEST_F(MenuCommandTest, CombineMoviesIsRefusedWhileAMovieIsOpen) {
    // An empty movie is enough: the refusal depends on a movie being set, not on its content or on
    // a visible movie window.
    Globals::em = std::make_shared<mov::Movie>();
    app->ChooseMenuItem("helpcombinemovies");
    EXPECT_EQ(messages.texts(),
              QStringList{"A movie is currently opened.\n\nPlease close the movie you are working "
                          "on before trying to combine movies."});
    EXPECT_FALSE(fw::IsWindowOfClassOpen<CombineMovies>());
}

TEST_F(MenuCommandTest, CancelledOpenShowsNothingAndOpensNothing) {
    // No value stands for Cancel. The object also records the filter the dialog was asked for,
    // which shows that the command got as far as the dialog.
    OpenDialogAnswer cancel(std::nullopt);
    app->ChooseMenuItem("menuopen");
    EXPECT_EQ(cancel.filters, QStringList{"QuickTime Video;special/any;"});
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(Globals::em);
}

struct UncropWindow : fw::Window {
    // The item's table row has automatic enabling off, so this window enables it itself when the
    // menus are updated.
    void EnableMenuItems() override { MenuBar1().Child("edituncrop")->Enabled = true; }
};

TEST_F(MenuCommandTest, FrontWindowHandlerBoundUnderAnotherCaseReceivesTheItem) {
    UncropWindow& front = fw::Instance<UncropWindow>();
    int calls = 0;
    // Bound as "EditUnCrop" but chosen as "edituncrop", so the match has to ignore case. The comma
    // expression counts the call and returns true, which ChooseMenuItem() is expected to pass on.
    front.AddMenuHandler("EditUnCrop", [&] { return ++calls, true; });
    front.Show();
    EXPECT_TRUE(app->ChooseMenuItem("edituncrop"));
    // Exactly one call: the item must not be delivered a second time after the front window has
    // handled it.
    EXPECT_EQ(calls, 1);
}

}  // namespace

#include "MenuBarTest.moc"
