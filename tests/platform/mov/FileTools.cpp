/*
 * Gives the tests their file handling, their runs of ffprobe, ffmpeg and GStreamer, and byte-level
 * edits of movie files. The judge functions build a shell command with quoted paths, pass it to
 * runCommand and turn its output, or the raw grey pictures it wrote, into strings or numbers that
 * tests can compare. A judge that exits with a failure is recorded through a non-fatal EXPECT, so
 * the caller still gets whatever was produced. The byte helpers work on whole files held in
 * memory.
 */
#include "FileTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "platform/mov/MovieFile.h"

namespace movtest {

namespace fs = std::filesystem;

// Without the environment variable the folder is relative, so the tests then depend on the working
// directory.
std::string fixture(const std::string& name) {
    const char* folder = std::getenv("KORVEL_FIXTURES");
    return (fs::path(folder ? folder : "fixtures") / name).string();
}

mov::Movie openMovie(const std::string& path) {
    mov::Movie movie;
    if (mov::Status s = mov::openMovieFile(path, movie); !s)
        throw std::runtime_error(path + ": " + s.message);
    return movie;
}

ScratchFolder::ScratchFolder() {
    std::random_device random;
    path_ = fs::temp_directory_path() / ("korvel-mov-" + std::to_string(random()));
    fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    // The error code overload reports a failed removal through ec instead of throwing, which in a
    // destructor would end the test program.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

// Inside single quotes the shell takes everything literally except the quote itself, so each one
// closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string runCommand(const std::string& command, bool* ok) {
    std::string out;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        if (ok)
            *ok = false;
        return out;
    }
    std::array<char, 65536> buffer;
    size_t n;
    // The output is drained before pclose, which waits for the command to exit; a command stuck on
    // a full pipe would never get there. Standard error is not captured unless the command itself
    // redirects it.
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        out.append(buffer.data(), n);
    int status = pclose(pipe);
    if (ok)
        *ok = status == 0;
    return out;
}

namespace {

// Lines of "stream, rest" grouped by stream, keeping each stream's order.
std::string groupedByStream(const std::string& lines, char separator) {
    std::map<std::string, std::string> streams;
    std::istringstream in(lines);
    std::string line;
    while (std::getline(in, line)) {
        // Lines starting with # are the header that framemd5 writes before its frames.
        if (line.empty() || line[0] == '#')
            continue;
        // The key is the text before the first separator, and the map orders keys as strings, so
        // stream 10 comes before stream 2. That is harmless as long as both sides of a comparison
        // are grouped here.
        std::string stream = line.substr(0, line.find(separator));
        streams[stream] += line + "\n";
    }
    std::string out;
    for (const auto& [stream, text] : streams)
        out += text;
    return out;
}

}  // namespace

std::string probePackets(const std::string& file, const std::string& options) {
    bool ok = false;
    std::string out =
        runCommand("ffprobe -v error " + options +
                       " -show_data_hash md5 -show_entries "
                       "packet=stream_index,pts,dts,duration,size,flags,data_hash -of compact=p=0:nk=0 " +
                       quoted(file),
                   &ok);
    EXPECT_TRUE(ok) << "ffprobe failed on " << file;
    return groupedByStream(out, '|');
}

std::string probeStreams(const std::string& file, const std::string& options) {
    bool ok = false;
    std::string out =
        runCommand("ffprobe -v error " + options +
                       " -show_entries stream=index,codec_type,codec_tag_string,time_base,start_pts,"
                       "duration_ts:stream_tags=handler_name -of compact=p=0 " +
                       quoted(file),
                   &ok);
    EXPECT_TRUE(ok) << "ffprobe failed on " << file;
    return out;
}

std::string decodedFrames(const std::string& file, const std::string& options) {
    bool ok = false;
    std::string out = runCommand("ffmpeg -nostdin -v error " + options + " -i " + quoted(file) +
                                     " -map 0:v? -map 0:a? -f framemd5 - 2>/dev/null",
                                 &ok);
    EXPECT_TRUE(ok) << "ffmpeg failed on " << file;
    return groupedByStream(out, ',');
}

int frameNumber(const unsigned char* grey, int width, int height) {
    int number = 0;
    // One row through the middle is sampled, at the centre of each of 16 equal stripes: at width
    // 160 the columns are 5, 15, 25 up to 155. White stripes 0 and 2 with the rest black give 1 +
    // 4 = 5.
    const int y = height / 2;
    for (int bit = 0; bit < 16; ++bit) {
        const unsigned char level = grey[y * width + (2 * bit + 1) * width / 32];
        if (level > 180)
            number |= 1 << bit;
        else if (level > 60)
            return -1;
    }
    return number;
}

namespace {

std::vector<int> numbersOfRawFrames(const std::string& raw) {
    const mov::Bytes bytes = readWholeFile(raw);
    std::vector<int> numbers;
    // A grey frame is 160 * 120 = 19200 bytes with no header; an incomplete frame at the end is
    // left out. A raw file that was never written reads as empty and gives no numbers.
    for (size_t at = 0; at + 160 * 120 <= bytes.size(); at += 160 * 120)
        numbers.push_back(frameNumber(bytes.data() + at, 160, 120));
    std::filesystem::remove(raw);
    return numbers;
}

}  // namespace

