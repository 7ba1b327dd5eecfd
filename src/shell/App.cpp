/*
 * Connects the program's modules and carries it from start to quit. The constructor installs
 * hooks, the menu bar and the menu handlers; Open then checks the system, loads the preferences
 * and prepares the shared state before the splash screen and the update check. Quit does not end
 * the running function, so the start steps return after it or look at QuitRequested. Close removes
 * the temporary folder and saves the preferences, and the destructor takes back the hooks set
 * directly in the constructor. Files arrive through the menu or the desktop and end in
 * OpenTheFile.
 */
#include "shell/App.h"

#include "controls/DimpleRw.h"
#include "movie/Mov.h"
#include "movie/StateHooks.h"
#include "platform/fw/Dialogs.h"
#include "platform/fw/Exceptions.h"
#include "platform/fw/Message.h"
#include "platform/fw/Picture.h"
#include "platform/fw/System.h"
#include "prefs/AppPrefsManager.h"
#include "prefs/KvlPrefsManager.h"
#include "shell/ToolWindows.h"
#include "shell/Windows.h"
#include "state/BundlePictures.h"
#include "state/Globals.h"
#include "state/KvlGlobals.h"
#include "state/MediaTypes.h"
#include "state/MenuBar1.h"
#include "state/ProductSite.h"
#include "state/TempFolder.h"
#include "state/WindowLookup.h"
#include "sync/console/Con.h"

namespace {

// An empty string in the list makes a blank line: "A", "", "B" gives A and B with one empty line
// between them.
QString Lines(std::initializer_list<QString> lines) {
    QStringList list(lines);
    return list.join(fw::EndOfLine);
}

// True for E and for classes derived from it; the pointer form of the cast gives null on a
// mismatch instead of throwing.
template <class E>
bool IsA(const std::exception& error) {
    return dynamic_cast<const E*>(&error) != nullptr;
}

}  // namespace

QString ExceptionClassName(const std::exception& error) {
    const std::pair<const char*, bool (*)(const std::exception&)> classes[] = {
        {"IllegalCastException", IsA<fw::IllegalCastException>},
        {"KeyNotFoundException", IsA<fw::KeyNotFoundException>},
        {"NilObjectException", IsA<fw::NilObjectException>},
        {"OutOfBoundsException", IsA<fw::OutOfBoundsException>},
        {"OutOfMemoryException", IsA<fw::OutOfMemoryException>},
        {"RegExException", IsA<fw::RegExException>},
        {"RegExSearchPatternException", IsA<fw::RegExSearchPatternException>},
        {"ShellNotRunningException", IsA<fw::ShellNotRunningException>},
        {"StackOverflowException", IsA<fw::StackOverflowException>},
        {"TypeMismatchException", IsA<fw::TypeMismatchException>},
        {"UnsupportedFormatException", IsA<fw::UnsupportedFormatException>},
        {"FunctionNotFoundException", IsA<fw::FunctionNotFoundException>},
    };
    QString name = QStringLiteral("unknown");
    // The loop does not stop at a match, so the last matching entry gives the name. An error that
    // is both of one listed class and of another derived from it gets the derived name only if
    // that entry stands further down. An error that matches none stays "unknown".
    for (const auto& [className, test] : classes)
        if (test(error))
            name = QString::fromLatin1(className);
    return name;
}

App::App() {
    // The preferences store quits through the application, so Close runs.
    KvlPrefsManager::SetQuitFunction([this](int code) { Quit(code); });
    controls::SetDimplePictureSource(BundleDimplePictures);
    // The console is part of the movie window: its keys carry out the movie window's commands.
    fw::SetShortcutOwner([](const fw::Window& window) -> fw::Window* {
        // The movie window is asked for only once it is known to be open. For other windows, null
        // means that no other window takes their shortcuts.
        if (!dynamic_cast<const Con*>(&window) || !Globals::IsWindowOpen(QStringLiteral("mov")))
            return nullptr;
        return &fw::Instance<Mov>();
    });
    SetMenuBar(&MenuBar1());
    AddMenuHandlers();
    movie::InstallStateHooks();
    // Puts a function into the shared state that closes and shows the preferences window, which
    // the reset button needs after it has restored the defaults.
    PrefsWin::InstallReopenHook();
}

App::~App() {
    // The quit function holds this object's pointer, so it must not stay behind when the object is
    // gone.
    KvlPrefsManager::SetQuitFunction({});
    controls::SetDimplePictureSource({});
    fw::SetShortcutOwner({});
}

// The cast is unchecked: the application object must already exist and must be an App.
App& TheApp() {
    return *static_cast<App*>(fw::Application::Instance());
}

int32_t App::SystemVersion() const {
    return KvlGlobals::OSVersion();
}

