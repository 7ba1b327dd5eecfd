#pragma once
// Test helpers: fixture movies, scratch folders and the outside judges run as commands.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/mov/Model.h"

namespace movtest {

// A generated movie of tests/fixtures/make-fixtures.
std::string fixture(const std::string& name);

// The movie of a file; a file that does not open fails the test with the reason (thrown).
mov::Movie openMovie(const std::string& path);

// A fresh folder that is removed with its contents at the end of the test.
class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

std::string quoted(const std::string& s);
// The standard output of a shell command; `ok` is false when it exited with a failure.
std::string runCommand(const std::string& command, bool* ok = nullptr);

// ffprobe's packets of every stream (timestamps, sizes, flags and MD5 of the data), grouped by
// stream so that a different interleave compares equal. `options` go before the input.
std::string probePackets(const std::string& file, const std::string& options = "");
// ffprobe's streams: kind, codec tag, time base, start, duration and handler name.
std::string probeStreams(const std::string& file, const std::string& options = "");
// ffmpeg's decoded frames of the video and sound streams, grouped by stream.
std::string decodedFrames(const std::string& file, const std::string& options = "");
// The MD5 of every picture ffmpeg decodes from the file's first video stream, in showing order;
// `extraInputOptions` go before the input.
std::vector<std::string> frameHashes(const std::string& file, const std::string& extraInputOptions = "");

// The number a bar-coded frame of make-fixtures carries (grey levels, 16 stripes, stripe i white
// when bit i is set); -1 when the picture holds no such number.
int frameNumber(const unsigned char* grey, int width, int height);
// Every frame of the file's first video stream (160 x 120) by its number, as ffmpeg decodes it;
// `options` go before the input.
std::vector<int> decodedNumbers(const std::string& file, const std::string& options = "");
// The same as GStreamer decodes and shows it: its demuxer, the decoder it picks, each frame that
// reaches the sink.
std::vector<int> gstreamerNumbers(const std::string& file);

mov::Bytes readWholeFile(const std::string& path);
void writeWholeFile(const std::string& path, const mov::Bytes& bytes);
bool containsAtom(const mov::Bytes& file, const char (&type)[5]);  // at the top level
// Where atom `type` starts: its `occurrence`-th (0-based) appearance of the four characters after
// a size, at any depth; a missing one fails the test and gives 0.
size_t findAtom(const mov::Bytes& file, const char* type, int occurrence = 0);
void putU32(mov::Bytes& file, size_t at, uint32_t value);  // big-endian, as atoms hold numbers
// Writes to `copy` the file at `path` with every `from` (four characters) made `to`: the same
// movie with a sample format of another name.
void copyWithCode(const std::string& path, const char (&from)[5], const char (&to)[5], const std::string& copy);

}  // namespace movtest
