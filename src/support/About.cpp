/*
 * Builds a fixed-size window of labels, a logo and a link, all placed by hand in a 300 by 290
 * area. The constructor does all the work and leaves showing to the caller; the menu's close
 * command ends in WinClose.
 */
#include "support/About.h"

#include <QUrl>

#include "controls/PlacedLabel.h"
#include "platform/fw/Application.h"
#include "platform/fw/Screens.h"
#include "state/MenuBar1.h"
#include "state/ProductSite.h"
#include "support/SupportWidgets.h"

using controls::MakeLabel;

About::About() {
    setWindowTitle(QStringLiteral("About Korvel"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    auto* content = new QWidget(this);
    setCentralWidget(content);
    name_ = MakeLabel(content, {20, 154, 260, 26}, QStringLiteral("Korvel"), {14, Qt::AlignHCenter, true});
    MakeLabel(content, {20, 219, 260, 16}, QStringLiteral("For repairing sync and marking footage."),
              {10, Qt::AlignHCenter});
    const fw::Application* app = fw::Application::Instance();
    // Without an application object the version line stays empty.
    version_ = MakeLabel(content, {20, 181, 260, 14}, app ? app->ShortVersion() : QString(), {10, Qt::AlignHCenter});
    support::MakeLogo(content, {86, 14});
    const QString site = ProductSite::WebSite();
    // The link shows only the host name but gets the full address as its target.
    link_ = support::MakeLink(content, {20, 247, 260, 20}, QUrl(site).host(), site, 10);

    AddMenuHandler(QStringLiteral("MenuClose"), [this] {
        WinClose();
        return false;
    });
    // The fixed width, not the window's, centres it; the top is fixed whatever the screen's height.
    const fw::ScreenArea screen = fw::Screen(0);
    // The top is 210 where at least 500 pixels of height are available; on less the window moves
    // up so that its bottom still fits: 400 gives 110, and below 290 it stays at 0.
    setGeometry(screen.AvailableLeft + std::max(0, (screen.AvailableWidth - 300) / 2),
                screen.AvailableTop + std::min(210, std::max(0, screen.AvailableHeight - 290)), 300, 290);
    setFixedSize(300, 290);
}

void About::WinClose() {
    Close();
}

void About::EnableMenuItems() {
    MenuClose().Enabled = true;
}
