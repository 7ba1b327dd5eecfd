// The preferences window's frame: its tabs and their heights, the opening place, the remembered
// tab, closing, the "Tools" and "Reset Preferences" tabs.

#include "prefswindow/PrefsWin.h"

#include <QEvent>

#include "platform/fw/Screens.h"
#include "prefs/KvlPrefsManager.h"
#include "prefswindow/PrefsLogic.h"
#include "prefswindow/PrefsWidgets.h"
#include "state/Globals.h"
#include "state/KvlGlobals.h"
#include "state/MenuBar1.h"
#include "state/WindowHooks.h"

using namespace prefswindow;

PrefsWin::PrefsWin()
    : content_(new QWidget(this)),
      panel_(new controls::TabPanel(content_, {-1, 6, kWindowWidth + 2, 600}, {0, 0, kWindowWidth, 600},
                                    {QStringLiteral("General"), QStringLiteral("Controls"),
                                     QStringLiteral("Full Screen"), QStringLiteral("Tools"),
                                     QStringLiteral("Reset Preferences")},
                                    12)) {
    setWindowTitle(QStringLiteral("Preferences"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setCentralWidget(content_);
    setFixedSize(kWindowWidth, 600);
    // The tab panel reaches one pixel beyond the content on each side and is never resized: the
    // window's height alone decides how much of it shows.
    BuildGeneral(panel_->Page(0));
    BuildControls(panel_->Page(1));
    BuildFullScreen(panel_->Page(2));
    BuildTools(panel_->Page(3));
    BuildReset(panel_->Page(4));
    connect(panel_, &controls::TabPanel::Change, this, &PrefsWin::ChangePane);

    AddMenuHandler(QStringLiteral("MenuClose"), [this] {
        WinClose();
        return false;
    });
    Event_Open();
}

void PrefsWin::Event_Open() {
    const fw::ScreenArea screen = fw::Screen(0);
    const Place place = OpeningPlace(screen.AvailableWidth, screen.AvailableHeight);
    setGeometry(screen.AvailableLeft + place.left, screen.AvailableTop + place.top, width(), height());
    const int pane = IntPref("PreferencesLastPane");
    ChangePane(pane);
    panel_->SetValue(pane);
}

void PrefsWin::ChangePane(int pane) {
    if (const std::optional<int> height = PaneHeight(pane)) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        KvlGlobals::SmoothResize(*this, kWindowWidth, *height, 0);
        setFixedSize(kWindowWidth, *height);
    }
    KvlPrefsManager::SetPref(QStringLiteral("PreferencesLastPane"), int32_t(pane));
}

void PrefsWin::EnableMenuItems() {
    MenuClose().Enabled = true;
}

void PrefsWin::WinClose() {
    KvlPrefsManager::SavePrefs();
    Close();
}

bool PrefsWin::CancelClose() {
    KvlPrefsManager::SavePrefs();
    return false;
}

void PrefsWin::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Refresh();
    fw::Window::changeEvent(event);
}

void PrefsWin::BuildTools(QWidget* page) {
    MakeLabel(page, {22, 50, 551, 18}, QStringLiteral("No options available."), {12, Qt::AlignHCenter});
}

void PrefsWin::BuildReset(QWidget* page) {
    MakeLabel(page, {27, 50, 541, 64},
              QStringLiteral("Are you sure you want to reset all preferences\nto their default Values ?\n\n"
                             "This operation can not be undone."),
              {12, Qt::AlignHCenter});
    reset_ = new QPushButton(QStringLiteral("RESET"), page);
    reset_->setGeometry(232, 131, 130, 20);
    SetLook(reset_, 12);
    reset_->setAutoDefault(false);
    connect(reset_, &QPushButton::clicked, this, &PrefsWin::resetprefs_Action);
}

void PrefsWin::resetprefs_Action() {
    // The tab's text is the only warning. Every key returns to its default, the installation
    // identifier too, which is drawn anew.
    KvlPrefsManager::LoadPrefs(true);
    // Closes this window (freed later, not under this handler) and opens a new one.
    Globals::ReOpenPrefsWindow();
}

void PrefsWin::InstallReopenHook() {
    Globals::WindowHooks::ReopenPrefsWindow = [] {
        fw::Instance<PrefsWin>().WinClose();
        fw::Instance<PrefsWin>().Show();
    };
}