std::vector<int> decodedNumbers(const std::string& file, const std::string& options) {
    // The raw pictures go beside the input, so its folder must be writable; numbersOfRawFrames
    // deletes them after reading.
    const std::string raw = file + ".gray";
    bool ok = false;
    const std::string log = runCommand("ffmpeg -v error -nostdin -y " + options + " -i " + quoted(file) +
                                           " -map 0:v:0 -f rawvideo -pix_fmt gray " + quoted(raw) + " 2>&1",
                                       &ok);
    EXPECT_TRUE(ok) << log;
    return numbersOfRawFrames(raw);
}

std::vector<std::string> frameHashes(const std::string& file, const std::string& extraInputOptions) {
    bool ok = false;
    // Passthrough keeps ffmpeg from repeating or dropping frames to even out the rate, so there is
    // one hash per decoded picture.
    const std::string out = runCommand("ffmpeg -v error -nostdin " + extraInputOptions + " -i " + quoted(file) +
                                           " -map 0:v:0 -fps_mode passthrough -f framemd5 - 2>&1",
                                       &ok);
    EXPECT_TRUE(ok) << out;
    std::vector<std::string> hashes;
    // Standard error is mixed into the output for the failure message, so only lines of stream 0
    // that end in 32 hex digits count as frames.
    const std::regex line("^\\s*0,.*, *([0-9a-f]{32})$");
    std::stringstream lines(out);
    std::smatch m;
    for (std::string text; std::getline(lines, text);)
        if (std::regex_match(text, m, line))
            hashes.push_back(m[1]);
    return hashes;
}

std::vector<int> gstreamerNumbers(const std::string& file) {
    const std::string raw = file + ".gst.gray";
    bool ok = false;
    const std::string log =
        runCommand("gst-launch-1.0 -q filesrc location=" + quoted(file) +
                       " ! qtdemux name=d d.video_0 ! queue ! "
                       "decodebin ! videoconvert ! video/x-raw,format=GRAY8 ! filesink location=" +
                       quoted(raw) + " 2>&1",
                   &ok);
    EXPECT_TRUE(ok) << log;
    return numbersOfRawFrames(raw);
}

// A file that cannot be opened gives empty bytes, not an error.
mov::Bytes readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return mov::Bytes(std::istreambuf_iterator<char>(in), {});
}

void writeWholeFile(const std::string& path, const mov::Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

bool containsAtom(const mov::Bytes& file, const char (&type)[5]) {
    size_t offset = 0;
    while (offset + 8 <= file.size()) {
        uint64_t size =
            uint64_t(file[offset]) << 24 | file[offset + 1] << 16 | file[offset + 2] << 8 | file[offset + 3];
        // The type is compared before the size is judged, so an atom whose size ends the walk is
        // still found.
        if (std::equal(type, type + 4, file.begin() + long(offset) + 4))
            return true;
        // Size 1 means the real size is in the 64 bits after the type.
        if (size == 1 && offset + 16 <= file.size()) {
            size = 0;
            for (int i = 0; i < 8; ++i)
                size = size << 8 | file[offset + 8 + i];
        }
        // A size below the 8-byte header, including 0 for an atom that runs to the end of the
        // file, would leave the walk standing still or inside a header.
        if (size < 8)
            break;
        offset += size;
    }
    return false;
}

size_t findAtom(const mov::Bytes& file, const char* type, int occurrence) {
    // The scan starts at 4 to leave room for the size field, whose position is returned. The
    // occurrence count drops only on a match, because && skips it otherwise.
    for (size_t i = 4; i + 4 <= file.size(); ++i)
        if (std::equal(type, type + 4, file.begin() + long(i)) && occurrence-- == 0)
            return i - 4;
    ADD_FAILURE() << "no " << type << " in the file";
    return 0;
}

void putU32(mov::Bytes& file, size_t at, uint32_t value) {
    // The highest byte goes first, with shifts of 24, 16, 8 and 0; at() throws when the position
    // lies outside the file.
    for (int i = 0; i < 4; ++i)
        file.at(at + size_t(i)) = uint8_t(value >> (24 - 8 * i));
}

void copyWithCode(const std::string& path, const char (&from)[5], const char (&to)[5],
                  const std::string& copy) {
    mov::Bytes bytes = readWholeFile(path);
    // The search resumes after the four bytes just written, so it ends even when both codes are
    // equal. Every match is replaced, wherever it lies, and the length stays the same, so offsets
    // in the file still hold.
    for (auto at = bytes.begin(); (at = std::search(at, bytes.end(), from, from + 4)) != bytes.end();)
        at = std::copy(to, to + 4, at);
    writeWholeFile(copy, bytes);
}

}  // namespace movtest
