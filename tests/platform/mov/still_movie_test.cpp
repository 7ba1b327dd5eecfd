/*
 * Writes movies of a single still picture, once with the pixels inside the file and once with a
 * reference to a picture file, and checks them through the engine and through ffmpeg's decoder.
 * Files are made in scratch folders, opened again and compared with the source pixels or with the
 * picture decoded directly. The last two tests change a track's display size and check that the
 * pixel aspect in its sample description follows.
 */
#include <gtest/gtest.h>

#include "FileTools.h"
#include "platform/mov/MovieFile.h"
#include "platform/mov/PixelShape.h"
#include "platform/mov/StillMovie.h"
#include "platform/mov/TrackGeometry.h"

namespace {

using namespace movtest;

// A 5 x 3 picture, each pixel a colour of its own, rows padded to 16 bytes.
std::vector<uint8_t> Pixels() {
    // A row has 15 bytes of colour and one byte of padding. The padding holds 0xEE, so a writer
    // that ignored the row length would shift the picture and show it.
    std::vector<uint8_t> rgb(16 * 3, 0xEE);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            uint8_t* p = &rgb[size_t(y) * 16 + size_t(x) * 3];
            p[0] = uint8_t(40 * x);
            p[1] = uint8_t(80 * y);
            // Falls no lower than 200 - 40 - 40 = 120, so the value never wraps.
            p[2] = uint8_t(200 - 10 * x - 20 * y);
        }
    return rgb;
}

TEST(StillMovie, OneUncompressedFrameThatFfmpegDecodesAsWritten) {
    ScratchFolder folder;
    const std::string path = folder.file("still.mov");
    const std::vector<uint8_t> rgb = Pixels();
    mov::Movie written;
    // The picture is 5 x 3 pixels with rows 16 bytes apart. 10 x 6 is the size it is shown at,
    // which only the track's dimensions carry.
    ASSERT_TRUE(mov::writeStillMovie(path, {5, 3, rgb.data(), 16}, 10, 6, written));

    mov::Movie movie = openMovie(path);
    ASSERT_EQ(movie.tracks.size(), 1u);
    EXPECT_EQ(mov::trackDimensions(movie.tracks[0]), (mov::Dimensions{10 << 16, 6 << 16}));
    EXPECT_EQ(movie.header.timeScale, 600u);
    // The frame lasts a single unit, 1/600 s.
    EXPECT_EQ(movie.header.duration, 1u);

    bool ok = false;
    // od prints every byte as a decimal number. Its -v matters: without it repeated lines would
    // shrink to an asterisk.
    const std::string decoded = runCommand(
        "ffmpeg -v error -i " + quoted(path) + " -f rawvideo -pix_fmt rgb24 - | od -An -v -tu1", &ok);
    ASSERT_TRUE(ok);
    std::string expected;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 15; ++x)
            expected += " " + std::to_string(rgb[size_t(y) * 16 + size_t(x)]);
    // od breaks its lines and pads numbers to columns. Line ends become spaces and runs of spaces
    // become one, so "   0   0 200" reads " 0 0 200" like the expected text.
    std::string got;
    for (char c : decoded)
        got += c == '\n' ? ' ' : c;
    std::string squeezed;
    for (char c : got)
        if (!(c == ' ' && !squeezed.empty() && squeezed.back() == ' '))
            squeezed += c;
    // Only the expected length is compared, because od's last line end leaves a space behind.
    EXPECT_EQ(squeezed.substr(0, expected.size()), expected);
}

TEST(StillMovie, RefusesPicturesWithoutSizeAndLeavesNothing) {
    ScratchFolder folder;
    const std::string path = folder.file("still.mov");
    const std::vector<uint8_t> rgb = Pixels();
    mov::Movie movie;
    EXPECT_FALSE(mov::writeStillMovie(path, {0, 3, rgb.data(), 16}, 10, 6, movie));
    EXPECT_FALSE(mov::writeStillMovie(path, {6, 3, rgb.data(), 16}, 10, 6, movie));  // rows too short
    EXPECT_FALSE(mov::writeStillMovie(path, {5, 3, nullptr, 16}, 10, 6, movie));
    // 40000 does not fit the signed 16.16 number that holds a track's width.
    EXPECT_FALSE(mov::writeStillMovie(path, {5, 3, rgb.data(), 16}, 40000, 6, movie));
    EXPECT_FALSE(std::filesystem::exists(path));
}

