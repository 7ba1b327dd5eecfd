// Importing foreign files: the tracks hold exactly the packets ffprobe lists for the source,
// and the movie saved from them plays in ffmpeg.

#include <filesystem>
#include <map>
#include <sstream>

#include "AudioTestSupport.h"
#include "UserPath.h"
#include "platform/av/Importer.h"
#include "platform/mov/EditMap.h"
#include "platform/mov/SampleLocator.h"

using namespace audiotest;
namespace fs = std::filesystem;

namespace {

// "size,md5" of every packet, by stream (or track) number.
using PacketList = std::map<int, std::vector<std::string>>;

PacketList probedPackets(const std::string& file, const std::string& options = "") {
    bool ok = false;
    std::string out =
        movtest::runCommand("ffprobe -v error " + options +
                                " -show_data_hash md5 -show_entries packet=stream_index,size,data_hash"
                                " -of flat " +
                                movtest::quoted(file),
                            &ok);
    EXPECT_TRUE(ok) << out;
    // Lines "packets.packet.N.field=value", the fields of a packet in the order asked for.
    std::map<int, std::pair<int, std::string>> byPacket;  // packet -> stream, "size,hash"
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        const std::string prefix = "packets.packet.";
        if (line.rfind(prefix, 0) != 0)
            continue;
        size_t dot = line.find('.', prefix.size()), equals = line.find('=');
        if (dot == std::string::npos || equals == std::string::npos)
            continue;
        const int packet = std::stoi(line.substr(prefix.size(), dot - prefix.size()));
        const std::string field = line.substr(dot + 1, equals - dot - 1);
        std::string value = line.substr(equals + 1);
        if (!value.empty() && value.front() == '"')
            value = value.substr(1, value.size() - 2);
        auto& [stream, text] = byPacket[packet];
        if (field == "stream_index")
            stream = std::stoi(value);
        if (field == "size" || field == "data_hash")
            text += (text.empty() ? "" : ",") + value;
    }
    PacketList packets;
    for (const auto& [packet, entry] : byPacket)
        packets[entry.first].push_back(entry.second);
    return packets;
}

// The MD5 of the decoded sound, which an uncompressed track keeps whatever its packets.
std::string decodedSound(const std::string& file, const std::string& options = "") {
    bool ok = false;
    std::string out = movtest::runCommand(
        "ffmpeg -nostdin -v error " + options + " -i " + movtest::quoted(file) + " -map 0:a -f md5 -", &ok);
    EXPECT_TRUE(ok);
    return out;
}

std::vector<uint32_t> sampleSizes(const mov::Track& track) {
    mov::SampleLocator locator(track.media.samples);
    std::vector<uint32_t> sizes;
    for (uint32_t i = 0; i < locator.count(); ++i)
        sizes.push_back(locator.locate(i).size);
    return sizes;
}

std::vector<uint32_t> sizesOf(const std::vector<std::string>& packets) {
    std::vector<uint32_t> sizes;
    for (const auto& p : packets)
        sizes.push_back(uint32_t(std::stoul(p)));
    return sizes;
}

struct ImportCase {
    const char* name;
    const char* file;  // a fixture, or made by `make` in the scratch folder
    std::string make;
    bool referenced;
    std::vector<std::string> formats;
    bool uncompressedSound = false;  // samples are frames, not packets
};

std::ostream& operator<<(std::ostream& os, const ImportCase& c) {
    return os << c.name;
}

class Import : public testing::TestWithParam<ImportCase> {};

