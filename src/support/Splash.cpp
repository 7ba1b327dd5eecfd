/*
 * Builds the splash window in its constructor: a frameless panel with logo, name, version, thanks
 * and two web links, placed by fixed coordinates on a 572 x 398 content widget. The labels, links
 * and button are children of that widget, and the pointers the class keeps serve its accessors.
 * The window shows itself as the constructor's last step, so creating a Splash is enough to
 * display it, and the button's click closes it.
 */
#include "support/Splash.h"

#include "controls/PlacedLabel.h"
#include "platform/fw/Application.h"
#include "platform/fw/Message.h"
#include "platform/fw/Screens.h"
#include "state/ProductSite.h"
#include "support/SupportWidgets.h"

using controls::MakeLabel;

namespace {

QString Lines(std::initializer_list<QString> lines) {
    return QStringList(lines).join(fw::EndOfLine);
}

}  // namespace

Splash::Splash() {
    // A plain floating panel: no title bar, no frame, no window buttons.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    auto* content = new QWidget(this);
    // Without this a child widget does not paint its own background, and the palette colour set
    // below would not show.
    content->setAutoFillBackground(true);
    QPalette palette = content->palette();
    palette.setColor(QPalette::Window, QColor(0xF7F7F7));
    content->setPalette(palette);
    setCentralWidget(content);

    ok_ = new QPushButton(QStringLiteral("OK"), content);
    ok_->setGeometry(250, 358, 69, 20);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &Splash::Close);
    MakeLabel(content, {331, 51, 150, 30}, QStringLiteral("Korvel"), {24, Qt::AlignHCenter, true});
    MakeLabel(content, {20, 170, 532, 33},
              Lines({QStringLiteral("Thank you for using Korvel!"),
                     QStringLiteral("I have put a lot of time in the creation of this program and I hope you find "
                                    "it useful.")}),
              {12, Qt::AlignHCenter});
    MakeLabel(content, {20, 222, 260, 80},
              Lines({QStringLiteral("Bug reports, feature requests,"), QStringLiteral("comments or compliments:"),
                     QStringLiteral("Your feedback is welcome :-)")}),
              {12, Qt::AlignHCenter});
    MakeLabel(content, {292, 222, 260, 80},
              Lines({QStringLiteral("This program is freeware, but website traffic and programming utilities cost "
                                    "money."),
                     QStringLiteral("If you like the program and use it regularly, please consider donating a buck "
                                    "or two."),
                     QStringLiteral("Thank you very much!")}),
              {12, Qt::AlignHCenter});
    mail_ = support::MakeLink(content, {20, 318, 260, 20}, QStringLiteral("Email me"), ProductSite::FeedbackURL(), 12);
    donate_ = support::MakeLink(content, {292, 318, 260, 20}, QStringLiteral("Make a Donation"),
                                ProductSite::WebSite() + QStringLiteral("/e/donate.php"), 12);
    const fw::Application* app = fw::Application::Instance();
    // Without an application object the label is still made, with no text, so StaticText8 has a
    // label to return.
    version_ = MakeLabel(content, {331, 85, 150, 20},
                         app ? QStringLiteral("Version ") + app->ShortVersion() : QString(), {12, Qt::AlignHCenter});
    support::MakeLogo(content, {102, 14});

    // Centres the window in the available area. On an area 1512 wide the left margin is (1512 -
    // 572) / 2 = 470; on one 500 wide the sum gives -36, which max turns into 0, so the window
    // starts at the area's edge and not outside it.
    const fw::ScreenArea screen = fw::Screen(0);
    setGeometry(screen.AvailableLeft + std::max(0, (screen.AvailableWidth - 572) / 2),
                screen.AvailableTop + std::max(0, (screen.AvailableHeight - 398) / 2), 572, 398);
    setFixedSize(572, 398);
    // Comes last, so the window appears with its content, size and place already set.
    Show();
}
