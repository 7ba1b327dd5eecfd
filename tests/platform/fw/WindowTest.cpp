/*
 * Drives the window layer through tiny subclasses and checks visible state, the window list and
 * event counters. Windows come from fw::Instance, which reuses the listed window of a class or
 * makes one, or from plain new; both ways put them in one shared window list that is kept front to
 * back. That list decides which window is in front, where menu commands go and in what order
 * quitting asks. Because tests share it, the fixture empties it after each one, and tests rely on
 * starting with no windows.
 */
#include "platform/fw/Window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "platform/fw/Application.h"
#include "platform/fw/Screens.h"
#include "support/QtEnvironment.h"

namespace {

// Instance and IsWindowOfClassOpen tell windows apart by C++ type alone, so these need to be
// distinct types even though they add nothing.
class MovieWindow : public fw::Window {};
class ConsoleWindow : public fw::Window {};
class InfoWindow : public fw::Window {};
class RefusingWindow : public fw::Window {
  protected:
    // True refuses the close box and stops CloseWindowsAndQuit. A direct Close() goes through all
    // the same, which the quit test relies on to get this window out of the way.
    bool CancelClose() override { return true; }
};

class DialogWindow : public fw::Window {
  public:
    DialogWindow() {
        // The central widget has to be set first, because centralWidget() is the parent of both
        // buttons. Through it the window owns them, so they need no delete.
        setCentralWidget(new QWidget(this));
        ok = new QPushButton(QStringLiteral("Ok"), centralWidget());
        cancel = new QPushButton(QStringLiteral("Cancel"), centralWidget());
        QObject::connect(ok, &QPushButton::clicked, [this] { ++oks; });
        QObject::connect(cancel, &QPushButton::clicked, [this] { ++cancels; });
        SetDialogButtons(ok, cancel);
    }
    void press(int key) {
        // Sent straight to the window and not to whichever widget has the focus, so it is the
        // window's own key handling that is tested. sendEvent returns after delivery and does not
        // take the event over, so it can live on the stack.
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(this, &event);
    }
    QPushButton *ok, *cancel;
    int oks = 0, cancels = 0;
};

class WindowTest : public ::testing::Test {
  protected:
    // Frees the windows that the tests make and never delete. It runs after the test body's locals
    // are gone, so a window outlives a menu bar or application made in the test.
    void TearDown() override { fw::WindowList::DeleteAll(); }
};

TEST_F(WindowTest, AccessorMakesOneHiddenInstanceThatStaysListedWhileHidden) {
    EXPECT_FALSE(fw::IsWindowOfClassOpen<MovieWindow>());  // asking makes nothing
    EXPECT_EQ(fw::WindowList::WindowCount(), 0);
    MovieWindow& first = fw::Instance<MovieWindow>();
    EXPECT_FALSE(first.isVisible());
    EXPECT_EQ(&fw::Instance<MovieWindow>(), &first);
    EXPECT_TRUE(fw::IsWindowOfClassOpen<MovieWindow>());
    EXPECT_FALSE(fw::IsWindowOfClassOpen<ConsoleWindow>());
    EXPECT_TRUE(fw::IsWindowOfClassOpen<fw::Window>());  // a subclass matches its base

    first.Show();
    first.Hide();
    EXPECT_TRUE(fw::IsWindowOfClassOpen<MovieWindow>());
}

TEST_F(WindowTest, CloseTakesTheWindowOutAndTheAccessorMakesANewOne) {
    MovieWindow* first = &fw::Instance<MovieWindow>();
    first->Show();
    first->Close();
    EXPECT_FALSE(fw::IsWindowOfClassOpen<MovieWindow>());
    // The closed window is still read here and below, so Close() may take it out of the list but
    // must not delete it at once. The final count of 1 is the second window alone.
    EXPECT_FALSE(first->isVisible());
    MovieWindow& second = fw::Instance<MovieWindow>();
    EXPECT_TRUE(first->IsClosed());
    EXPECT_FALSE(second.IsClosed());
    EXPECT_EQ(fw::WindowList::WindowCount(), 1);
}

TEST_F(WindowTest, CloseBoxClosesUnlessTheWindowRefuses) {
    fw::Instance<MovieWindow>().Show();
    fw::Instance<MovieWindow>().close();  // what the close box does
    EXPECT_FALSE(fw::IsWindowOfClassOpen<MovieWindow>());

    RefusingWindow& refusing = fw::Instance<RefusingWindow>();
    refusing.Show();
    refusing.close();
    EXPECT_TRUE(refusing.isVisible());
    EXPECT_TRUE(fw::IsWindowOfClassOpen<RefusingWindow>());
}

TEST_F(WindowTest, FrontWindowIsTheLastShownVisibleOne) {
    EXPECT_EQ(fw::WindowList::FrontWindow(), nullptr);
    auto& movie = fw::Instance<MovieWindow>();
    auto& console = fw::Instance<ConsoleWindow>();
    EXPECT_EQ(fw::WindowList::FrontWindow(), nullptr);  // both hidden
    movie.Show();
    console.Show();
    EXPECT_EQ(fw::WindowList::FrontWindow(), &console);
    // Index 0 is the front window. Showing an already visible window again, as done next, brings
    // it back to the front.
    EXPECT_EQ(fw::WindowList::GetWindow(0), &console);
    movie.Show();
    EXPECT_EQ(fw::WindowList::FrontWindow(), &movie);
    movie.Hide();
    EXPECT_EQ(fw::WindowList::FrontWindow(), &console);
    // Only two windows are listed; an index past the end gives null.
    EXPECT_EQ(fw::WindowList::GetWindow(5), nullptr);
}

// The menu bar shown in a window: menus follow the enabling pass when they open, and their
// actions and shortcuts reach the front window's handler, else the application's.
TEST_F(WindowTest, MenuBarInAWindowDispatchesAndShowsEnabling) {
    fw::MenuBar bar;
    fw::MenuItem& file = bar.Append(std::make_unique<fw::MenuItem>("FileMenu", "File"));
    // The last argument leaves AutoEnable off, so both items start disabled until it is set
    // further down.
    file.Append(std::make_unique<fw::MenuItem>("MenuClose", "Close", "Ctrl+W", false));
    file.Append(std::make_unique<fw::MenuItem>("menuInfo", "Info", "Ctrl+I", false));
    fw::Application app;
    app.SetMenuBar(&bar);
    int appInfo = 0, windowClose = 0;
    // Handler names match item names without regard to case: "menuinfo" here serves the item
    // "menuInfo", and "menuclose" below serves "MenuClose".
    app.AddMenuHandler("menuinfo", [&] {
        ++appInfo;
        return false;
    });

    auto& movie = fw::Instance<MovieWindow>();
    movie.SetMenuBar(&bar);
    movie.AddMenuHandler("menuclose", [&] {
        ++windowClose;
        return true;
    });
    // A hidden window is never the front one, so without this the window's own handler would not
    // be asked first.
    movie.Show();

    // value(0) gives null when the bar has no menu, so the check below fails cleanly instead of
    // reading past the list.
    QMenu* menu = movie.menuBar()->findChildren<QMenu*>().value(0);
    ASSERT_NE(menu, nullptr);
    // Emitting the signal by hand does what opening the menu would do, without popping anything
    // up.
    emit menu->aboutToShow();
    QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 2);
    // The shortcut is part of the text, after a tab. Its spelling differs between platforms, so
    // the expected text is built with NativeText too.
    EXPECT_EQ(actions[0]->text(), "Close\t" + QKeySequence("Ctrl+W").toString(QKeySequence::NativeText));
    EXPECT_FALSE(actions[0]->isEnabled());  // AutoEnable off, nobody enables it
    EXPECT_FALSE(actions[1]->isEnabled());

