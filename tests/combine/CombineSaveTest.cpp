// The combined movie written as a reference and as a self-contained movie from three sources cut
// between sync samples, judged by ffmpeg, ffprobe, GStreamer and the engine's picture; and the
// destinations that are refused or replaced.

#include <QDir>
#include <cmath>
#include <QFile>

#include "CombineFixture.h"
#include "JoinJudge.h"
#include "combine/CombineSave.h"
#include "combine/Destination.h"
#include "combine/Segments.h"
#include "state/MovieOpening.h"
#include "platform/mov/TrackTime.h"
#include "sync/Probe.h"

namespace combine {
namespace {

namespace fs = std::filesystem;

// 46 frames of the first (13..58), 45 of the second (130..174, IN on a sync sample), 40 of the
// third (203..242): 5.24 s.
const std::vector<InOut> kPoints = {{0.52, 2.36}, {1.20, 3.00}, {0.12, 1.72}};
constexpr double kJoinedSeconds = 5.24;

class CombineSaveTest : public CombineFixture {
  protected:
    void SetUp() override {
        CombineFixture::SetUp();
        for (const char* name : {"join_a.mov", "join_b.mov", "join_c.mov"})
            sources.push_back(*Globals::OpenEditableMovie(fw::FolderItem::FromNativePath(source(name))));
    }

    mov::Movie Joined(const std::vector<InOut>& points = kPoints) {
        std::vector<Segment> segments;
        for (size_t i = 0; i < points.size(); ++i)
            segments.push_back({&sources[i], points[i]});
        mov::Movie joined;
        size_t failed = 0;
        EXPECT_TRUE(JoinSegments(segments, joined, failed));
        return joined;
    }
    std::vector<fs::path> Protected(const mov::Movie& joined) const {
        std::vector<fs::path> files = FilesRead(joined);
        for (const mov::Movie& source : sources)
            files.emplace_back(source.path);
        return files;
    }
    fw::FolderItem Out(const char* name) const { return fw::FolderItem::FromNativePath(out(name)); }
    QStringList OutFiles() const { return QDir(dir.filePath(QStringLiteral("out"))).entryList(QDir::Files); }

