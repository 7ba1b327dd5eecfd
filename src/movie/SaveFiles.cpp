#include "movie/SaveFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <filesystem>
#include <utility>

#include "movie/SaveNaming.h"
#include "platform/fw/Application.h"
#include "platform/fw/Message.h"
#include "platform/mov/Status.h"

namespace movie {
namespace {

namespace fs = std::filesystem;

// The system's own limit on the links it follows in one path.
constexpr int MaxLinkHops = 40;

DisplacedHook& Displaced() {
    static DisplacedHook hook;
    return hook;
}

FileStep Failed(int systemError, const QString& reason) {
    return {false, FileErrorCode(systemError), reason};
}

// Into `folder` under the file's own name, else into the first new folder "Displaced N" there.
bool MoveAside(fw::FolderItem& file, const fw::FolderItem& folder) {
    if (!folder.Child(file.Name()).Exists())
        return file.MoveFileTo(folder);
    for (int number = 1;; ++number) {
        fw::FolderItem place = folder.Child(QStringLiteral("Displaced %1").arg(number));
        if (place.CreateAsFolder())
            return file.MoveFileTo(place);
        if (place.LastErrorCode() != EEXIST)
            return false;
    }
}

// Waits until the file or folder is on the disk; errno is set when that fails.
bool FlushToDisk(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool flushed = ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    errno = error;
    return flushed;
}

// A leftover of a killed save: a plain file of this user under a name of the temporary series.
bool IsLeftover(const fs::directory_entry& entry) {
    struct stat info {};
    return IsTemporaryFileName(QString::fromStdString(entry.path().filename().string())) &&
           ::lstat(entry.path().c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
}

void RemoveLeftovers(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (IsLeftover(*it))
            fs::remove(it->path(), error);
}

}  // namespace

int FileErrorCode(int systemError) {
    switch (systemError) {
        case ENOENT:
        case ENOTDIR:
            return mov::fnfErr;
        case EACCES:
        case EPERM:
        case EROFS:
            return mov::permErr;
        case ENOSPC:
            return mov::dskFulErr;
        default:
            return mov::ioErr;
    }
}

FileStep ResolveLinks(const fw::FolderItem& chosen, std::optional<fw::FolderItem>& resolved) {
    fs::path path = chosen.Path();
    for (int hop = 0; hop <= MaxLinkHops; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error))) {
            resolved = fw::FolderItem(path);
            return {true, 0, {}};
        }
        // A relative link counts from the real folder of the link.
        const fs::path folder = fs::canonical(path.parent_path(), error);
        if (error)
            return Failed(error.value(), {});
        const fs::path next = fs::read_symlink(path, error);
        if (error)
            return Failed(error.value(), {});
        path = next.is_absolute() ? next : folder / next;
    }
    return Failed(ELOOP, QStringLiteral("The link \"%1\" leads to no file.").arg(chosen.DisplayName()));
}

SaveFolderLock::SaveFolderLock(const fw::FolderItem& folder)
    : fd_(::open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0)
        return;
    // Only while no other save holds the folder can its temporary files be leftovers.
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0)
        RemoveLeftovers(folder.Path());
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
        if (errno != EEXIST)
            return Failed(errno, {});
        fw::YieldToOtherThreads();
    }
}

FileStep ReplaceTarget(fw::FolderItem& written, const fw::FolderItem& target,
                       const std::optional<fw::FolderItem>& displacementFolder,
                       std::optional<fw::FolderItem>& displaced) {
    displaced.reset();
    if (target.Directory())
        return Failed(EISDIR, QStringLiteral("\"%1\" is a folder.").arg(target.DisplayName()));
    // The old file goes only once the new one is safe on the disk.
    if (!FlushToDisk(written.Path()))
        return Failed(errno, {});
    struct stat old {};
    if (::lstat(target.Path().c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::chmod(written.Path().c_str(), old.st_mode & 07777);
    if (target.Exists()) {
        fw::FolderItem file = target;
        if (!displacementFolder || !MoveAside(file, *displacementFolder))
            return Failed(displacementFolder ? file.LastErrorCode() : errno,
                          QStringLiteral("The existing file \"%1\" could not be moved aside.")
                              .arg(target.DisplayName()));
        displaced = file;
        if (Displaced())
            Displaced()();
    }
    if (written.Rename(target.Name())) {
        if (const std::optional<fw::FolderItem> folder = target.Parent())
            FlushToDisk(folder->Path());
        return {true, 0, {}};
    }
    const int error = written.LastErrorCode();
    const QString failure =
        QStringLiteral("The new file could not take the name \"%1\".").arg(target.DisplayName());
    if (!displaced)
        return Failed(error, failure);
    if (target.Parent() && displaced->MoveFileTo(*target.Parent())) {
        displaced.reset();
        return Failed(error, failure);
    }
    return Failed(
        error, failure + fw::EndOfLine +
                   QStringLiteral("The file that had the name could not be put back; it is kept as \"%1\".")
                       .arg(displaced->NativePath()));
}

DisplacedHook SetDisplacedHook(DisplacedHook hook) {
    return std::exchange(Displaced(), std::move(hook));
}

}  // namespace movie
