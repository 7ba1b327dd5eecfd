/*
 * Answers small system requests through Qt: a tick clock, a version query, activation of the front
 * window and the opening of addresses.
 */
#include "platform/fw/System.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QUrl>

#include "platform/fw/Window.h"

namespace fw {

std::uint32_t Ticks() {
    // Started by the first call and kept for all later ones.
    static QElapsedTimer sinceStart = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    // Whole ticks, rounded down: 500 ms give 30.
    return static_cast<std::uint32_t>(sinceStart.elapsed() * 60 / 1000);
}

bool Gestalt(const QString& selector, std::int32_t& response) {
    if (selector == u"sysv") {
        response = kSystemLevel;
        return true;
    }
    return false;
}

void BringToFront() {
    if (Window* front = WindowList::FrontWindow()) {
        front->raise();
        front->activateWindow();
    }
}

bool ShowURL(const QString& url) {
    return QDesktopServices::openUrl(QUrl(url));
}

}  // namespace fw
