#pragma once
// Files as the engine uses them: positioned reads from a movie or media file, and writes into a
// temporary file beside the target that replaces the target only when everything is written.

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "platform/mov/Status.h"

namespace mov {

class InputFile {
  public:
    InputFile() = default;
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    Status open(const std::string& path);
    uint64_t size() const { return size_; }
    const std::string& path() const { return path_; }
    // Reads exactly `n` bytes at `offset`; fewer is an error (eofErr).
    Status readAt(uint64_t offset, void* buffer, size_t n);

  private:
    std::FILE* file_ = nullptr;
    std::string path_;
    uint64_t size_ = 0;
    uint64_t position_ = 0;  // where the next read starts, to skip needless seeks
};

// Writes the pieces one after another as a new file beside the target, then puts it in the
// target's place (OutputFile); after a failure nothing is left behind.
struct FilePiece {
    const void* data;
    size_t size;
};
Status writeFilePieces(const std::string& target, std::initializer_list<FilePiece> pieces);

// A new file written beside the file that the target names (through its links) as
// ".NAME.N.tmp", which takes that file's place at commit (replaceFile: on the disk first, the
// old file's mode kept). The temporary file is locked while it is written, so the next save of
// the same name can tell the temporary files of killed saves from those of running ones and
// removes them.
class OutputFile {
  public:
    // A saved file is on the disk before it takes the target's name; a scratch file is worth
    // nothing after a crash (a working copy in a temporary folder) and is renamed without waiting.
    enum class Durability { Saved, Scratch };

    OutputFile() = default;
    ~OutputFile();  // removes the temporary file unless commit() succeeded
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    Status create(const std::string& target, Durability durability = Durability::Saved);
    Status write(const void* data, size_t n);
    uint64_t written() const { return written_; }
    // Puts the temporary file in the target's place.
    Status commit();
    void discard();

  private:
    void startWriteBack();
    Status finish(const Status& renamed);

    int fd_ = -1;
    Durability durability_ = Durability::Saved;
    std::string target_, temporary_;
    uint64_t written_ = 0;
    uint64_t writingBack_ = 0;  // the bytes before this are on their way to the disk
};

}  // namespace mov
