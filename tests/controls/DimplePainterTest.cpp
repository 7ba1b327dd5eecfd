/*
 * Checks how the round indicator is coloured and painted, first pixel by pixel and then as a whole
 * image. TintedPixel combines one face pixel with a tint, and PaintDimple applies that look to
 * pictures held in a DimplePictures, or to a plain disc when there are none. Pictures come from a
 * temporary folder through loadMissing, so the tests need no installed files. Colours are compared
 * in HSV with small tolerances, because 8-bit channels round.
 */
#include "controls/DimplePainter.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace controls;

TEST(DimplePainter, TintKeepsThePixelsBrightnessAndTakesTheTintsHueAndSaturation) {
    const QColor red = QColor::fromRgb(255, 0, 0);
    const QColor grey = QColor::fromHsvF(0, 0, 0.6f);
    const QColor tinted = TintedPixel(grey, red, true);
    EXPECT_NEAR(tinted.hsvHueF(), 0, 1e-3);
    EXPECT_NEAR(tinted.hsvSaturationF(), 1, 1e-3);
    EXPECT_NEAR(tinted.valueF(), 0.6, 2e-3);

    const QColor blue = QColor::fromHsvF(2.0f / 3, 0.5f, 1);
    // The brightness kept is the HSV value, the largest channel: 200 of 255, about 0.78, whatever
    // the other channels are.
    const QColor bluish = TintedPixel(QColor::fromRgb(200, 40, 40), blue, true);  // the face's hue is dropped
    EXPECT_NEAR(bluish.hsvHueF(), 2.0 / 3, 3e-3);
    EXPECT_NEAR(bluish.hsvSaturationF(), 0.5, 3e-3);
    EXPECT_NEAR(bluish.valueF(), 200.0 / 255, 3e-3);
}

TEST(DimplePainter, DisabledIndicatorIsPalerAndLighterUpToFullBrightness) {
    const QColor tint = QColor::fromHsvF(0.3f, 0.8f, 1);
    const QColor dim = TintedPixel(QColor::fromHsvF(0, 0, 0.5f), tint, false);
    // A disabled tint keeps 0.4 of its saturation, so 0.8 becomes 0.32.
    EXPECT_NEAR(dim.hsvSaturationF(), 0.32, 3e-3);
    EXPECT_NEAR(dim.valueF(), 0.6, 3e-3);
    EXPECT_NEAR(TintedPixel(QColor::fromHsvF(0, 0, 0.9f), tint, false).valueF(), 1, 1e-3);
}

TEST(DimplePainter, BlackTintGivesGrey) {
    // Black has no saturation and no hue, so the result must have equal channels and not slip into
    // some default hue.
    const QColor tinted = TintedPixel(QColor::fromHsvF(0, 0, 0.7f), Qt::black, true);
    EXPECT_EQ(tinted.red(), tinted.green());
    EXPECT_EQ(tinted.green(), tinted.blue());
    EXPECT_NEAR(tinted.valueF(), 0.7, 3e-3);
}

TEST(DimplePainter, MissingPicturesGiveAPlainTintedDisc) {
    const QImage image = PaintDimple({16, 16}, DimplePictures{}, false, true, Qt::red);
    ASSERT_EQ(image.size(), QSize(16, 16));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "outside the disc";
    const QColor centre = image.pixelColor(8, 8);
    EXPECT_EQ(centre.alpha(), 255);
    EXPECT_EQ(centre.rgb(), QColor(Qt::red).rgb());
    // The third argument selects the pressed face, the only difference between the two calls.
    const QColor pressed = PaintDimple({16, 16}, DimplePictures{}, true, true, Qt::red).pixelColor(8, 8);
    EXPECT_LT(pressed.valueF(), centre.valueF()) << "the pressed face is darker";
}

TEST(DimplePainter, PicturesAreReadFromTheFolderStretchedAndMasked) {
    QTemporaryDir folder;
    QImage white(4, 4, QImage::Format_RGB32);
    white.fill(QColor::fromHsvF(0, 0, 0.8f));
    QImage black(4, 4, QImage::Format_RGB32);
    black.fill(QColor::fromHsvF(0, 0, 0.2f));
    QImage mask(4, 4, QImage::Format_RGB32);
    // Black in the mask shows the face and white hides it, the reverse of a usual alpha mask.
    mask.fill(Qt::black);
    mask.setPixelColor(0, 0, Qt::white);  // hides the top-left corner
    ASSERT_TRUE(white.save(folder.filePath("DimpleRwWhite.png")));
    ASSERT_TRUE(black.save(folder.filePath("DimpleRwBlack.png")));
    ASSERT_TRUE(mask.save(folder.filePath("DimpleRwMask.png")));

    DimplePictures pictures;
    pictures.loadMissing(folder.path());
    const QColor green = QColor::fromHsvF(1.0f / 3, 1, 1);
    const QImage released = PaintDimple({8, 8}, pictures, false, true, green);
    EXPECT_EQ(qAlpha(released.pixel(0, 0)), 0);
    // The far corner is checked because stretching 4x4 to 8x8 keeps it well away from the hidden
    // one.
    EXPECT_EQ(qAlpha(released.pixel(7, 7)), 255);
    EXPECT_NEAR(released.pixelColor(7, 7).valueF(), 0.8, 5e-3);
    EXPECT_NEAR(released.pixelColor(7, 7).hsvHueF(), 1.0 / 3, 5e-3);
    EXPECT_NEAR(PaintDimple({8, 8}, pictures, true, true, green).pixelColor(7, 7).valueF(), 0.2, 5e-3);
}

TEST(DimplePainter, APictureThatAppearsLaterIsReadOnTheNextCall) {
    QTemporaryDir folder;
    DimplePictures pictures;
    // An empty folder leaves the picture null without failing, and null is what marks it to be
    // tried again.
    pictures.loadMissing(folder.path());
    EXPECT_TRUE(pictures.white.isNull());
    QImage white(2, 2, QImage::Format_RGB32);
    white.fill(Qt::gray);
    ASSERT_TRUE(white.save(folder.filePath("DimpleRwWhite.png")));
    pictures.loadMissing(folder.path());
    EXPECT_FALSE(pictures.white.isNull());
}
