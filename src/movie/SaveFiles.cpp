#include "movie/SaveFiles.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>

#include "movie/SaveNaming.h"
#include "platform/fw/Application.h"
#include "platform/mov/Status.h"

namespace movie {
namespace {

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
                       const std::optional<fw::FolderItem>& tempFolder,
                       std::optional<fw::FolderItem>& displaced) {
    displaced.reset();
    if (target.Directory())
        return Failed(EISDIR, QStringLiteral("\"%1\" is a folder.").arg(target.DisplayName()));
    if (target.Exists()) {
        fw::FolderItem old = target;
        if (!tempFolder || !MoveAside(old, *tempFolder))
            return Failed(
                tempFolder ? old.LastErrorCode() : ENOENT,
                QStringLiteral("The existing file \"%1\" could not be moved into the temporary folder.")
                    .arg(target.DisplayName()));
        displaced = old;
    }
    if (written.Rename(target.Name()))
        return {true, 0, {}};
    const int error = written.LastErrorCode();
    if (displaced && target.Parent() && displaced->MoveFileTo(*target.Parent()))
        displaced.reset();
    return Failed(error,
                  QStringLiteral("The new file could not take the name \"%1\".").arg(target.DisplayName()));
}

}  // namespace movie
