/*
 * Reads movie files at given offsets and writes new files under a temporary name that becomes the
 * target's by a rename. A reader is opened once and then asked for ranges, each checked against
 * the size taken at open. A writer goes through create, any number of writes and one commit. Until
 * commit succeeds the target keeps its old contents, and discard, which the destructor also calls,
 * removes the temporary file. writeFilePieces runs that whole sequence for data already in memory.
 */
#include "platform/mov/FileIO.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#include "platform/mov/FileReplace.h"

namespace mov {

namespace fs = std::filesystem;

namespace {

// The message text comes from errno, so errno must still hold the failing call's error when this
// runs.
Status ioError(int code, const std::string& what, const std::string& path) {
    return Status::error(code, what + " \"" + path + "\": " + std::strerror(errno));
}

}  // namespace

InputFile::~InputFile() {
    if (file_)
        std::fclose(file_);
}

Status InputFile::open(const std::string& path) {
    if (file_)
        std::fclose(file_);
    path_ = path;
    std::error_code ec;
    // On Linux fopen can open a folder for reading and only a later read fails, so a folder is
    // turned away here with a clear message.
    if (fs::is_directory(path, ec))
        return Status::error(paramErr, "\"" + path + "\" is a folder, not a file");
    file_ = std::fopen(path.c_str(), "rb");
    if (!file_)
        return ioError(fileErrorCode(errno), "Cannot open", path);
    // Large reads go straight to the caller's buffer; small header reads are few.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    // Taken once at open; readAt checks its ranges against this value, not against the file's
    // current size.
    size_ = fs::file_size(path, ec);
    if (ec)
        return Status::error(ioErr, "Cannot read the size of \"" + path + "\"");
    position_ = 0;
    return Status::success();
}

Status InputFile::readAt(uint64_t offset, void* buffer, size_t n) {
    if (!file_)
        return Status::error(paramErr, "The file is not open");
    // Compares by subtraction because offset + n could overflow. With a size of 100 and offset 90,
    // n = 10 passes and n = 20 fails, as 20 > 10.
    if (offset > size_ || n > size_ - offset)
        return Status::error(eofErr, "Read past the end of \"" + path_ + "\" (" + std::to_string(n) +
                                         " bytes at offset " + std::to_string(offset) + ", file size " +
                                         std::to_string(size_) + ")");
    if (offset != position_ && std::fseek(file_, long(offset), SEEK_SET) != 0)
        return ioError(ioErr, "Cannot seek in", path_);
    size_t got = std::fread(buffer, 1, n, file_);
    position_ = offset + got;
    if (got != n) {
        // After a short read the stream's place is not relied on. This value matches no offset of
        // a real file, so the next read seeks first.
        position_ = UINT64_MAX;
        if (std::ferror(file_))
            return ioError(ioErr, "Cannot read", path_);
        return Status::error(eofErr, "\"" + path_ + "\" ended early");
    }
    return Status::success();
}

OutputFile::~OutputFile() {
    discard();
}

namespace {

// ".NAME.N.tmp" for the file "NAME".
bool isTemporaryNameOf(const std::string& entry, const std::string& name) {
    // For "a.mov", ".a.mov.123.tmp" has 14 characters against 7 + 4 for head and tail, which
    // leaves "123". The length test demands at least one digit and keeps head and tail from
    // overlapping, so ".a.mov..tmp" is refused.
    const std::string head = "." + name + ".", tail = ".tmp";
    if (entry.size() <= head.size() + tail.size() || entry.compare(0, head.size(), head) != 0 ||
        entry.compare(entry.size() - tail.size(), tail.size(), tail) != 0)
        return false;
    const std::string number = entry.substr(head.size(), entry.size() - head.size() - tail.size());
    return number.find_first_not_of("0123456789") == std::string::npos;
}

// The temporary files of `target` that killed saves left: plain files of this user that no
// running save holds locked.
void removeLeftovers(const fs::path& target) {
    // Errors only end the clean-up or skip an entry; they do not stop the save that called it.
    std::error_code ec;
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!isTemporaryNameOf(it->path().filename().string(), target.filename().string()))
            continue;
        // O_NOFOLLOW refuses a symbolic link under such a name, and O_NONBLOCK keeps the open from
        // waiting on a pipe. The checks below then look at the opened file itself.
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(it->path().c_str());
        ::close(fd);
    }
}

}  // namespace

