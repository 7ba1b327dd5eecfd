#include "platform/mov/FileReplace.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

namespace mov {
namespace {

namespace fs = std::filesystem;

// The system's own limit on the links it follows in one path.
constexpr int MaxLinkHops = 40;

ReplaceHook& Hook() {
    static ReplaceHook hook;
    return hook;
}

Status systemError(int error, const std::string& what) {
    return Status::error(fileErrorCode(error), what + ": " + std::strerror(error));
}

// Waits until the file or folder is on the disk; errno is set when that fails.
bool flushToDisk(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool flushed = ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    errno = error;
    return flushed;
}

std::string folderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

void runHook() {
    if (Hook())
        Hook()();
}

// The old file at `target` also under `aside`; `swapped` when the new file already has the
// target's name (and `written` names the old file).
bool keepAside(const std::string& written, const std::string& target, const std::string& aside, bool& swapped) {
    swapped = false;
    if (::link(target.c_str(), aside.c_str()) == 0)
        return true;
    if (errno != EPERM && errno != EMLINK && errno != EOPNOTSUPP && errno != ENOSYS)
        return false;
    // No links here (or the old file belongs to someone else): swap, then move the old one.
    if (::renameat2(AT_FDCWD, written.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) != 0)
        return false;
    swapped = true;
    runHook();
    if (::rename(written.c_str(), aside.c_str()) == 0)
        return true;
    const int error = errno;
    ::renameat2(AT_FDCWD, written.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE);
    errno = error;
    return false;
}

}  // namespace

int fileErrorCode(int systemError) {
    switch (systemError) {
        case ENOENT:
        case ENOTDIR:
            return fnfErr;
        case EACCES:
        case EPERM:
        case EROFS:
            return permErr;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return dskFulErr;
        default:
            return ioErr;
    }
}

Status resolveLinks(const std::string& path, std::string& resolved) {
    fs::path current = path;
    for (int hop = 0; hop <= MaxLinkHops; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(current, error))) {
            resolved = current.string();
            return Status::success();
        }
        const fs::path folder = fs::canonical(current.parent_path().empty() ? "." : current.parent_path(), error);
        if (error)
            return systemError(error.value(), "Cannot follow the link \"" + current.string() + "\"");
        const fs::path next = fs::read_symlink(current, error);
        if (error)
            return systemError(error.value(), "Cannot follow the link \"" + current.string() + "\"");
        current = next.is_absolute() ? next : folder / next;
    }
    return systemError(ELOOP, "The link \"" + path + "\" leads to no file");
}

Status replaceFile(const std::string& written, const std::string& target, const std::string& aside,
                   bool writtenFlushed) {
    // The old file goes only once the new one is safe on the disk.
    if (!writtenFlushed && !flushToDisk(written))
        return systemError(errno, "Cannot write \"" + written + "\"");
    struct stat old {};
    const bool oldFile = ::lstat(target.c_str(), &old) == 0;
    if (oldFile && S_ISDIR(old.st_mode))
        return systemError(EISDIR, "Cannot replace \"" + target + "\"");
    if (oldFile && S_ISREG(old.st_mode))
        ::chmod(written.c_str(), old.st_mode & 07777);
    bool swapped = false;
    if (oldFile && !aside.empty()) {
        if (!keepAside(written, target, aside, swapped))
            return systemError(errno, "Cannot keep the old file \"" + target + "\" as \"" + aside + "\"");
        if (!swapped)
            runHook();
    }
    if (!swapped && ::rename(written.c_str(), target.c_str()) != 0) {
        const int error = errno;
        if (oldFile && !aside.empty())
            ::unlink(aside.c_str());
        return systemError(error, "Cannot replace \"" + target + "\"");
    }
    flushToDisk(folderOf(target));
    if (!aside.empty() && folderOf(aside) != folderOf(target))
        flushToDisk(folderOf(aside));
    return Status::success();
}

ReplaceHook setReplaceHook(ReplaceHook hook) {
    return std::exchange(Hook(), std::move(hook));
}

}  // namespace mov