// Draws into a picture of one pixel that is dropped on return, so nothing appears on the screen;
// the drawing is done for its effect on the font cache alone.
void App::WarmFontCache() {
    fw::Picture picture(1, 1, 1);
    fw::Graphics& g = picture.Graphics();
    g.TextFont = QStringLiteral("Monaco");
    g.TextSize = 16;
    g.Bold = true;
    g.DrawString(QStringLiteral("ABCDEFGHIJKLMNOPQRTSTUVWXYZabcdefghijklmnopqrstuvwxyz1234567890:.,!?"), 0, 0,
                 0, false);
}

// An exception that leaves any start step ends the program, after a message. OpenSteps handles a
// failed font cache itself, because that one need not stop the start.
void App::Open() {
    try {
        OpenSteps();
    } catch (const std::exception&) {
        fw::MsgBox(Lines({QStringLiteral("App.Open Event."), QStringLiteral("Unknown Runtime Exception."),
                          QString(), QStringLiteral("Please report this problem. Korvel must now quit.")}));
        Quit(0);
    }
}

void App::OpenSteps() {
    // Both system checks come before the preferences are loaded and the temporary folder is made,
    // so a refused start does neither.
    if (!QuickTimeInstalled()) {
        fw::MsgBox(Lines({QStringLiteral("QuickTime required."),
                          QStringLiteral("QuickTime 6.5.1 or higher is recommended.")}));
        Quit(0);
        return;
    }
    // The version is compared digit by digit in hexadecimal: 10.3 is 0x1030, so 0x1029 is refused
    // and 0x1030 passes.
    if (SystemVersion() < 0x1030) {
        fw::MsgBox(Lines({QStringLiteral("Mac OS X 10.3 or higher required."),
                          QStringLiteral("Mac OS X 10.3.4 or higher is recommended.")}));
        Quit(0);
        return;
    }
    KvlPrefsManager::LoadPrefs(false);
    // The preferences store asks to quit through the function set in the constructor and then
    // returns here, so the request has to be looked at before the next step.
    if (QuitRequested())
        return;
    Globals::StepsDim();
    Globals::TempFolderCreate();
    if (QuitRequested())
        return;
    // Needs the preferences loaded above. PrefsWin makes the same call when a new default is
    // chosen and no movie is shown.
    Globals::SetOffsetStepAndOffsetUnit();
    playbackQuality().Checked = KvlPrefsManager::GetPref(QStringLiteral("HighQualityPlayback")).toBoolean();
    try {
        WarmFontCache();
    } catch (const std::exception&) {
        fw::MsgBox(
            Lines({QStringLiteral("Could not cache the fonts."), QStringLiteral("Unknown Runtime Exception."),
                   QString(), QStringLiteral("Please report this problem.")}));
    }
    ShowSplashScreenAndCheckForFirstTimeStartOfNewVersion();
    KvlUpdateModule::AppStarted();
    Globals::Syncready = false;
}

void App::ShowSplashScreenAndCheckForFirstTimeStartOfNewVersion() {
    const QString stored = KvlPrefsManager::GetPref(QStringLiteral("AppShortVersion")).toText();
    // A version other than the stored one starts the count of startups again from zero. Both keys
    // are saved at once, so the new version is still on file if the program ends abnormally.
    // Letter case does not count as a difference.
    if (stored.compare(ShortVersion(), Qt::CaseInsensitive) != 0) {
        KvlPrefsManager::SetPref(QStringLiteral("AppShortVersion"), ShortVersion());
        KvlPrefsManager::SetPref(QStringLiteral("AppStartups"), int32_t(0));
        KvlPrefsManager::SavePrefs();
    }
    AppPrefsManager::IncrementAppStartups();
    // Reads the count after the increment. The splash screen appears at multiples of 25: a count
    // of 50 shows it, 51 does not.
    if (KvlPrefsManager::GetPref(QStringLiteral("AppStartups")).toInt32() % 25 == 0) {
        fw::Instance<Splash>().Show();
        KvlPrefsManager::SavePrefs();
    }
}

void App::Activate() {
    if (Globals::IsWindowOpen(QStringLiteral("con")))
        fw::Instance<Con>().Refresh();
    if (Globals::IsWindowOpen(QStringLiteral("Info")))
        fw::Instance<Info>().Refresh();
    // The movie window is judged by its visibility, not by IsWindowOpen as the two above, so a
    // hidden one is neither redrawn nor given the focus.
    Mov& movie = fw::Instance<Mov>();
    if (movie.isVisible()) {
        movie.Refresh();
        movie.setFocus();
    }
    IsActive = true;
}

void App::Deactivate() {
    IsActive = false;
}

void App::EnableMenuItems() {
    if (!fw::Instance<Mov>().isVisible())
        menuopen().Enabled = true;
    // The test for an open window comes first, so the player is asked about only when there is a
    // movie window. While it is visible, the two help items that lead to the web are off.
    if (Globals::IsWindowOpen(QStringLiteral("mov")) && fw::Instance<Mov>().Player2().Visible()) {
        helpfeedback().Enabled = false;
        helpdonate().Enabled = false;
    }
}