Status OutputFile::create(const std::string& target, Durability durability) {
    // Lets one object be used for several files: an unfinished earlier one is dropped first.
    discard();
    durability_ = durability;
    // Without this the rename at commit would replace the link itself instead of the file it
    // names.
    if (Status s = resolveLinks(target, target_); !s)
        return s;
    const fs::path t(target_);
    removeLeftovers(t);
    std::random_device random;
    int error = 0;
    // Only a name that is already taken is worth another random number; a different error, such as
    // a missing folder, would come back on each try.
    for (int attempt = 0; attempt < 16 && fd_ < 0; ++attempt) {
        temporary_ =
            (t.parent_path() / ("." + t.filename().string() + "." + std::to_string(random()) + ".tmp"))
                .string();
        fd_ = ::open(temporary_.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
        // Kept because the string work below may change errno, which ioError needs again.
        error = errno;
        if (fd_ < 0 && error != EEXIST)
            break;
    }
    if (fd_ < 0) {
        // The last name tried may belong to another save. Clearing it keeps discard from deleting
        // that file.
        temporary_.clear();
        errno = error;
        return ioError(fileErrorCode(error), "Cannot create a file beside", target_);
    }
    ::flock(fd_, LOCK_EX);
    // Nobody reads the new file whom the old one would have kept out.
    struct stat old {};
    // open applied the umask to 0666, while fchmod does not use the umask. A target that does not
    // exist yet keeps the mode that open gave.
    if (::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd_, old.st_mode & 07777);
    written_ = 0;
    writingBack_ = 0;
    return Status::success();
}

Status OutputFile::write(const void* data, size_t n) {
    if (fd_ < 0)
        return Status::error(paramErr, "The output file is not open");
    const char* bytes = static_cast<const char*>(data);
    // One write call may take only part of the data, so the loop goes on from the bytes already
    // accepted. A signal that interrupts it before any byte is written just causes a retry.
    for (size_t done = 0; done < n;) {
        const ssize_t wrote = ::write(fd_, bytes + done, n - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            // A write that takes nothing sets no errno; it is reported as a full disk, which also
            // keeps the loop from running forever.
            if (wrote == 0)
                errno = ENOSPC;
            return ioError(fileErrorCode(errno), "Cannot write", temporary_);
        }
        done += size_t(wrote);
    }
    written_ += n;
    startWriteBack();
    return Status::success();
}

// A saved file goes to the disk stretch by stretch while the rest is still being written, so
// that the flush before the rename waits only for the last one. A failure here shows at that
// flush.
void OutputFile::startWriteBack() {
    constexpr uint64_t kStretch = uint64_t(8) << 20;
    // Small writes gather until 8 MiB are waiting. With writes of 5 MiB, the first starts nothing,
    // and the second starts the range from 0 to 10 MiB.
    if (durability_ != Durability::Saved || written_ - writingBack_ < kStretch)
        return;
    ::sync_file_range(fd_, off_t(writingBack_), off_t(written_ - writingBack_), SYNC_FILE_RANGE_WRITE);
    writingBack_ = written_;
}

Status OutputFile::commit() {
    if (fd_ < 0)
        return Status::error(paramErr, "The output file is not open");
    // Held locked until it has the target's name. Flushed through its own descriptor: the old
    // file's mode may keep even its owner from opening it again to read.
    if (durability_ == Durability::Saved) {
        if (::fsync(fd_) != 0)
            return finish(ioError(fileErrorCode(errno), "Cannot write", temporary_));
        // The last argument tells replaceFile that the data is already flushed, so it does not
        // open the file to flush it again.
        return finish(replaceFile(temporary_, target_, {}, true));
    }
    std::error_code ec;
    fs::rename(temporary_, target_, ec);
    return finish(
        ec ? Status::error(fileErrorCode(ec.value()), "Cannot replace \"" + target_ + "\": " + ec.message())
           : Status::success());
}

// Either way the object ends with no descriptor and no temporary name, so a second commit is
// refused. On success the name is cleared so that the destructor has nothing to unlink.
Status OutputFile::finish(const Status& renamed) {
    if (!renamed) {
        discard();
        return renamed;
    }
    ::close(fd_);
    fd_ = -1;
    temporary_.clear();
    return Status::success();
}

Status writeFilePieces(const std::string& target, std::initializer_list<FilePiece> pieces) {
    OutputFile file;
    Status st = file.create(target);
    // After the first failure the remaining pieces are skipped, commit is not reached, and the
    // destructor of `file` removes what was written.
    for (const FilePiece& piece : pieces)
        if (st)
            st = file.write(piece.data, piece.size);
    if (st)
        st = file.commit();
    return st;
}

// Unlinks before closing, so the file stays locked for as long as it has its name. Both steps are
// guarded, so repeated calls do nothing more.
void OutputFile::discard() {
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

}  // namespace mov
