#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cstdlib>

#include "platform/fw/Message.h"
#include "prefs/AppPrefsManager.h"
#include "prefs/KvlPrefsManager.h"
#include "prefs/Store.h"

namespace KvlPrefsManager {
namespace {

using detail::SameText;
using detail::store;
using fw::EndOfLine;
using prefs::Dictionary;

const QString FileName = QStringLiteral("Korvel Preferences");
const QString RootName = QStringLiteral("Korvel_Preferences");

QString& folderOverride() {
    static QString folder;
    return folder;
}

QuitFunction& quitFunction() {
    static QuitFunction quit;
    return quit;
}

void quit(int exitCode) {
    if (quitFunction())
        return quitFunction()(exitCode);
    // The store cannot work without its key table, and there is nothing left to save.
    std::exit(exitCode);
}

int errorCode(const QFileDevice& file, QFileDevice::FileError fallback) {
    return file.error() != QFileDevice::NoError ? int(file.error()) : int(fallback);
}

void loadingMessage(const QString& detail) {
    fw::MsgBox(QStringLiteral("Error while loading the Preferences File") + EndOfLine + EndOfLine + detail);
}

void notValidMessage(const QString& reason) {
    loadingMessage(QStringLiteral("Not a Valid Korvel Preferences Document.") + EndOfLine + reason);
}

void writeMessage(int code) {
    fw::MsgBox(QStringLiteral("Error while writing the Preferences File.") + EndOfLine + EndOfLine +
               QStringLiteral("TextOutputStream Error: ") + QString::number(code));
}

enum class FileState { Missing, Usable, Unusable };

// The entries of the "Set" children of the root. Attribute names and the key and type are read
// loosely (any letter case, blanks around key and type); the value is taken as it stands.
void readEntry(const QXmlStreamAttributes& attributes, Dictionary& types, Dictionary& values) {
    std::optional<QString> key, type, value;
    for (const QXmlStreamAttribute& a : attributes) {
        const QString name = a.name().toString();
        if (SameText(name, QStringLiteral("Name")))
            key = a.value().toString().trimmed();
        if (SameText(name, QStringLiteral("Type")))
            type = a.value().toString().trimmed();
        if (SameText(name, QStringLiteral("Value")))
            value = a.value().toString();
    }
    if (!key || !type || !value)
        return;
    types.setValue(*key, *type);
    values.setValue(*key, *value);
}

FileState readFile(const QString& path, Dictionary& types, Dictionary& values) {
    if (!QFileInfo::exists(path))
        return FileState::Missing;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        loadingMessage(QStringLiteral("TextInputStream Error: ") +
                       QString::number(errorCode(file, QFileDevice::OpenError)));
        return FileState::Unusable;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        loadingMessage(QStringLiteral("TextInputStream Error: ") + QString::number(int(file.error())));
        return FileState::Unusable;
    }

    // The whole document must be sound before any entry of it is used.
    QXmlStreamReader xml(bytes);
    QString rootName;
    QXmlStreamAttributes rootAttributes;
    Dictionary readTypes, readValues;
    int depth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement())
            --depth;
        if (!xml.isStartElement())
            continue;
        ++depth;
        if (depth == 1) {
            rootName = xml.name().toString();
            rootAttributes = xml.attributes();
        } else if (depth == 2 && SameText(xml.name().toString(), QStringLiteral("Set"))) {
            readEntry(xml.attributes(), readTypes, readValues);
        }
    }
    if (xml.hasError()) {
        loadingMessage(QStringLiteral("XML Exception") + EndOfLine +
                       QStringLiteral("%1 (line %2, column %3)")
                           .arg(xml.errorString())
                           .arg(xml.lineNumber())
                           .arg(xml.columnNumber()) +
                       EndOfLine + QString::number(int(xml.error())));
        return FileState::Unusable;
    }
    if (!SameText(rootName, RootName)) {
        notValidMessage(QStringLiteral("Root not found."));
        return FileState::Unusable;
    }
    const auto version = std::find_if(rootAttributes.begin(), rootAttributes.end(), [](const auto& a) {
        return SameText(a.name().toString(), QStringLiteral("version"));
    });
    if (version == rootAttributes.end()) {
        notValidMessage(QStringLiteral("Version not found."));
        return FileState::Unusable;
    }
    if (version->value() != QLatin1String("1"))
        return FileState::Unusable;
    types = std::move(readTypes);
    values = std::move(readValues);
    return FileState::Usable;
}

// The text without the characters that XML cannot carry (most control characters, halves of
// surrogate pairs); the writer would otherwise drop the whole value.
QString xmlCharacters(const QString& text) {
    QString kept;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            kept += c;
            kept += text.at(++i);
        } else if (!c.isSurrogate() && c != QChar(0xFFFE) && c != QChar(0xFFFF) &&
                   (c.unicode() >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r')) {
            kept += c;
        }
    }
    return kept;
}