    bar.Child("MenuClose")->AutoEnable = true;
    bar.Child("menuInfo")->AutoEnable = true;
    bar.Child("menuInfo")->Checked = true;
    emit menu->aboutToShow();
    // Fetched again after the second opening, so the test does not depend on the earlier action
    // pointers still being valid.
    actions = menu->actions();
    EXPECT_TRUE(actions[0]->isEnabled());
    EXPECT_FALSE(actions[0]->isChecked());
    EXPECT_TRUE(actions[1]->isChecked());
    actions[0]->trigger();
    actions[1]->trigger();
    EXPECT_EQ(windowClose, 1);
    EXPECT_EQ(appInfo, 1);

    // The window's shortcut actions reach the same dispatch.
    for (QAction* shortcut : movie.actions())
        if (shortcut->shortcut() == QKeySequence("Ctrl+W"))
            shortcut->trigger();
    // One call came from the menu and one from the window's own action. Two actions with Ctrl+W on
    // the window would make this 3.
    EXPECT_EQ(windowClose, 2);
}

TEST_F(WindowTest, ReturnAndEscapePressTheDialogButtonsWhileTheyAreShownAndEnabled) {
    auto* window = new DialogWindow;
    window->Show();
    EXPECT_TRUE(window->ok->isDefault());
    window->press(Qt::Key_Return);
    window->press(Qt::Key_Enter);
    window->press(Qt::Key_Escape);
    window->press(Qt::Key_Space);
    // Return and Enter both press ok, Escape presses cancel, and Space does nothing.
    EXPECT_EQ(window->oks, 2);
    EXPECT_EQ(window->cancels, 1);
    window->ok->setEnabled(false);
    window->cancel->hide();
    window->press(Qt::Key_Return);
    window->press(Qt::Key_Escape);
    EXPECT_EQ(window->oks, 2);
    EXPECT_EQ(window->cancels, 1);
}