// The inserter's preview: the bytes of a picture file as the one sample, by reference.
TEST(StillMovie, APictureFileByReferenceThatFfmpegDecodes) {
    ScratchFolder folder;
    const std::string picture = folder.file("still.png");
    bool ok = false;
    runCommand("ffmpeg -v error -f lavfi -i color=c=red:s=5x3,format=rgb24 -frames:v 1 " + quoted(picture),
               &ok);
    ASSERT_TRUE(ok);
    // The file's size is the sample's size: the one sample starts at byte 0 and covers the whole
    // file.
    const auto size = uint32_t(std::filesystem::file_size(picture));
    const mov::Movie built =
        mov::stillMovie({mov::fourcc("png "), 5, 3, picture, false, 0, size}, 10, 6, 600);
    // The movie exists only in memory until saveReferenceMovie writes it.
    EXPECT_TRUE(built.path.empty());
    const std::string path = folder.file("preview.mov");
    ASSERT_TRUE(mov::saveReferenceMovie(built, path));

    mov::Movie movie = openMovie(path);
    ASSERT_EQ(movie.tracks.size(), 1u);
    const mov::Media& media = movie.tracks[0].media;
    EXPECT_EQ(mov::trackDimensions(movie.tracks[0]), (mov::Dimensions{10 << 16, 6 << 16}));
    EXPECT_EQ(movie.header.duration, 600u);
    ASSERT_EQ(media.dataReferences.size(), 1u);
    EXPECT_FALSE(media.dataReferences[0].isSelf());
    EXPECT_EQ(media.dataReferences[0].resolvedPath, picture);
    EXPECT_EQ(media.samples.descriptions[0].format, mov::fourcc("png "));
    EXPECT_EQ(media.samples.constantSampleSize, size);
    // ffmpeg's tools follow references to other files only when enable_drefs is set.
    EXPECT_EQ(runCommand("ffprobe -v error -enable_drefs 1 -select_streams v:0 -show_entries "
                         "stream=codec_name,width,height -of csv=p=0 " +
                         quoted(path)),
              "png,5,3\n");
    // Gives the checksum of the decoded pixels, or an empty string when ffmpeg fails.
    const auto decoded = [](const std::string& options, const std::string& file) {
        bool done = false;
        const std::string md5 = runCommand(
            "ffmpeg -v error " + options + " -i " + quoted(file) + " -f rawvideo -pix_fmt rgb24 -f md5 -",
            &done);
        return done ? md5 : std::string();
    };
    // Checked first, since two failed runs would both give an empty string and compare as equal.
    EXPECT_FALSE(decoded("", picture).empty());
    EXPECT_EQ(decoded("-enable_drefs 1", path), decoded("", picture));
}

TEST(PixelAspect, FollowsTheTrackDimensions) {
    mov::Movie movie = openMovie(fixture("h264_aac_tc25.mov"));  // 160 x 120 with 'pasp' 1:1
    mov::Track& video = movie.tracks[0];
    // 160 x 120 coded pixels shown at 320 x 180 are stretched by 2 across and 1.5 down, so each
    // pixel is 4:3.
    ASSERT_TRUE(mov::setTrackDimensions(video, {320 << 16, 180 << 16}));
    mov::fitPixelAspectToTrack(video);
    ScratchFolder folder;
    const std::string path = folder.file("wide.mov");
    ASSERT_TRUE(mov::saveSelfContainedMovie(movie, path));
    EXPECT_EQ(
        runCommand(
            "ffprobe -v error -select_streams v:0 -show_entries stream=sample_aspect_ratio -of csv=p=0 " +
            quoted(path)),
        "4:3\n");

    // Back at the coded size, square pixels again.
    ASSERT_TRUE(mov::setTrackDimensions(video, {160 << 16, 120 << 16}));
    mov::fitPixelAspectToTrack(video);
    const mov::Bytes& body = video.media.samples.descriptions[0].body;
    const auto at = std::search(body.begin(), body.end(), std::begin("pasp"), std::end("pasp") - 1);
    ASSERT_NE(at, body.end());
    // After the four letters come two big-endian 32-bit numbers, the pixel's horizontal and
    // vertical spacing, here 1 and 1.
    EXPECT_EQ(mov::Bytes(at + 4, at + 12), (mov::Bytes{0, 0, 0, 1, 0, 0, 0, 1}));
}

TEST(PixelAspect, TracksWithoutDimensionsOrDescriptionsAreLeftAlone) {
    mov::Movie movie = openMovie(fixture("h264_aac_tc25.mov"));
    mov::Track& video = movie.tracks[0];
    const std::vector<mov::SampleDescription> before = video.media.samples.descriptions;
    // A width of zero gives no ratio to work out, so the description must stay as it was.
    video.header.width = 0;
    mov::fitPixelAspectToTrack(video);
    EXPECT_EQ(video.media.samples.descriptions[0].body, before[0].body);
    // 40 bytes are fewer than the fixed fields of a video sample description, so there is no place
    // where a pixel aspect could follow them.
    video.media.samples.descriptions[0].body.resize(40);
    video.header.width = 320 << 16;
    mov::fitPixelAspectToTrack(video);
    EXPECT_EQ(video.media.samples.descriptions[0].body.size(), 40u);
}

}  // namespace