QByteArray documentText(const Dictionary& types, const Dictionary& values) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument();
    xml.writeStartElement(RootName);
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1"));
    for (qsizetype i = 0; i < types.count(); ++i) {
        const QString& key = types.key(i);
        xml.writeEmptyElement(QStringLiteral("Set"));
        xml.writeAttribute(QStringLiteral("Name"), key);
        xml.writeAttribute(QStringLiteral("Type"), types.value(key).toText());
        xml.writeAttribute(QStringLiteral("Value"), xmlCharacters(values.value(key).toText()));
    }
    xml.writeEndElement();
    // Every tag on a line of its own, ended by a carriage return. The writer escapes ">" in
    // values, so only the ends of tags get one.
    return bytes.replace('>', ">\r");
}

QString backupPath(const QString& file) {
    return file + QStringLiteral(".bak");
}

// Moves a damaged or foreign file aside, replacing the copy of an earlier one.
bool moveAside(const QString& file) {
    const QString backup = backupPath(file);
    if (QFileInfo(backup).isFile())
        QFile::remove(backup);
    return QDir().rename(file, backup);
}

}  // namespace

void SetPrefsFolder(const QString& folder) {
    folderOverride() = folder;
}

QString PrefsFilePath() {
    const QString folder = folderOverride().isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                               : folderOverride();
    return QDir(folder).filePath(FileName);
}

QuitFunction SetQuitFunction(QuitFunction quit) {
    QuitFunction previous = std::move(quitFunction());
    quitFunction() = std::move(quit);
    return previous;
}

bool DefaultsConsistent(const Dictionary& types, const Dictionary& values) {
    const QString heading = QStringLiteral("AppPrefsManager.Defaults Error") + EndOfLine + EndOfLine;
    if (types.count() != values.count()) {
        fw::MsgBox(heading + QStringLiteral("PrefsType.Count <> PrefsValue.Count"));
        quit(0);
        return false;
    }
    for (qsizetype i = 0; i < types.count(); ++i) {
        if (!values.hasKey(types.key(i))) {
            fw::MsgBox(heading + QStringLiteral("PrefsType.Keys <> PrefsValue.Keys"));
            quit(0);
            return false;
        }
    }
    return true;
}

void LoadPrefs(bool reset) {
    detail::Store& s = store();
    s.file = PrefsFilePath();
    Dictionary loadedTypes, loadedValues;
    // A reset leaves the file alone, and with it whether it still has to be kept aside.
    if (!reset)
        s.backupDue = readFile(s.file, loadedTypes, loadedValues) == FileState::Unusable;

    s.types = Dictionary();
    s.values = Dictionary();
    AppPrefsManager::Defaults(s.types, s.values);
    if (!DefaultsConsistent(s.types, s.values))
        return;

    CheckIntegrity(loadedTypes, loadedValues);
    for (qsizetype i = 0; i < loadedTypes.count(); ++i) {
        const QString& key = loadedTypes.key(i);
        if (!s.types.hasKey(key))
            continue;
        if (!SameText(s.types.value(key).toText(), loadedTypes.value(key).toText()))
            continue;
        const prefs::Variant value = loadedValues.value(key);
        if (!AppPrefsManager::Allows(key, value))
            continue;
        s.values.setValue(key, value);
    }
}

void SavePrefs() {
    const detail::Store& s = store();
    if (s.file.isEmpty())
        return;
    const QByteArray text = documentText(s.types, s.values);
    QDir().mkpath(QFileInfo(s.file).absolutePath());

    // Before the first save over a damaged or foreign file, keep it, so that nothing the user
    // had is lost; put it back when the new file cannot be written.
    const bool movedAside = s.backupDue && QFileInfo::exists(s.file);
    if (movedAside && !moveAside(s.file)) {
        writeMessage(QFileDevice::RenameError);
        return;
    }
    auto fail = [&](int code) {
        if (movedAside)
            QDir().rename(backupPath(s.file), s.file);
        writeMessage(code);
    };

    // Written beside and renamed over the old file, so that a failed write leaves it whole.
    // Unbuffered, because a buffered flush does not tell a short write from a whole one.
    QSaveFile out(s.file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(errorCode(out, QFileDevice::OpenError));
    if (out.write(text) != text.size())
        return fail(errorCode(out, QFileDevice::WriteError));
    if (!out.commit())
        return fail(errorCode(out, QFileDevice::WriteError));
    store().backupDue = false;
}

}  // namespace KvlPrefsManager
