/*
 * Draws text tracks and judges the result by its pixels. Most tests write a small text movie to
 * the temporary folder, read it back and render it. Red text on black in a fixed box lets a count
 * of red pixels tell text from background and inside from outside. The clip tests lay a counting
 * text track over a video fixture and compare whole pictures with ones rendered separately. The
 * last tests cover text encodings and font lookup and need no movie.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <mutex>
#include <thread>
#include <vector>

#include "VideoTestSupport.h"
#include "platform/av/FontFamilies.h"
#include "platform/av/FrameServices.h"
#include "platform/av/MoviePicture.h"
#include "platform/av/TextPicture.h"
#include "platform/mov/ClipMask.h"
#include "platform/mov/EditList.h"
#include "platform/mov/MovieFile.h"
#include "platform/mov/MovieTracks.h"
#include "platform/mov/TextMedia.h"
#include "platform/mov/TrackGeometry.h"
#include "support/QtAppEnvironment.h"

namespace {

// Fonts need the application object.
const bool kGui = AddQtAppEnvironment<QGuiApplication>();

const mov::RGBColor kRed{0xFFFF, 0, 0};
const QRect kBox(20, 10, 120, 40);  // left 20, top 10, right 140, bottom 50 in a 160x60 track

// Each sample lasts 600 units at 600 per second, so "Hi" shows in the first second and the longer
// text in the second. The movie is read back from disk, so the tests see what the file holds and
// not the builder's settings. Calls with the same name write to the same path.
mov::Movie textMovie(const std::string& name, const std::string& font, int32_t justification,
                     uint32_t flags = 0) {
    mov::TextTrackSettings settings;
    settings.trackWidth = 160;
    settings.trackHeight = 60;
    settings.movieTimeScale = 600;
    settings.mediaTimeScale = 600;
    // The order is top, left, bottom, right. QRect's right() and bottom() are the last pixels
    // inside, 139 and 49, while the text box wants the edges after them, 140 and 50.
    settings.description.textBox = {int16_t(kBox.top()), int16_t(kBox.left()), int16_t(kBox.bottom() + 1),
                                    int16_t(kBox.right() + 1)};
    settings.description.fontName = font;
    settings.description.fontSize = 18;
    settings.description.foreground = kRed;
    settings.description.background = {0, 0, 0};
    settings.description.justification = justification;
    settings.description.displayFlags = flags;
    mov::TextTrackBuilder builder(settings);
    builder.addSample("Hi", 600);
    builder.addSample("Korvel 01:00", 600);
    mov::Movie written;
    const std::string path = testing::TempDir() + name + ".mov";
    // ASSERT_TRUE would not compile here, as it returns without a value and this function returns
    // a movie.
    EXPECT_TRUE(builder.save(path, written));
    return openMovie(path);
}

// Counts of red pixels in and out of kBox. meanX averages the columns of both kinds and stays 0
// when there is no red.
struct TextPixels {
    int inside = 0, outside = 0;
    double meanX = 0;
};

TextPixels redPixels(const QImage& image) {
    TextPixels r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            // Nearly pure red is counted. An antialiased edge pixel, say (128, 0, 0) over black,
            // is skipped, so the counts are lower than the area the glyphs touch.
            if (qRed(c) < 200 || qGreen(c) > 60 || qBlue(c) > 60)
                continue;
            (kBox.contains(x, y) ? r.inside : r.outside)++;
            r.meanX += x;
        }
    if (r.inside + r.outside)
        r.meanX /= r.inside + r.outside;
    return r;
}

TEST(TextPicture, DrawsTheTextInsideItsBox) {
    // The second name belongs to no installed family, so the text has to appear in a substitute
    // font and still keep to the box.
    for (const char* font : {"DejaVu Sans", "No Such Family Anywhere"}) {
        mov::Movie movie = textMovie("text-left", font, mov::justifyLeft);
        av::FrameServices frames(movie);
        auto picture = frames.pictureAt(1.5);
        ASSERT_TRUE(picture) << font;
        ASSERT_EQ(picture->size(), QSize(160, 60));
        const TextPixels red = redPixels(*picture);
        EXPECT_GT(red.inside, 30) << font;
        EXPECT_EQ(red.outside, 0) << font;
        // This pixel is outside the box: without dfClipToTextBox the background fills the whole
        // track.
        EXPECT_EQ(qGray(picture->pixel(2, 2)), 0);  // the background
    }
}

TEST(TextPicture, FollowsTheJustification) {
    // Each mean has to lie more than 20 pixels to the right of the one before. Starting from 0
    // suits the first, since the box begins at column 20.
    double previous = 0;
    for (int32_t justification : {mov::justifyLeft, mov::justifyCentre, mov::justifyRight}) {
        mov::Movie movie = textMovie("text-justified", "DejaVu Sans", justification);
        av::FrameServices frames(movie);
        const TextPixels red = redPixels(frames.pictureAt(0.5).value());
        // With no red at all meanX would be 0 and say nothing about the position, so the loop
        // stops here.
        ASSERT_GT(red.inside, 10);
        EXPECT_GT(red.meanX, previous + 20) << justification;
        previous = red.meanX;
    }
}

// A text track as large as the picture with a small box clipped to it covered the whole picture
// with its background.
TEST(TextPicture, TextClippedToItsBoxLeavesTheRestOfTheTrackSeeThrough) {
    // The sample is drawn directly and not through a movie, so the image's own alpha can be
    // checked before anything is laid under it.
    mov::TextDescription description;
    description.textBox = {int16_t(kBox.top()), int16_t(kBox.left()), int16_t(kBox.bottom() + 1),
                           int16_t(kBox.right() + 1)};
    description.fontName = "DejaVu Sans";
    description.fontSize = 18;
    description.foreground = kRed;
    description.background = {0, 0, 0};
    description.displayFlags = mov::dfClipToTextBox;
    const QImage image = av::drawTextSample(description, {"Hi", {}}, QSize(160, 60));
    EXPECT_EQ(qAlpha(image.pixel(2, 2)), 0);
    // Near the box's lower right corner, away from the glyphs, the background must still be
    // painted opaque; the clip removes it outside the box only.
    EXPECT_EQ(image.pixel(kBox.right() - 1, kBox.bottom() - 1), qRgb(0, 0, 0));
    EXPECT_GT(redPixels(image).inside, 10);
    EXPECT_EQ(redPixels(image).outside, 0);
}

TEST(TextPicture, KeyedTextLeavesTheBackgroundSeeThrough) {
    // The flag is written to a file and decoded again below, so the drawing depends on it
    // surviving that round trip.
    mov::Movie movie = textMovie("text-keyed", "DejaVu Sans", mov::justifyLeft, mov::dfKeyedText);
    const mov::Track& track = *firstTrackOfType(movie, "text");
    mov::TextDescription description;
    ASSERT_TRUE(mov::decodeTextDescription(track.media.samples.descriptions[0], description));
    const QImage image = av::drawTextSample(description, {"Hi", {}}, QSize(160, 60));
    EXPECT_EQ(qAlpha(image.pixel(2, 2)), 0);
    EXPECT_GT(redPixels(image).inside, 10);
}

// The largest track the header holds, shrunk by its matrix into a small movie: its text is not
// drawn at 32767 pixels square (4 GB) first.
TEST(TextPicture, ATrackOfDamagedSizeIsToldAndNotDrawn) {
    mov::Movie movie = textMovie("text-huge", "DejaVu Sans", mov::justifyLeft);
    mov::Track& track = movie.tracks.front();
    // Dimensions are 16.16 fixed point; 32767 is the largest whole part that a signed 32-bit value
    // can hold.
    ASSERT_TRUE(mov::setTrackDimensions(track, {32767 << 16, 32767 << 16}));
    mov::Matrix small;
    // At 1/256 the track covers about 128 pixels of the movie (32767 / 256), so the size of the
    // movie gives no hint of the trouble; the track's own dimensions have to be checked.
    small.a = small.d = 1 << 8;  // 1/256
    mov::setTrackMatrix(track, small);
    // Created before the rendering, so that it is there to catch the message.
    LogCapture log;
    av::FrameServices frames(movie);
    EXPECT_FALSE(frames.pictureAt(0.5));
    EXPECT_TRUE(log.messages.join("\n").contains("(32767×32767) is damaged"))
        << log.messages.join("\n").toStdString();
}

// The fixture's 160x120 picture under a text track of its size that counts its 100 frames in
// white on grey over most of it, drawn with `mode`.
mov::Movie movieUnderText(const std::string& name, uint16_t mode) {
    mov::TextTrackSettings s;
    s.trackWidth = 160;
    s.trackHeight = 120;
    s.movieTimeScale = 600;
    s.mediaTimeScale = 600;
    s.graphicsMode = mode;
    s.graphicsColor = {0x8000, 0x8000, 0x8000};
    // Top, left, bottom, right: a box 140 wide and 80 high.
    s.description.textBox = {20, 10, 100, 150};
    s.description.displayFlags = mov::dfClipToTextBox | mov::dfAntiAlias;
    s.description.fontName = "DejaVu Sans";
    s.description.fontSize = 30;
    s.description.foreground = {0xFFFF, 0xFFFF, 0xFFFF};
    s.description.background = {0x4000, 0x4000, 0x4000};
    s.description.justification = mov::justifyCentre;
    mov::TextTrackBuilder builder(s);
    // 24 units at 600 per second last 1/25 s, one frame of the fixture, so the number n stands
    // over frame n. The hundred samples run for four seconds.
    for (int n = 0; n < 100; ++n)
        builder.addSample(std::to_string(n), 24);
    mov::Movie text;
    const std::string path = testing::TempDir() + name + ".mov";
    EXPECT_TRUE(builder.save(path, text));
    EXPECT_TRUE(mov::openMovieFile(path, text));
    mov::Movie movie = openMovie(fixture("h264_aac_tc25.mov"));
    // Receives the new track's place counted from one, hence `added - 1` below. The empty track is
    // made first and then filled with the whole duration of the text. Callers find it with
    // tracks.back().
    size_t added = 0;
    EXPECT_TRUE(mov::addEmptyTrackToMovie(text.tracks[0], movie, added));
    EXPECT_TRUE(mov::insertTrackSegment(text, text.tracks[0], 0, int64_t(text.tracks[0].header.duration), movie,
                                        movie.tracks[added - 1], 0));
    return movie;
}

// A 160x120 mask that shows `visible` but for `hole`.
mov::Bitmap maskWithHole(QRect visible, QRect hole) {
    // QRect's bottom() and right() are inclusive, so the loops use <=. QRect(4, 10, 150, 100)
    // covers columns 4 to 153 and rows 10 to 109. Pixels outside `visible` are not touched and
    // keep the value the mask starts with. `visible` has to lie within 160x120.
    mov::Bitmap mask(160, 120);
    for (int y = visible.top(); y <= visible.bottom(); ++y)
        for (int x = visible.left(); x <= visible.right(); ++x)
            mask.set(x, y, !hole.contains(x, y));
    return mask;
}

// A clipped text track shows, frame after frame, the unclipped track's picture where its mask
// shows and the movie without the track where the mask hides, in each drawing mode.
TEST(TextPicture, AClippedTrackShowsThePictureUnderWhatItsMaskHides) {
    const mov::Bitmap mask = maskWithHole(QRect(4, 10, 150, 100), QRect(60, 40, 30, 30));
    for (uint16_t mode : {uint16_t(mov::graphicsDitherCopy), uint16_t(mov::graphicsBlend),
                          uint16_t(mov::graphicsTransparent)}) {
        mov::Movie unclipped = movieUnderText("text-over-" + std::to_string(mode), mode);
        // Both are copies of the unclipped movie, so the mask or the cleared Enabled flag is the
        // only thing that can make their pictures differ.
        mov::Movie clipped = unclipped, bare = unclipped;
        ASSERT_TRUE(mov::setTrackClipMask(clipped.tracks.back(), mask));
        bare.tracks.back().header.flags &= ~uint32_t(mov::TrackHeader::Enabled);
        av::FrameServices clippedFrames(clipped), unclippedFrames(unclipped), bareFrames(bare);
        for (int n = 0; n < 100; ++n) {
            // The middle of the frame, away from rounding at its edges: n = 3 gives 0.14 s,
            // between 0.12 and 0.16.
            const double t = (n + 0.5) / 25;
            const QImage shown = *clippedFrames.pictureAt(t), over = *unclippedFrames.pictureAt(t),
                         under = *bareFrames.pictureAt(t);
            ASSERT_EQ(shown.size(), QSize(160, 120));
            // The comparison is exact, pixel for pixel. ASSERT ends the test at the first
            // difference; EXPECT could report up to 1,920,000 of them per mode.
            for (int y = 0; y < 120; ++y)
                for (int x = 0; x < 160; ++x)
                    ASSERT_EQ(shown.pixel(x, y), (mask.at(x, y) ? over : under).pixel(x, y))
                        << "mode " << mode << " frame " << n << " at " << x << "," << y;
        }
    }
}

// The picture follows a change of the track's clip, and of its size, between two pictures of
// the same frame.
TEST(TextPicture, AChangedClipIsFollowed) {
    mov::Movie movie = movieUnderText("text-clip-change", mov::graphicsBlend);
    mov::Track& text = movie.tracks.back();
    // The same object renders every step, so anything it kept from an earlier clip or size would
    // show up as a difference.
    av::MoviePicture picture;
    const double t = 0.5 * movie.header.timeScale;
    // A new MoviePicture has nothing remembered, which makes its picture the reference for the
    // current state of the movie.
    const auto freshPicture = [&] { return av::MoviePicture().render(movie, t).value(); };
    ASSERT_TRUE(mov::setTrackClipMask(text, maskWithHole(QRect(0, 0, 160, 120), QRect(60, 40, 30, 30))));
    const QImage first = picture.render(movie, t).value();
    EXPECT_EQ(first, freshPicture());
    ASSERT_TRUE(mov::setTrackClipMask(text, maskWithHole(QRect(0, 0, 160, 120), QRect(10, 20, 50, 40))));
    const QImage second = picture.render(movie, t).value();
    // Without this, the comparison with the fresh picture could pass even if the second mask
    // changed nothing visible.
    EXPECT_NE(second, first);
    EXPECT_EQ(second, freshPicture());
    // The track shrinks from 160x120 while its mask stays as it was, so a change of size alone
    // must be noticed too.
    ASSERT_TRUE(mov::setTrackDimensions(text, {120 << 16, 90 << 16}));
    EXPECT_EQ(picture.render(movie, t).value(), freshPicture());
    ASSERT_TRUE(mov::setTrackClipMask(text, std::nullopt));
    EXPECT_EQ(picture.render(movie, t).value(), freshPicture());
}

TEST(TextPicture, ReadsMacRomanAndUtf16) {
    // With no byte order mark the bytes are Mac Roman: 0x8E is é and 0xA9 is ©.
    EXPECT_EQ(av::textFromSampleBytes("caf\x8e \xa9"), QString::fromUtf8("café ©"));
    // FE FF announces big-endian, then 00 41 is A and 65 E5 is 日. The length is given because the
    // string would otherwise end at the zero byte.
    EXPECT_EQ(av::textFromSampleBytes(std::string("\xFE\xFF\0A\x65\xE5", 6)), QString::fromUtf8("A日"));
    // The little-endian form of the same text. The literal is split because the A would otherwise
    // be read as another hex digit of \xFE.
    EXPECT_EQ(av::textFromSampleBytes(std::string("\xFF\xFE"
                                                  "A\0\xE5\x65",
                                                  6)),
              QString::fromUtf8("A日"));
}

// Text with a character that Mac Roman lacks lost it (it became "?"): it is kept whole as UTF-16.
TEST(TextPicture, WritesMacRomanElseUtf16) {
    EXPECT_EQ(av::sampleBytesFromText(QString::fromUtf8("café ©, 1")), "caf\x8e \xa9, 1");
    // Mac Roman has é but not 日, and one such character moves the whole text to UTF-16, so é is
    // written as 00 E9.
    EXPECT_EQ(av::sampleBytesFromText(QString::fromUtf8("é日")), std::string("\xFE\xFF\0\xE9\x65\xE5", 6));
    for (const char* text : {"café ©", "Grüße, 日本 €", "A"})
        EXPECT_EQ(av::textFromSampleBytes(av::sampleBytesFromText(QString::fromUtf8(text))),
                  QString::fromUtf8(text));
}

// Every sample drawn looked its font up in the font database again: each name is looked up once,
// however many samples, and from however many threads, ask for it.
TEST(TextPicture, LooksEachFontNameUpOnce) {
    QHash<QString, int> lookups;
    std::mutex counting;
    av::FontFamilies families([&](const QString& name) {
        // The lookup function may be called from several threads, and QHash does not lock for
        // itself.
        const std::lock_guard lock(counting);
        ++lookups[name];
        return av::nearestFontFamily(name);
    });
    const QStringList names{"Monaco", "Helvetica", "Times"};
    // The expected families come from direct calls, which bypass the counting function and so do
    // not add to `lookups`.
    QStringList nearest;
    for (const QString& name : names)
        nearest.append(av::nearestFontFamily(name));
    std::vector<std::thread> drawers;
    // Four threads ask 50 times for each of three names: 600 requests that may cause just three
    // lookups.
    for (int i = 0; i < 4; ++i)
        drawers.emplace_back([&] {
            for (int sample = 0; sample < 50; ++sample)
                for (int n = 0; n < names.size(); ++n)
                    EXPECT_EQ(families.familyFor(names[n]), nearest[n]);
        });
    // The threads use this function's locals by reference, and `lookups` is read below without the
    // lock, so they must have ended first.
    for (std::thread& drawer : drawers)
        drawer.join();
    EXPECT_EQ(lookups, (QHash<QString, int>{{"Monaco", 1}, {"Helvetica", 1}, {"Times", 1}}));
}

}  // namespace