TEST_P(Import, PacketsBecomeSamplesAndTheSavedMoviePlays) {
    const ImportCase& c = GetParam();
    movtest::ScratchFolder folder;
    const std::string source = folder.file(c.file);
    if (!c.make.empty()) {
        bool ok = false;
        movtest::runCommand("ffmpeg -nostdin -v error -y " + c.make + " " + movtest::quoted(source), &ok);
        ASSERT_TRUE(ok);
    } else {
        fs::copy_file(movtest::fixture(c.file), source);
    }
    const std::string temporary = folder.file("temporary");
    fs::create_directory(temporary);

    mov::Movie movie;
    av::ImportReport report;
    mov::Status s = av::importMovieFile(source, temporary, movie, &report);
    ASSERT_TRUE(s.ok()) << s.message;
    EXPECT_EQ(report.referencesSource, c.referenced);
    EXPECT_TRUE(report.leftOut.empty());
    ASSERT_EQ(movie.tracks.size(), c.formats.size());
    for (size_t i = 0; i < c.formats.size(); ++i)
        EXPECT_EQ(mov::fourccText(movie.tracks[i].media.samples.descriptions[0].format), c.formats[i]);

    // The samples are the source's packets, stream by stream (for uncompressed sound, its frames).
    PacketList sourcePackets = probedPackets(source);
    ASSERT_EQ(sourcePackets.size(), movie.tracks.size());
    for (size_t i = 0; i < movie.tracks.size() && !c.uncompressedSound; ++i)
        EXPECT_EQ(sampleSizes(movie.tracks[i]), sizesOf(sourcePackets[int(i)])) << "track " << i + 1;

    // Nothing is left in the temporary folder but the copied packets.
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(temporary))
        left.push_back(entry.path().string());
    EXPECT_EQ(left, report.copiedMedia.empty() ? std::vector<std::string>{}
                                               : std::vector<std::string>{report.copiedMedia});

    // Saved beside the source, the movie gives ffmpeg the same packets and decodes cleanly.
    const std::string saved = folder.file("saved.mov");
    s = c.referenced ? mov::saveReferenceMovie(movie, saved) : mov::saveSelfContainedMovie(movie, saved);
    ASSERT_TRUE(s.ok()) << s.message;
    if (c.uncompressedSound)
        EXPECT_EQ(decodedSound(saved, "-enable_drefs 1"), decodedSound(source));
    else
        EXPECT_EQ(probedPackets(saved, "-enable_drefs 1"), sourcePackets);
    bool ok = false;
    std::string errors = movtest::runCommand(
        "ffmpeg -nostdin -v error -enable_drefs 1 -i " + movtest::quoted(saved) + " -f null - 2>&1", &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(errors, "");

    // And it plays here.
    av::AudioMixer mixer(movie, 48000, layoutOf(2));
    EXPECT_TRUE(mixer.skippedTracks().empty());
    EXPECT_GT(rms(mixer.mix(0, movie.header.timeScale)), 0.05);
}

const std::string kTone = "-f lavfi -i sine=f=440:r=48000:d=2";
const std::string kPicture = "-f lavfi -i testsrc=s=160x120:r=25:d=2";

