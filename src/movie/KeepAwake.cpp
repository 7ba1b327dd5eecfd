/*
 * Asks the desktop's screensaver service over D-Bus to hold off while a movie plays. Update
 * compares the playing state with the stored cookie and calls Inhibit or Release only on a change.
 * The cookie is both the service's handle for the request and the record that one is held.
 */
#include "movie/KeepAwake.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <memory>

namespace movie {
namespace {

const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");

// The service's interface, or null without a session bus or without the service.
std::unique_ptr<QDBusInterface> ScreenSaver() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return nullptr;
    auto screenSaver = std::make_unique<QDBusInterface>(kService, kPath, kService, bus);
    return screenSaver->isValid() ? std::move(screenSaver) : nullptr;
}

}  // namespace

KeepAwake::~KeepAwake() {
    Release();
}

void KeepAwake::Update(bool playing) {
    if (playing && !cookie_)
        Inhibit();
    else if (!playing && cookie_)
        Release();
}

void KeepAwake::Inhibit() {
    const auto screenSaver = ScreenSaver();
    if (!screenSaver)
        return;
    const QString name = QCoreApplication::applicationName();
    QDBusReply<uint32_t> reply =
        screenSaver->call(QStringLiteral("Inhibit"), name, QStringLiteral("A movie is playing"));
    // A failed call leaves the cookie empty, so the next Update(true) asks again.
    if (reply.isValid())
        cookie_ = reply.value();
}

void KeepAwake::Release() {
    if (!cookie_)
        return;
    if (const auto screenSaver = ScreenSaver())
        screenSaver->call(QStringLiteral("UnInhibit"), *cookie_);
    // Cleared even when the service can't be reached, so a later Update(true) makes a new request.
    cookie_.reset();
}

}  // namespace movie
