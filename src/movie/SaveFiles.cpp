#include "movie/SaveFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

#include "movie/SaveNaming.h"
#include "platform/fw/Application.h"
#include "platform/fw/Message.h"
#include "state/TempFolder.h"
#include "platform/mov/FileReplace.h"
#include "platform/mov/MovieFile.h"
#include "platform/mov/Status.h"

namespace movie {
namespace {

namespace fs = std::filesystem;

FileStep Failed(int systemError, const QString& reason) {
    return {false, mov::fileErrorCode(systemError), reason};
}

// Where the file `name` goes aside in `folder`: under its own name, else in the first new
// folder "Displaced N" there.
std::optional<fw::FolderItem> PlaceAside(const QString& name, const fw::FolderItem& folder) {
    if (!folder.Child(name).Exists())
        return folder.Child(name);
    for (int number = 1;; ++number) {
        fw::FolderItem place = folder.Child(QStringLiteral("Displaced %1").arg(number));
        if (place.CreateAsFolder())
            return place.Child(name);
        if (place.LastErrorCode() != EEXIST) {
            errno = place.LastErrorCode();
            return std::nullopt;
        }
    }
}

// A leftover of a killed save: a plain file of this user under a name of the temporary series.
bool IsLeftover(const fs::directory_entry& entry) {
    struct stat info {};
    return IsTemporaryFileName(QString::fromStdString(entry.path().filename().string())) &&
           ::lstat(entry.path().c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
}

bool IsCompleteMovie(const fs::path& file) {
    mov::Movie movie;
    return mov::openMovieFile(file.string(), movie).ok();
}

// A leftover that holds a whole movie while the file it was to replace is missing (a replace
// cut short by a kill, in a program without the one-step replace) is the user's newest work:
// it takes the missing name when that is unambiguous, else it stays, and the user is told.
void RestoreOrKeep(const fw::FolderItem& folder, const QStringList& missing, const std::vector<fs::path>& complete) {
    if (missing.size() == 1 && complete.size() == 1) {
        const fs::path target = folder.Child(missing.front()).Path();
        if (::renameat2(AT_FDCWD, complete.front().c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
            fw::MsgBox(QStringLiteral("A save of \"%1\" was interrupted after the movie was written; the "
                                      "movie now has that name.")
                           .arg(QString::fromStdString(target.string())));
            return;
        }
    }
    QStringList names;
    for (const fs::path& file : complete)
        names << QStringLiteral("\"%1\"").arg(QString::fromStdString(file.string()));
    fw::MsgBox(QStringLiteral("An interrupted save left the whole movie %1 in place of \"%2\"; it is kept.")
                   .arg(names.join(QStringLiteral(", ")), missing.join(QStringLiteral("\", \""))));
}

void RemoveLeftovers(const fw::FolderItem& folder) {
    const QStringList missing = Globals::ReclaimDisplacementFolders(folder);
    std::vector<fs::path> complete;
    std::error_code error, removeError;
    for (fs::directory_iterator it(folder.Path(), error), end; !error && it != end; it.increment(error)) {
        if (!IsLeftover(*it))
            continue;
        if (!missing.isEmpty() && IsCompleteMovie(it->path()))
            complete.push_back(it->path());
        else
            fs::remove(it->path(), removeError);
    }
    if (!complete.empty())
        RestoreOrKeep(folder, missing, complete);
}

}  // namespace

FileStep ResolveLinks(const fw::FolderItem& chosen, std::optional<fw::FolderItem>& resolved) {
    std::string path;
    const mov::Status status = mov::resolveLinks(chosen.Path().string(), path);
    // Links that go round end at the system's bound, which the engine reports as an error of input
    // and output.
    if (!status.ok())
        return {false, status.code,
                status.code == mov::ioErr
                    ? QStringLiteral("The link \"%1\" leads to no file.").arg(chosen.DisplayName())
                    : QString::fromStdString(status.message)};
    resolved = fw::FolderItem(fs::path(path));
    return {true, 0, {}};
}

SaveFolderLock::SaveFolderLock(const fw::FolderItem& folder)
    : fd_(::open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0)
        return;
    // Only while no other save holds the folder can its temporary files be leftovers.
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0)
        RemoveLeftovers(folder);
    ::flock(fd_, LOCK_SH);
}

SaveFolderLock::~SaveFolderLock() {
    if (fd_ >= 0)
        ::close(fd_);
}

FileStep ReserveTemporaryFile(const fw::FolderItem& folder, std::optional<fw::FolderItem>& reserved) {
    for (int number = 0;; ++number) {
        const fw::FolderItem candidate = folder.Child(TemporaryFileName(number));
        const int fd = ::open(candidate.Path().c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::close(fd);
            reserved = candidate;
            return {true, 0, {}};
        }
        if (errno != EEXIST) {
            const int error = errno;
            return Failed(error, QStringLiteral("Cannot create a file in the folder \"%1\": %2")
                                     .arg(folder.NativePath(), QString::fromLocal8Bit(std::strerror(error))));
        }
        fw::YieldToOtherThreads();
    }
}

FileStep ReplaceTarget(fw::FolderItem& written, const fw::FolderItem& target,
                       const std::optional<fw::FolderItem>& displacementFolder,
                       std::optional<fw::FolderItem>& displaced) {
    displaced.reset();
    if (target.Directory())
        return Failed(EISDIR, QStringLiteral("\"%1\" is a folder.").arg(target.DisplayName()));
    std::optional<fw::FolderItem> aside;
    if (target.Exists() && (!displacementFolder || !(aside = PlaceAside(target.Name(), *displacementFolder))))
        return Failed(errno, QStringLiteral("The existing file \"%1\" could not be moved aside.")
                                 .arg(target.DisplayName()));
    const mov::Status status =
        mov::replaceFile(written.Path().string(), target.Path().string(), aside ? aside->Path().string() : "");
    if (!status.ok()) {
        // A numbered folder made for this file alone goes again.
        if (aside && displacementFolder && aside->Parent() && !(*aside->Parent() == *displacementFolder))
            aside->Parent()->Delete();
        return {false, status.code, QString::fromStdString(status.message)};
    }
    written = target;
    displaced = aside;
    return {true, 0, {}};
}

}  // namespace movie
