#include "state/TempFolder.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <cerrno>
#include <set>
#include <vector>

#include "state/Globals.h"
#include "state/KvlGlobals.h"
#include "platform/fw/Application.h"
#include "platform/fw/Message.h"
#include "platform/fw/SystemFolders.h"
#include "platform/fw/System.h"
#include "platform/mov/MovieFile.h"

namespace Globals {
namespace {

std::vector<fw::FolderItem>& Displaced() {
    static std::vector<fw::FolderItem> files;
    return files;
}
std::vector<fw::FolderItem>& Saved() {
    static std::vector<fw::FolderItem> files;
    return files;
}

// A real folder (not a link), owned by this user, that nobody else may enter.
bool IsPrivateFolder(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 0777) == 0700;
}

void ReportAndQuit(bool exception) {
    QString text = QStringLiteral("Could not create Temporary Folder.") + fw::EndOfLine;
    if (exception)
        text += QStringLiteral("Unknown Runtime Exception") + fw::EndOfLine;
    text += fw::EndOfLine + QStringLiteral("Please repair your disk permissions. Korvel must now quit.");
    fw::MsgBox(text);
    if (fw::Application* app = fw::Application::Instance())
        app->Quit(0);
}

void AddReferencedPaths(const mov::Movie& movie, std::set<std::string>& paths) {
    for (const mov::Track& track : movie.tracks)
        for (const mov::DataReference& ref : track.media.dataReferences)
            if (!ref.resolvedPath.empty())
                paths.insert(std::filesystem::weakly_canonical(ref.resolvedPath).string());
}

// The files that the open movie and the movies saved in this run take samples from.
std::set<std::string> ReferencedPaths() {
    std::set<std::string> paths;
    if (em)
        AddReferencedPaths(*em, paths);
    for (const fw::FolderItem& file : Saved()) {
        mov::Movie saved;
        if (mov::openMovieFile(file.Path().string(), saved))
            AddReferencedPaths(saved, paths);
    }
    return paths;
}

// Moves the displaced files that a movie still refers to into the trash; gives those that
// could not be moved, which must stay where they are.
std::set<std::filesystem::path> RescueReferencedFiles() {
    std::set<std::filesystem::path> stay;
    if (Displaced().empty())
        return stay;
    const std::set<std::string> referenced = ReferencedPaths();
    for (const fw::FolderItem& file : Displaced())
        if (file.Exists() && referenced.count(std::filesystem::weakly_canonical(file.Path()).string()) &&
            !QFile::moveToTrash(file.NativePath()))
            stay.insert(file.Path());
    return stay;
}

}  // namespace

fw::FolderItem TempFolderParent() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && runtime.startsWith('/') && IsPrivateFolder(runtime.toStdString()))
        return fw::FolderItem(std::filesystem::path(runtime.toStdString()));
    return fw::SpecialFolder::Temporary();
}

std::optional<fw::FolderItem> CreatePrivateFolder(const fw::FolderItem& parent) {
    for (int number = 0;; ++number) {
        const QString name = number == 0 ? QStringLiteral("Korvel Temp Folder")
                                         : QStringLiteral("Korvel Temp Folder %1").arg(number);
        const fw::FolderItem candidate = parent.Child(name);
        const std::string path = candidate.Path().string();
        if (mkdir(path.c_str(), 0700) == 0) {
            // The umask may have taken bits away; never more than 0700.
            chmod(path.c_str(), 0700);
            if (IsPrivateFolder(path))
                return candidate;
            errno = EPERM;
            return std::nullopt;
        }
        if (errno != EEXIST)
            return std::nullopt;
        fw::YieldToOtherThreads();
    }
}

void TempFolderCreate() {
    try {
        TempFolder = CreatePrivateFolder(TempFolderParent());
        if (!TempFolder)
            ReportAndQuit(false);
    } catch (const std::exception&) {
        ReportAndQuit(true);
    }
}

void TempFolderDestroy() {
    if (!TempFolder || !TempFolder->Directory())
        return;
    const std::set<std::filesystem::path> stay = RescueReferencedFiles();
    if (stay.empty()) {
        KvlGlobals::DeleteFileOrFolder(*TempFolder);
        return;
    }
    // Everything else goes; the folder stays with the files that must be kept.
    std::vector<fw::FolderItem> items;
    for (int i = 1; i <= TempFolder->Count(); ++i)
        if (std::optional<fw::FolderItem> item = TempFolder->Item(i))
            items.push_back(*item);
    for (const fw::FolderItem& item : items)
        if (!stay.count(item.Path()))
            KvlGlobals::DeleteFileOrFolder(item);
}

void KeepDisplacedFile(const fw::FolderItem& file) {
    Displaced().push_back(file);
}

void NoteSavedMovie(const fw::FolderItem& file) {
    Saved().push_back(file);
}

void ForgetDisplacedFiles() {
    Displaced().clear();
    Saved().clear();
}

void finderupdate(const fw::FolderItem& file) {
    fw::FinderUpdate(file);
}

}  // namespace Globals