    std::vector<mov::Movie> sources;
};

const std::vector<int> kExpectedFrames = joinjudge::Ranges({{13, 58}, {130, 174}, {203, 242}});

// FFmpeg reads all samples of a track from one data reference, so it cannot decode a track whose
// segments lie in three files; its packet list shows each range's samples, and the engine, which
// follows each sample's reference, shows their pictures.
TEST_F(CombineSaveTest, ReferenceMoviePlaysEachRangeExactly) {
    const mov::Movie joined = Joined();
    const fw::FolderItem target = Out("Combined.mov");
    ASSERT_TRUE(SaveCombinedMovie(joined, ResultKind::Reference, target, Protected(joined)));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(OutFiles(), QStringList{QStringLiteral("Combined.mov")});
    const std::string file = target.Path().string();
    EXPECT_LT(fs::file_size(file), 100'000u);  // no media of its own
    EXPECT_NEAR(ProbeEntry(file, "", "duration", "-enable_drefs 1"), kJoinedSeconds, 0.001);
    EXPECT_NEAR(ProbeEntry(file, "a:0", "duration", "-enable_drefs 1"), kJoinedSeconds, 0.001);

    // Each range's frames at least, with those FFmpeg adds to reach the sync samples before them;
    // the self-contained movie of the same segments, which holds only the samples they need,
    // decodes exactly their frames.
    const std::string packets = joinjudge::VideoPackets(file, "-enable_drefs 1");
    EXPECT_GE(std::count(packets.begin(), packets.end(), '\n'), 46 + 45 + 40);
    const fw::FolderItem flat = Out("Flat.mov");
    ASSERT_TRUE(SaveCombinedMovie(joined, ResultKind::SelfContained, flat, Protected(joined)));
    EXPECT_EQ(movtest::decodedNumbers(flat.Path().string()), kExpectedFrames);

    const mov::Movie read = movtest::openMovie(file);
    ASSERT_EQ(FilesRead(read).size(), 3u);
    EXPECT_EQ(read.header.duration, 5240u);
    const struct {
        double seconds;
        int number;
    } boundaries[] = {{0, 13},     {0.52, 26},   {1.839, 58}, {1.84, 130}, {2.0, 134},
                      {3.639, 174}, {3.64, 203}, {4.0, 212},  {5.239, 242}};
    for (const auto& b : boundaries)
        EXPECT_EQ(joinjudge::PictureNumber(read, b.seconds), b.number) << b.seconds;
}

TEST_F(CombineSaveTest, SelfContainedMoviePlaysEachRangeExactly) {
    const mov::Movie joined = Joined();
    const fw::FolderItem target = Out("Combined.mov");
    ASSERT_TRUE(SaveCombinedMovie(joined, ResultKind::SelfContained, target, Protected(joined)));
    EXPECT_TRUE(messages.shown.empty());
    const std::string file = target.Path().string();
    EXPECT_NEAR(ProbeEntry(file, "", "duration"), kJoinedSeconds, 0.001);
    EXPECT_NEAR(ProbeEntry(file, "a:0", "duration"), kJoinedSeconds, 0.001);
    EXPECT_EQ(movtest::decodedNumbers(file), kExpectedFrames);
    EXPECT_NEAR(joinjudge::DiscovererSeconds(file), kJoinedSeconds, 0.001);
    // The sources may go: the result holds its media.
    for (const mov::Movie& source : sources)
        fs::remove(source.path);
    EXPECT_EQ(movtest::decodedNumbers(file), kExpectedFrames);
}

// Two minute-long movies cut to 2 s each: the result holds what the cuts show, from the sync
// samples they start from, and no more than ffmpeg's concat demuxer copies for the same cuts.
TEST_F(CombineSaveTest, ASelfContainedJoinOfShortCutsHoldsOnlyWhatTheyShow) {
    std::vector<mov::Movie> minutes;
    for (const char* name : {"long_a.mov", "long_b.mov"})
        minutes.push_back(*Globals::OpenEditableMovie(fw::FolderItem::FromNativePath(Fixture(name))));
    // Frames 255-304 of the first and 763-812 of the second (numbered from 2000); a sync sample
    // every 25 frames.
    mov::Movie joined;
    size_t failed = 0;
    ASSERT_TRUE(JoinSegments({{&minutes[0], {10.2, 12.2}}, {&minutes[1], {30.52, 32.52}}}, joined, failed));
    const fw::FolderItem target = Out("Short.mov");
    ASSERT_TRUE(SaveCombinedMovie(joined, ResultKind::SelfContained, target, FilesRead(joined)));
    const std::string file = target.Path().string();

    const std::vector<int> shown = joinjudge::Ranges({{255, 304}, {2763, 2812}});
    EXPECT_EQ(movtest::decodedNumbers(file), shown);
    EXPECT_NEAR(ProbeEntry(file, "a:0", "duration"), 4.0, 0.001);
    const mov::Movie read = movtest::openMovie(file);
    for (const auto& [seconds, number] : {std::pair{0.0, 255}, {1.999, 304}, {2.0, 2763}, {3.999, 2812}})
        EXPECT_EQ(joinjudge::PictureNumber(read, seconds), number) << seconds;
    EXPECT_EQ(movtest::decodedNumbers(file, "-ignore_editlist 1"),
              joinjudge::Ranges({{250, 304}, {2750, 2812}}));

    bool ok = false;
    const std::string list = out("concat.txt").toStdString(), concat = out("concat.mov").toStdString();
    writeFile(QString::fromStdString(list),
              QByteArray::fromStdString(
                  "file " + movtest::quoted(minutes[0].path) + "\ninpoint 10.2\noutpoint 12.2\nfile " +
                  movtest::quoted(minutes[1].path) + "\ninpoint 30.52\noutpoint 32.52\n"));
    movtest::runCommand("ffmpeg -v error -nostdin -y -f concat -safe 0 -i " + movtest::quoted(list) +
                            " -c copy " + movtest::quoted(concat) + " 2>&1",
                        &ok);
    ASSERT_TRUE(ok);
    EXPECT_LT(double(fs::file_size(file)), 1.05 * double(fs::file_size(concat)));
}

// Cuts at the three frame rates, with the points where the IN/OUT point window steps to (the
// first millisecond of a frame): ffmpeg decodes exactly the chosen frames of the source, and
// neither GStreamer (which can judge the cuts from the start) nor the engine's picture shows
// anything of the frame after OUT.
TEST_F(CombineSaveTest, CutsHoldExactlyTheChosenFrames) {
    const struct {
        const char* file;
        double fps;
    } rates[] = {{"cut_25.mov", 25}, {"cut_2997.mov", 30000 / 1001.0}, {"cut_23976.mov", 24000 / 1001.0}};
    const struct {
        int first, last;
    } cuts[] = {{7, 12}, {7, 7}, {11, 11}, {0, 12}, {0, 0}};
    for (const auto& rate : rates) {
        const std::string file = movtest::fixture(rate.file);
        const std::vector<std::string> frames = movtest::frameHashes(file);
        mov::Movie source = *Globals::OpenEditableMovie(fw::FolderItem::FromNativePath(QString::fromStdString(file)));
        const auto stepped = [&](int frame) { return std::ceil(frame * 1000 / rate.fps) / 1000; };
        for (const auto& cut : cuts) {
            const std::string name = std::string(rate.file) + " " + std::to_string(cut.first) + "-" + std::to_string(cut.last);
            mov::Movie joined;
            size_t failed = 0;
            ASSERT_TRUE(JoinSegments({{&source, {stepped(cut.first), stepped(cut.last + 1)}}}, joined, failed));
            const fw::FolderItem target = Out("Cut.mov");
            ASSERT_TRUE(SaveCombinedMovie(joined, ResultKind::SelfContained, target, {fs::path(file)}));
            const std::string result = target.Path().string();
            const std::vector<std::string> want(frames.begin() + cut.first, frames.begin() + cut.last + 1);
            EXPECT_EQ(movtest::frameHashes(result), want) << name;
            const mov::Movie read = movtest::openMovie(result);
            if (cut.first == 0) {
                ASSERT_TRUE(joinjudge::GstCanJudge(read)) << name;
                EXPECT_EQ(movtest::gstreamerNumbers(result), joinjudge::Ranges({{0, cut.last}})) << name;
            }
            const double end = mov::movieDurationSeconds(read);
            EXPECT_NEAR(end, (cut.last + 1 - cut.first) / rate.fps, 1e-9) << name;
            EXPECT_EQ(joinjudge::PictureNumber(read, 0), cut.first) << name;
            EXPECT_EQ(joinjudge::PictureNumber(read, end - 0.0001), cut.last) << name;
        }
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CombineSaveTest, ASourceAsDestinationIsRefusedAndKeepsItsBytes) {
    const mov::Movie joined = Joined();
    const std::string source = sources[1].path;
    const mov::Bytes before = movtest::readWholeFile(source);
    const QStringList files = QDir(dir.filePath(QStringLiteral("sources"))).entryList(QDir::Files);
    for (ResultKind kind : {ResultKind::Reference, ResultKind::SelfContained}) {
        messages.shown.clear();
        EXPECT_FALSE(SaveCombinedMovie(joined, kind, fw::FolderItem::FromNativePath(QString::fromStdString(source)),
                                       Protected(joined)));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_TRUE(messages.shown[0].message.contains(QStringLiteral("join_b.mov"))) << messages.shown[0].message.toStdString();
    }
    EXPECT_EQ(movtest::readWholeFile(source), before);
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("sources"))).entryList(QDir::Files), files);
    EXPECT_TRUE(QDir(Globals::TempFolder->NativePath()).isEmpty());
}

TEST_F(CombineSaveTest, AnExistingDestinationIsReplacedOnlyAfterTheWrite) {
    const fw::FolderItem target = Out("Combined.mov");
    writeFile(target.NativePath(), "the old movie");
    const mov::Movie joined = Joined();
    ASSERT_TRUE(SaveCombinedMovie(joined, ResultKind::SelfContained, target, Protected(joined)));
    EXPECT_EQ(OutFiles(), QStringList{QStringLiteral("Combined.mov")});
    EXPECT_NEAR(ProbeEntry(target.Path().string(), "", "duration"), kJoinedSeconds, 0.001);
    // The old file moved aside, like any file a save displaces.
    const std::optional<fw::FolderItem> aside = Globals::DisplacementFolderIn(*target.Parent());
    ASSERT_TRUE(aside);
    EXPECT_EQ(readFile(aside->Child(QStringLiteral("Combined.mov")).NativePath()), "the old movie");
}

TEST_F(CombineSaveTest, AFailedWriteIsShownAndLeavesTheDestination) {
    const fw::FolderItem target = Out("Combined.mov");
    writeFile(target.NativePath(), "the old movie");
    // A source whose file has gone cannot be copied into a self-contained movie.
    const mov::Movie joined = Joined();
    fs::remove(sources[2].path);
    EXPECT_FALSE(SaveCombinedMovie(joined, ResultKind::SelfContained, target, Protected(joined)));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].message.startsWith(QStringLiteral("Couldn't save the file."))) << messages.shown[0].message.toStdString();
    EXPECT_EQ(OutFiles(), QStringList{QStringLiteral("Combined.mov")});
    EXPECT_EQ(readFile(target.NativePath()), "the old movie");
}