void App::OpenDocument(const fw::FolderItem& file) {
    // The desktop hands over files that exist; one named on the command line may not.
    if (!file.Exists()) {
        fw::MsgBox(OpenFailureText(QStringLiteral("\"%1\" does not exist.").arg(file.NativePath())));
        return;
    }
    // A type that is not listed is passed over without a message, and the program does not come to
    // the front.
    if (!MediaTypes::IsListedType(fw::FileTypes::TypeNameOf(file)))
        return;
    // One movie at a time: with a movie on view, the new file is refused with a message and the
    // open movie is left alone.
    if (!fw::Instance<Mov>().isVisible())
        OpenTheFile(file);
    else
        fw::MsgBox(QStringLiteral("Sorry, another movie is open..."));
    fw::BringToFront();
}

void App::Close() {
    Globals::TempFolderDestroy();
    KvlPrefsManager::SavePrefs();
}

// Shows the error's class and text for the user to report. Unlike Open, it does not quit: the user
// is told to save and quit, and true is returned whatever the error.
bool App::UnhandledException(const std::exception& error) {
    fw::MessageDialog dialog;
    dialog.Icon = fw::Message::Icon::Note;
    dialog.Title = QStringLiteral("Help");
    dialog.ActionButton.Caption = QStringLiteral("Ok");
    dialog.Message = QStringLiteral("Fatal Error");
    dialog.Explanation =
        Lines({QStringLiteral(
                   "Please send a bug report to me. My email address can be found on the Korvel homepage."),
               QStringLiteral("Describe what you did as exactly as possible"),
               QStringLiteral("and include the following Information:"), QString(), ExceptionClassName(error),
               QString::fromUtf8(error.what()), QString(),
               QStringLiteral("Try to save your work and quit the application.")});
    dialog.ShowModal();
    return true;
}

void App::AddMenuHandlers() {
    const std::pair<const char*, bool (App::*)()> handlers[] = {
        {"menuopen", &App::_menuopen_Action},
        {"menuInfo", &App::_menuInfo_Action},
        {"menuabout", &App::_menuabout_Action},
        {"menuprefs", &App::_menuprefs_Action},
        {"MenuHelp", &App::_MenuHelp_Action},
        {"helpupdatecheck", &App::_helpupdatecheck_Action},
        {"helpcombinemovies", &App::_helpcombinemovies_Action},
        {"helpfeedback", &App::_helpfeedback_Action},
        {"helpdonate", &App::_helpdonate_Action},
        {"helphomepage", &App::_helphomepage_Action},
    };
    // The menu item's name is the key, so it must match the menu bar's spelling. The handler is
    // copied into the lambda because the table is gone when this function returns.
    for (const auto& [name, handler] : handlers)
        AddMenuHandler(QString::fromLatin1(name), [this, handler = handler] { return (this->*handler)(); });
    shell::AddToolWindowHandlers(*this);
}

// Makes no test for an open movie, since EnableMenuItems enables the item only while the movie
// window is not visible.
bool App::_menuopen_Action() {
    OpenTheFile(fw::GetOpenFolderItem(MediaTypes::All()));
    return false;
}

// One menu item both shows and closes the window, depending on whether it is open.
bool App::_menuInfo_Action() {
    if (Globals::IsWindowOpen(QStringLiteral("Info")))
        fw::Instance<Info>().WinClose();
    else
        fw::Instance<Info>().Show();
    return false;
}

bool App::_menuabout_Action() {
    fw::Instance<About>().Show();
    return false;
}

bool App::_menuprefs_Action() {
    fw::Instance<PrefsWin>().Show();
    return false;
}

bool App::_MenuHelp_Action() {
    fw::Instance<HelpWin>().Show();
    return false;
}

bool App::_helpupdatecheck_Action() {
    KvlUpdateModule::CallVisible();
    return false;
}

bool App::_helpcombinemovies_Action() {
    // Refuses before the window for combining is asked for, so that window is not created or shown
    // by a refused command.
    if (Globals::em) {
        fw::MsgBox(Lines(
            {QStringLiteral("A movie is currently opened."), QString(),
             QStringLiteral("Please close the movie you are working on before trying to combine movies.")}));
        return false;
    }
    fw::Instance<CombineMovies>().Show();
    return false;
}

bool App::_helpfeedback_Action() {
    fw::ShowURL(FeedbackURL());
    return false;
}

bool App::_helpdonate_Action() {
    fw::ShowURL(DonateURL());
    return false;
}

bool App::_helphomepage_Action() {
    fw::ShowURL(HomepageURL());
    return false;
}

// This and the two functions below pass on the addresses kept in ProductSite, so a changed address
// is edited there and not in the menu handlers.
QString App::HomepageURL() {
    return ProductSite::HomepageURL();
}
QString App::DonateURL() {
    return ProductSite::DonateURL();
}
QString App::FeedbackURL() {
    return ProductSite::FeedbackURL();
}
