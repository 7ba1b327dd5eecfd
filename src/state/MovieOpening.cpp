/*
 * Opens movies through the kits layer and keeps what the last attempt reported in two file-level
 * notes, which the refusal functions turn into sentences afterwards. TryTempfile chains the steps
 * for a file that needs a copy: import it read-only, write the copy, then open the copy for
 * editing. That last step hands lastRead to the reader again, so ask ReaderRefusal about the
 * original file before calling TryTempfile.
 */
#include "state/MovieOpening.h"

#include "state/Globals.h"
#include "platform/fw/Application.h"
#include "platform/kits/MovieFiles.h"
#include "platform/fw/Message.h"

namespace Globals {
namespace {

kits::ImportNotes lastImport;
kits::ReaderNotes lastRead;

QString sentence(const std::string& text) {
    QString s = QString::fromStdString(text);
    if (!s.isEmpty())
        s[0] = s[0].toUpper();
    return s;
}

}  // namespace

std::shared_ptr<mov::Movie> OpenEditableMovie(const fw::FolderItem& file) {
    return kits::OpenEditableMovie(file.Path().string(), &lastRead);
}

QString ReaderRefusal() {
    return lastRead.isMovie && !lastRead.status ? sentence(lastRead.status.message) : QString();
}

std::shared_ptr<mov::Movie> OpenReadOnlyMovie(const fw::FolderItem& file) {
    lastImport = {};
    if (!TempFolder)
        return nullptr;
    return kits::OpenReadOnlyMovie(file.Path().string(), TempFolder->Path().string(), &lastImport);
}

QString ImportRefusal() {
    return sentence(lastImport.refusal);
}

QString ImportLeftOut() {
    if (lastImport.leftOut.empty())
        return {};
    QString text = QStringLiteral("Korvel opened the file without these streams, which a movie cannot hold:");
    for (const auto& line : lastImport.leftOut)
        text += fw::EndOfLine + QStringLiteral("- ") + sentence(line) + QStringLiteral(".");
    return text;
}

// TempFolder must be set, which TryTempfile checks first. Names are tried in the order
// kvltemp.mov, kvltemp1.mov, kvltemp2.mov, and the file itself is not created here.
fw::FolderItem WorkingCopyFile() {
    fw::FolderItem copy = TempFolder->Child(QStringLiteral("kvltemp.mov"));
    for (int number = 1; copy.Exists(); ++number) {
        copy = TempFolder->Child(QStringLiteral("kvltemp%1.mov").arg(number));
        fw::YieldToOtherThreads();
    }
    return copy;
}

bool TryTempfile(fw::FolderItem& file, QString& name) {
    // Cleared before the folder check, so an early return does not leave the refusal of an earlier
    // file behind.
    lastImport = {};
    if (!TempFolder)
        return false;
    const fw::FolderItem copy = WorkingCopyFile();
    const std::shared_ptr<mov::Movie> source = OpenReadOnlyMovie(file);
    if (!source)
        return false;
    const QString displayName = file.DisplayName();
    if (const mov::Status written = kits::WriteWorkingCopy(*source, copy.Path().string()); !written) {
        // Stored as an import refusal so that ImportRefusal also explains a copy that could not be
        // written.
        lastImport.refusal = written.message;
        return false;
    }
    if (!OpenEditableMovie(copy))
        return false;
    // Both outputs are assigned only after the copy has proved to open, which keeps the caller's
    // values intact on every failure.
    name = displayName;
    file = copy;
    return true;
}

}  // namespace Globals