TEST_F(CombineSaveTest, AReferenceToTheTemporaryFolderIsOfferedSelfContained) {
    // A working copy, which lies in the temporary folder like every copy of a file that could not
    // be opened for editing.
    const QString working = Globals::TempFolder->Child(QStringLiteral("kvltemp.mov")).NativePath();
    ASSERT_TRUE(QFile::copy(Fixture("join_a.mov"), working));
    const mov::Movie copy = *Globals::OpenEditableMovie(fw::FolderItem::FromNativePath(working));
    ASSERT_EQ(FilesRead(copy).size(), 1u);
    ASSERT_TRUE(Globals::InProgramFolders(FilesRead(copy)[0]));
    mov::Movie joined;
    size_t failed = 0;
    ASSERT_TRUE(JoinSegments({{&copy, {0, 1}}, {&sources[1], {2, 3}}}, joined, failed));
    const fw::FolderItem target = Out("Combined.mov");

    messages.answers = {1};  // Cancel
    EXPECT_FALSE(SaveCombinedMovie(joined, ResultKind::Reference, target, FilesRead(joined)));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].buttons, (QStringList{QStringLiteral("Save Self-Contained"), QStringLiteral("Cancel")}));
    EXPECT_TRUE(OutFiles().isEmpty());

    messages.shown.clear();
    ASSERT_TRUE(SaveCombinedMovie(joined, ResultKind::Reference, target, FilesRead(joined)));
    const mov::Movie written = movtest::openMovie(target.Path().string());
    ASSERT_EQ(FilesRead(written).size(), 1u);
    EXPECT_TRUE(fs::equivalent(FilesRead(written)[0], target.Path()));
    EXPECT_EQ(movtest::decodedNumbers(target.Path().string()), joinjudge::Ranges({{0, 24}, {150, 174}}));
}

}  // namespace
}  // namespace combine