TEST(MovedInside, MovesTheLeastToLieInsideAndKeepsTheTopLeftOfWhatIsTooLarge) {
    // The area spans x 0 to 1280 and y 20 to 800. The third case ends at 1400 and 850, so it moves
    // by 120 and 50 to 1080, 650. In the last case, lining up the far edges would give -720, -100;
    // the near edges win and give 0, 20.
    const QRect area(0, 20, 1280, 780);
    const struct {
        QRect rect, expected;
    } cases[] = {
        {{100, 100, 200, 100}, {100, 100, 200, 100}},  // inside: unchanged
        {{485, -6, 310, 38}, {485, 20, 310, 38}},      // above the top
        {{1200, 700, 200, 150}, {1080, 650, 200, 150}},
        {{-30, 300, 64, 64}, {0, 300, 64, 64}},
        {{-50, -50, 2000, 900}, {0, 20, 2000, 900}},  // larger: its top-left corner inside
    };
    for (const auto& c : cases)
        EXPECT_EQ(fw::MovedInside(c.rect, area), c.expected) << c.rect.x() << "," << c.rect.y();
}

TEST_F(WindowTest, QuitAsksEveryWindowFrontFirstAndOneThatRefusesStopsIt) {
    fw::Application app;
    std::vector<int> codes;
    // Records the exit code in place of quitting. The handler refers to a local, so the previous
    // one must be put back before the test returns.
    const fw::QuitHandler previous = fw::SetQuitHandler([&codes](int code) { codes.push_back(code); });
    // None of these is shown: a new window enters the list at the front, so the order of asking is
    // the reverse of creation.
    auto* behind = new MovieWindow;
    auto* refusing = new RefusingWindow;
    auto* front = new InfoWindow;
    EXPECT_FALSE(app.CloseWindowsAndQuit());
    EXPECT_TRUE(codes.empty());
    EXPECT_TRUE(front->IsClosed());  // asked before the one that refused
    EXPECT_FALSE(refusing->IsClosed());
    EXPECT_FALSE(behind->IsClosed());  // never asked
    refusing->Close();
    EXPECT_TRUE(app.CloseWindowsAndQuit());
    EXPECT_TRUE(behind->IsClosed());
    // Two calls but one code: the refused attempt never reached the quit handler.
    EXPECT_EQ(codes, std::vector<int>{0});
    fw::SetQuitHandler(previous);
}

}  // namespace
