/*
 * Finds each folder by trying sources in order, where an empty string from a helper means "go on
 * to the next one". Nothing is remembered between calls, so a changed environment or configuration
 * file takes effect at the next call.
 */
#include "platform/fw/SystemFolders.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

namespace fw::SpecialFolder {
namespace {

// An environment variable when it holds an absolute path.
QString AbsoluteFromEnvironment(const char* name) {
    const QString value = qEnvironmentVariable(name);
    // An unset variable reads as an empty string, which is not absolute, so it ends up the same as
    // a relative value.
    return QDir::isAbsolutePath(value) ? value : QString();
}

QString Home() {
    return QDir::homePath();
}

// The value of one line of user-dirs.dirs: "$HOME/Desktop" or "/absolute/path".
QString DesktopFromUserDirs(const FolderItem& configFolder) {
    QFile file(configFolder.Child(QStringLiteral("user-dirs.dirs")).NativePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // Only white space may precede the name, so lines commented out with # do not match. The
    // backslash before the last quote keeps that quote and the parenthesis from ending the raw
    // string early.
    static const QRegularExpression line(QStringLiteral(R"(^\s*XDG_DESKTOP_DIR\s*=\s*"([^"]*)\")"));
    QTextStream in(&file);
    while (!in.atEnd()) {
        const auto match = line.match(in.readLine());
        if (!match.hasMatch())
            continue;
        QString value = match.captured(1);
        // Drops the five characters of $HOME: with the home folder /home/u, "$HOME/Desktop"
        // becomes "/home/u/Desktop".
        if (value.startsWith(QStringLiteral("$HOME")))
            value = Home() + value.mid(5);
        // The first matching line decides, even when its value is relative and therefore rejected.
        return QDir::isAbsolutePath(value) ? value : QString();
    }
    return {};
}

}  // namespace

FolderItem Temporary() {
    const QString dir = AbsoluteFromEnvironment("TMPDIR");
    return FolderItem::FromNativePath(dir.isEmpty() ? QStringLiteral("/tmp") : dir);
}

FolderItem Preferences() {
    const QString dir = AbsoluteFromEnvironment("XDG_CONFIG_HOME");
    return FolderItem::FromNativePath(dir.isEmpty() ? Home() + QStringLiteral("/.config") : dir);
}

FolderItem Desktop() {
    QString dir = AbsoluteFromEnvironment("XDG_DESKTOP_DIR");
    // Looking in Preferences() makes a moved configuration folder count here too.
    if (dir.isEmpty())
        dir = DesktopFromUserDirs(Preferences());
    if (dir.isEmpty())
        dir = Home() + QStringLiteral("/Desktop");
    FolderItem desktop = FolderItem::FromNativePath(dir);
    // Files meant for the desktop must land somewhere the user finds them.
    return desktop.Directory() ? desktop : FolderItem::FromNativePath(Home());
}

}  // namespace fw::SpecialFolder
