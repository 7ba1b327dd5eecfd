/*
 * Decides the names, starting folder and message texts of a save. UsableFileName is the entry to
 * the naming rules: it runs ProposedFileName, which trims the movie's name with BaseName and adds
 * the preference text, and checks the result with IsSingleFileName. Preferences are read apart
 * from this, in NamePreferencesFor, and passed in, so the naming itself depends on its arguments
 * alone.
 */
#include "movie/SaveNaming.h"

#include <QRegularExpression>

#include "platform/fw/Message.h"
#include "prefs/KvlPrefsManager.h"

namespace movie {

std::optional<SaveMode> SaveModeFromText(const QString& mode) {
    if (mode.compare(u"SaveAs", Qt::CaseInsensitive) == 0)
        return SaveMode::Reference;
    if (mode.compare(u"SelfContained", Qt::CaseInsensitive) == 0)
        return SaveMode::SelfContained;
    if (mode.compare(u"Export", Qt::CaseInsensitive) == 0)
        return SaveMode::Export;
    return std::nullopt;
}

NamePreferences NamePreferencesFor(SaveMode mode) {
    // The mode gives the first half of each preference key, so a reference save reads
    // "SavingReferenceMovieText", for example. Changing one of these strings cuts the link to
    // values stored under the old key.
    const QString owner = mode == SaveMode::Reference       ? QStringLiteral("SavingReferenceMovie")
                          : mode == SaveMode::SelfContained ? QStringLiteral("SavingSelfContainedMovie")
                                                            : QStringLiteral("SavingExportMovie");
    NamePreferences prefs;
    prefs.addText = KvlPrefsManager::GetPref(owner + QStringLiteral("AddTextToFileName")).toBoolean();
    prefs.text = KvlPrefsManager::GetPref(owner + QStringLiteral("Text")).toText();
    prefs.suffixOrPrefix = KvlPrefsManager::GetPref(owner + QStringLiteral("SuffixOrPrefix")).toText();
    return prefs;
}

QString BaseName(const QString& movieName) {
    const qsizetype point = movieName.lastIndexOf(u'.');
    // "Clip.mov" has 8 characters and its point at 4, which is not below 8 - 4, so "Clip" remains.
    // "Clip.mpeg" has 9, and 4 is below 5, so it stays whole. The test for a negative index is
    // needed because names shorter than four characters make the right side negative too.
    if (point >= 0 && point >= movieName.size() - 4)
        return movieName.left(point);
    return movieName;
}

QString ProposedFileName(SaveMode mode, const QString& movieName, const NamePreferences& prefs) {
    QString name = BaseName(movieName);
    if (prefs.addText) {
        if (prefs.suffixOrPrefix.compare(u"Prefix", Qt::CaseInsensitive) == 0)
            name = prefs.text + name;
        else
            name += prefs.text;
    }
    // An export gets no extension here, so its proposed name can come out empty when the base name
    // is empty.
    if (mode != SaveMode::Export)
        name += QStringLiteral(".mov");
    return name;
}

bool IsSingleFileName(const QString& name) {
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') &&
           !name.contains(QChar(0));
}

QString UsableFileName(SaveMode mode, const QString& movieName, const NamePreferences& prefs) {
    const QString proposed = ProposedFileName(mode, movieName, prefs);
    if (IsSingleFileName(proposed))
        return proposed;
    // Empty preferences have addText false, which drops a text that spoiled the name, such as one
    // containing "/". If the movie's own name is the cause, this fails as well and the fixed name
    // is used.
    const QString plain = ProposedFileName(mode, movieName, {});
    if (IsSingleFileName(plain))
        return plain;
    return ProposedFileName(mode, QStringLiteral("Untitled"), {});
}

fw::FolderItem TargetFolder(const std::optional<fw::FolderItem>& openedFile,
                            const std::optional<fw::FolderItem>& tempFolder, const fw::FolderItem& desktop) {
    if (!openedFile)
        return desktop;
    const std::optional<fw::FolderItem> folder = openedFile->Parent();
    if (!folder)
        return desktop;
    // Making both paths absolute lets a relative path match the same folder given in full.
    // Symbolic links are not resolved, so two routes to one folder compare as different.
    const auto absolute = [](const fw::FolderItem& item) {
        return fw::FolderItem(std::filesystem::absolute(item.Path())).NativePath();
    };
    if (tempFolder && absolute(*folder).compare(absolute(*tempFolder), Qt::CaseInsensitive) == 0)
        return desktop;
    return *folder;
}

SaveDialogTexts DialogTextsFor(SaveMode mode, const QString& movieName) {
    if (mode == SaveMode::Reference)
        return {QStringLiteral("Save Reference Movie"),
                QStringLiteral("Save a Reference Movie of ") + movieName, QStringLiteral("Save As")};
    return {QStringLiteral("Save Self-Contained Movie"),
            QStringLiteral("Save a Self-Contained Movie of ") + movieName,
            QStringLiteral("Save Self-Contained")};
}

QString TemporaryFileName(int number) {
    return number == 0 ? QStringLiteral("korveltemp.mov") : QStringLiteral("korveltemp%1.mov").arg(number);
}

bool IsTemporaryFileName(const QString& name) {
    // The pattern is anchored at both ends because the clearing of leftovers relies on it to
    // choose files to delete: "my korveltemp.mov" must not match. It is static so that it is built
    // only once.
    static const QRegularExpression series(
        QStringLiteral("^(korveltemp[0-9]*\\.mov|\\.korveltemp[0-9]*\\.mov\\.[0-9]+\\.tmp)$"));
    return series.match(name).hasMatch();
}

QString SaveErrorText(int code, const QString& reason) {
    QString text = QStringLiteral("Couldn't save the file.") + fw::EndOfLine + fw::EndOfLine;
    // The check comes first because at(0) needs a non-empty string.
    if (!reason.isEmpty())
        text += reason.at(0).toUpper() + reason.mid(1) + fw::EndOfLine;
    return text + QStringLiteral("Error: ") + QString::number(code);
}

QString SaveErrorText(int code, const std::string& reason) {
    return SaveErrorText(code, QString::fromStdString(reason));
}

QString SaveFailureText(const QString& reason) {
    return QStringLiteral("Couldn't save the file.") + fw::EndOfLine + fw::EndOfLine + reason;
}

}  // namespace movie