INSTANTIATE_TEST_SUITE_P(
    Files, Import,
    testing::Values(ImportCase{"avi", "foreign.avi", "", true, {"mp4v", ".mp3"}},
                    ImportCase{"mkv", "foreign.mkv", "", true, {"avc1", "mp4a"}},
                    ImportCase{"wav", "tone.wav", kTone + " -c:a pcm_s16le", true, {"sowt"}, true},
                    ImportCase{"mp3", "tone.mp3", kTone + " -c:a libmp3lame", true, {".mp3"}},
                    // MPEG program streams cut frames across packs: the packets are copied.
                    ImportCase{"mpg",
                               "program.mpg",
                               kPicture + " " + kTone + " -c:v mpeg2video -c:a mp2",
                               false,
                               {"m2v1", ".mp2"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The start of each stream as ffprobe gives it, in seconds, in stream order.
std::vector<double> probedStarts(const std::string& file) {
    const std::string out =
        movtest::runCommand("ffprobe -v error -show_entries stream=start_time -of csv=p=0 " +
                            movtest::quoted(file) + " 2>/dev/null");
    std::vector<double> starts;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty())
            starts.push_back(std::stod(line));
    return starts;
}

// Where a track starts to show its media in the movie, in seconds.
double shownStart(const mov::Movie& movie, const mov::Track& track) {
    const mov::EditMap edits(track, movie.header.timeScale);
    for (const mov::EditSegment& s : edits.segments())
        if (!s.empty())
            return double(s.movieStart) / movie.header.timeScale;
    return -1;
}

// A fast-start MP4 cut short opens through the import. Its AAC sound starts with the encoder's
// priming, which decoding drops: the video was placed that much (21 ms) late.
TEST(Import, ACutShortFastStartMp4KeepsItsStreamsInStep) {
    movtest::ScratchFolder folder;
    const std::string whole = folder.file("whole.mp4"), cut = folder.file("cut.mp4");
    movtest::runCommand(
        "ffmpeg -nostdin -v error -f lavfi -i testsrc2=s=160x120:r=25:d=3 -f lavfi -i "
        "sine=f=440:r=48000:d=3 -c:v libx264 -preset veryfast -bf 0 -c:a aac "
        "-movflags +faststart " +
        movtest::quoted(whole));
    const mov::Bytes bytes = movtest::readWholeFile(whole);
    ASSERT_GT(bytes.size(), 1000u);
    movtest::writeWholeFile(cut, mov::Bytes(bytes.begin(), bytes.begin() + long(bytes.size() * 2 / 3)));

    const std::vector<double> starts = probedStarts(cut);
    ASSERT_EQ(starts.size(), 2u);
    mov::Movie movie;
    SoundErrorCapture quiet;
    const mov::Status s = av::importMovieFile(cut, folder.path().string(), movie);
    ASSERT_TRUE(s.ok()) << s.message;
    ASSERT_EQ(movie.tracks.size(), 2u);
    for (size_t i = 0; i < 2; ++i)
        EXPECT_NEAR(shownStart(movie, movie.tracks[i]), starts[i] - std::min(starts[0], starts[1]), 0.001)
            << mov::fourccText(movie.tracks[i].media.type());
}

TEST(Import, FileWithoutMediaIsRefused) {
    movtest::ScratchFolder folder;
    const std::string file = folder.file("text.avi");
    movtest::writeWholeFile(file, mov::Bytes{'n', 'o', 't', ' ', 'a', ' ', 'm', 'o', 'v', 'i', 'e'});
    mov::Movie movie;
    mov::Status s = av::importMovieFile(file, folder.path().string(), movie);
    EXPECT_FALSE(s.ok());
    EXPECT_FALSE(s.message.empty());
}

// A foreign file cut short anywhere is refused with a message, or gives the movie of what it still
// holds, which draws, plays and saves like any other; the file itself is left alone.
TEST(Import, CutShortFilesAreRefusedOrGiveWhatTheyHold) {
    for (const char* name : {"foreign.avi", "foreign.mkv"}) {
        const mov::Bytes whole = movtest::readWholeFile(movtest::fixture(name));
        for (size_t length : {size_t(0), size_t(12), size_t(100), size_t(1000), whole.size() / 3,
                              whole.size() / 2, whole.size() - 50}) {
            SCOPED_TRACE(std::string(name) + " cut to " + std::to_string(length) + " bytes");
            movtest::ScratchFolder folder;
            const std::string file = folder.file(std::string("cut") + fs::path(name).extension().string());
            const mov::Bytes cut(whole.begin(), whole.begin() + long(length));
            movtest::writeWholeFile(file, cut);
            mov::Movie movie;
            SoundErrorCapture quiet;
            const mov::Status s = av::importMovieFile(file, folder.path().string(), movie);
            if (s) {
                EXPECT_TRUE(avtest::useAsAUserWould(movie, folder.path()).reference);
            } else {
                EXPECT_FALSE(s.message.empty());
            }
            EXPECT_EQ(movtest::readWholeFile(file), cut);
        }
    }
}

}  // namespace
