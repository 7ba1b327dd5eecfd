#include "platform/mov/FileIO.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

namespace mov {

namespace fs = std::filesystem;

namespace {

Status ioError(int code, const std::string& what, const std::string& path) {
    return Status::error(code, what + " \"" + path + "\": " + std::strerror(errno));
}

int codeForErrno(int code) {
    switch (code) {
        case ENOENT:
            return fnfErr;
        case EACCES:
        case EPERM:
        case EROFS:
            return permErr;
        case ENOSPC:
            return dskFulErr;
        default:
            return ioErr;
    }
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
    if (fs::is_directory(path, ec))
        return Status::error(paramErr, "\"" + path + "\" is a folder, not a file");
    file_ = std::fopen(path.c_str(), "rb");
    if (!file_)
        return ioError(codeForErrno(errno), "Cannot open", path);
    // Large reads go straight to the caller's buffer; small header reads are few.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    size_ = fs::file_size(path, ec);
    if (ec)
        return Status::error(ioErr, "Cannot read the size of \"" + path + "\"");
    position_ = 0;
    return Status::success();
}

Status InputFile::readAt(uint64_t offset, void* buffer, size_t n) {
    if (!file_)
        return Status::error(paramErr, "The file is not open");
    if (offset > size_ || n > size_ - offset)
        return Status::error(eofErr, "Read past the end of \"" + path_ + "\" (" + std::to_string(n) +
                                         " bytes at offset " + std::to_string(offset) + ", file size " +
                                         std::to_string(size_) + ")");
    if (offset != position_ && std::fseek(file_, long(offset), SEEK_SET) != 0)
        return ioError(ioErr, "Cannot seek in", path_);
    size_t got = std::fread(buffer, 1, n, file_);
    position_ = offset + got;
    if (got != n) {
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

Status OutputFile::create(const std::string& target) {
    discard();
    target_ = target;
    fs::path t(target);
    std::random_device random;
    for (int attempt = 0; attempt < 16 && !file_; ++attempt) {
        temporary_ =
            (t.parent_path() / ("." + t.filename().string() + "." + std::to_string(random()) + ".tmp"))
                .string();
        file_ = std::fopen(temporary_.c_str(), "wbx");  // "x": never reuse an existing file
        if (!file_ && errno != EEXIST)
            break;
    }
    if (!file_) {
        Status s = ioError(codeForErrno(errno), "Cannot create a file beside", target);
        temporary_.clear();
        return s;
    }
    // The writers hand over whole blocks; a stream buffer would only split them.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    written_ = 0;
    return Status::success();
}

Status OutputFile::write(const void* data, size_t n) {
    if (!file_)
        return Status::error(paramErr, "The output file is not open");
    if (std::fwrite(data, 1, n, file_) != n)
        return ioError(codeForErrno(errno), "Cannot write", temporary_);
    written_ += n;
    return Status::success();
}

Status OutputFile::commit() {
    if (!file_)
        return Status::error(paramErr, "The output file is not open");
    std::FILE* f = file_;
    file_ = nullptr;
    if (std::fclose(f) != 0) {
        Status s = ioError(codeForErrno(errno), "Cannot write", temporary_);
        discard();
        return s;
    }
    std::error_code ec;
    fs::rename(temporary_, target_, ec);
    if (ec) {
        Status s = Status::error(ec.value() == EACCES ? permErr : ioErr,
                                 "Cannot replace \"" + target_ + "\": " + ec.message());
        discard();
        return s;
    }
    temporary_.clear();
    return Status::success();
}

Status writeFilePieces(const std::string& target, std::initializer_list<FilePiece> pieces) {
    OutputFile file;
    Status st = file.create(target);
    for (const FilePiece& piece : pieces)
        if (st)
            st = file.write(piece.data, piece.size);
    if (st)
        st = file.commit();
    return st;
}

void OutputFile::discard() {
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!temporary_.empty()) {
        std::error_code ec;
        fs::remove(temporary_, ec);
        temporary_.clear();
    }
}

}  // namespace mov
