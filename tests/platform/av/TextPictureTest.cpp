#include <gtest/gtest.h>

#include <QGuiApplication>

#include "VideoTestSupport.h"
#include "platform/av/FrameServices.h"
#include "platform/av/TextPicture.h"
#include "platform/mov/TextMedia.h"
#include "platform/mov/TrackGeometry.h"
#include "support/QtAppEnvironment.h"

namespace {

// Fonts need the application object.
const bool kGui = AddQtAppEnvironment<QGuiApplication>();

const mov::RGBColor kRed{0xFFFF, 0, 0};
const QRect kBox(20, 10, 120, 40);  // left 20, top 10, right 140, bottom 50 in a 160x60 track

mov::Movie textMovie(const std::string& name, const std::string& font, int32_t justification,
                     uint32_t flags = 0) {
    mov::TextTrackSettings settings;
    settings.trackWidth = 160;
    settings.trackHeight = 60;
    settings.movieTimeScale = 600;
    settings.mediaTimeScale = 600;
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
    EXPECT_TRUE(builder.save(path, written));
    return openMovie(path);
}

struct TextPixels {
    int inside = 0, outside = 0;
    double meanX = 0;
};

TextPixels redPixels(const QImage& image) {
    TextPixels r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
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
    for (const char* font : {"DejaVu Sans", "No Such Family Anywhere"}) {
        mov::Movie movie = textMovie("text-left", font, mov::justifyLeft);
        av::FrameServices frames(movie);
        auto picture = frames.pictureAt(1.5);
        ASSERT_TRUE(picture) << font;
        ASSERT_EQ(picture->size(), QSize(160, 60));
        const TextPixels red = redPixels(*picture);
        EXPECT_GT(red.inside, 30) << font;
        EXPECT_EQ(red.outside, 0) << font;
        EXPECT_EQ(qGray(picture->pixel(2, 2)), 0);  // the background
    }
}

TEST(TextPicture, FollowsTheJustification) {
    double previous = 0;
    for (int32_t justification : {mov::justifyLeft, mov::justifyCentre, mov::justifyRight}) {
        mov::Movie movie = textMovie("text-justified", "DejaVu Sans", justification);
        av::FrameServices frames(movie);
        const TextPixels red = redPixels(frames.pictureAt(0.5).value());
        ASSERT_GT(red.inside, 10);
        EXPECT_GT(red.meanX, previous + 20) << justification;
        previous = red.meanX;
    }
}

// A text track as large as the picture with a small box clipped to it covered the whole picture
// with its background.
TEST(TextPicture, TextClippedToItsBoxLeavesTheRestOfTheTrackSeeThrough) {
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
    EXPECT_EQ(image.pixel(kBox.right() - 1, kBox.bottom() - 1), qRgb(0, 0, 0));
    EXPECT_GT(redPixels(image).inside, 10);
    EXPECT_EQ(redPixels(image).outside, 0);
}

TEST(TextPicture, KeyedTextLeavesTheBackgroundSeeThrough) {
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
    ASSERT_TRUE(mov::setTrackDimensions(track, {32767 << 16, 32767 << 16}));
    mov::Matrix small;
    small.a = small.d = 1 << 8;  // 1/256
    mov::setTrackMatrix(track, small);
    LogCapture log;
    av::FrameServices frames(movie);
    EXPECT_FALSE(frames.pictureAt(0.5));
    EXPECT_TRUE(log.messages.join("\n").contains("(32767×32767) is damaged"))
        << log.messages.join("\n").toStdString();
}

TEST(TextPicture, ReadsMacRomanAndUtf16) {
    EXPECT_EQ(av::textFromSampleBytes("caf\x8e \xa9"), QString::fromUtf8("café ©"));
    EXPECT_EQ(av::textFromSampleBytes(std::string("\xFE\xFF\0A\x65\xE5", 6)), QString::fromUtf8("A日"));
    EXPECT_EQ(av::textFromSampleBytes(std::string("\xFF\xFE"
                                                  "A\0\xE5\x65",
                                                  6)),
              QString::fromUtf8("A日"));
}

// Text with a character that Mac Roman lacks lost it (it became "?"): it is kept whole as UTF-16.
TEST(TextPicture, WritesMacRomanElseUtf16) {
    EXPECT_EQ(av::sampleBytesFromText(QString::fromUtf8("café ©, 1")), "caf\x8e \xa9, 1");
    EXPECT_EQ(av::sampleBytesFromText(QString::fromUtf8("é日")), std::string("\xFE\xFF\0\xE9\x65\xE5", 6));
    for (const char* text : {"café ©", "Grüße, 日本 €", "A"})
        EXPECT_EQ(av::textFromSampleBytes(av::sampleBytesFromText(QString::fromUtf8(text))),
                  QString::fromUtf8(text));
}

}  // namespace
