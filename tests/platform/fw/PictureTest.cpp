/*
 * Checks pictures, their masks, drawing, loading and colour conversion by reading single pixels
 * back. A picture owns its mask and hands out a Graphics for drawing on itself; Composited
 * combines picture and mask into an image with alpha. Reading or writing outside the picture has
 * no bad effect, and a file that can't be loaded gives null.
 */
#include "platform/fw/Picture.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "support/QtEnvironment.h"

namespace {

TEST(Picture, NewPictureIsWhiteWithPixelAccess) {
    fw::Picture picture(4, 3, 32);
    EXPECT_EQ(picture.Width(), 4);
    EXPECT_EQ(picture.Height(), 3);
    // With 4 by 3 pixels counted from 0, (3, 2) is the last one.
    EXPECT_EQ(picture.Pixel(3, 2), fw::Color::RGB(255, 255, 255));
    picture.SetPixel(1, 1, fw::Color::RGB(10, 20, 30));
    EXPECT_EQ(picture.Pixel(1, 1), fw::Color::RGB(10, 20, 30));
    EXPECT_EQ(picture.Pixel(9, 9), fw::Color());  // outside: black, no crash
    picture.SetPixel(-1, 0, fw::Color());
}

TEST(Picture, MaskBlackIsOpaqueWhiteTransparent) {
    fw::Picture picture(3, 1);
    EXPECT_FALSE(picture.HasMask());
    // With false the mask is merely looked up. The call without an argument creates it, and a
    // second such call gives the same object.
    EXPECT_EQ(picture.Mask(false), nullptr);
    fw::Picture* mask = picture.Mask();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(picture.Mask(), mask);
    // Pixel 0 is left alone and comes out opaque, so a new mask starts black, unlike a new
    // picture, which starts white.
    mask->SetPixel(1, 0, fw::Color::RGB(255, 255, 255));
    mask->SetPixel(2, 0, fw::Color::RGB(128, 128, 128));
    const QImage drawn = picture.Composited();
    EXPECT_EQ(qAlpha(drawn.pixel(0, 0)), 255);
    EXPECT_EQ(qAlpha(drawn.pixel(1, 0)), 0);
    // Alpha is 255 minus the grey of the mask: 255 - 128 = 127, with 1 allowed for rounding.
    EXPECT_NEAR(qAlpha(drawn.pixel(2, 0)), 127, 1);

    // Drawn onto a black picture, the masked pixel leaves black behind.
    fw::Picture target(3, 1);
    // The target must be black first: on its initial white a transparent pixel would look the same
    // as a drawn white one.
    target.Graphics().ForeColor = fw::Color::RGB(0, 0, 0);
    target.Graphics().FillRect(0, 0, 3, 1);
    target.Graphics().DrawPicture(picture, 0, 0);
    EXPECT_EQ(target.Pixel(0, 0), fw::Color::RGB(255, 255, 255));
    EXPECT_EQ(target.Pixel(1, 0), fw::Color::RGB(0, 0, 0));
}

TEST(Picture, DrawsTextInAForeignFontName) {
    fw::Picture picture(200, 40, 1);
    fw::Graphics& g = picture.Graphics();
    g.ForeColor = fw::Color::RGB(0, 0, 0);
    g.TextFont = "Monaco";
    g.TextSize = 16;
    g.Bold = true;
    g.DrawString("ABCDEF", 0, 30);
    EXPECT_GT(g.StringWidth("ABCDEF"), 0);
    // The shape of the letters depends on the fonts installed, so one pixel that is not white is
    // enough.
    bool inked = false;
    for (int x = 0; x < 200 && !inked; ++x)
        for (int y = 0; y < 40 && !inked; ++y)
            inked = picture.Pixel(x, y) != fw::Color::RGB(255, 255, 255);
    EXPECT_TRUE(inked);
}

TEST(Picture, OpenGivesNullForAMissingOrBrokenFile) {
    QTemporaryDir dir;
    const fw::FolderItem folder = fw::FolderItem::FromNativePath(dir.path());
    EXPECT_EQ(fw::Picture::Open(folder.Child("missing.png")), nullptr);
    QFile broken(folder.Child("broken.png").NativePath());
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    // Closing writes out the buffered bytes, so that Open meets a file with wrong content and not
    // an empty one.
    broken.close();
    EXPECT_EQ(fw::Picture::Open(folder.Child("broken.png")), nullptr);

    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(QColor(1, 2, 3));
    ASSERT_TRUE(image.save(folder.Child("ok.png").NativePath()));
    const auto picture = fw::Picture::Open(folder.Child("ok.png"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Pixel(1, 1), fw::Color::RGB(1, 2, 3));
}

TEST(Color, HsvAndRgbAgree) {
    // Hue is a fraction of the full circle: 1/3 is green, 2/3 is blue, and 1.0 comes round to red
    // again. In the last case half of 255 is 127.5, which is rounded up to 128.
    const struct {
        double h, s, v;
        fw::Color rgb;
    } cases[] = {
        {0.0, 1.0, 1.0, fw::Color::RGB(255, 0, 0)},     {1.0 / 3, 1.0, 1.0, fw::Color::RGB(0, 255, 0)},
        {2.0 / 3, 1.0, 1.0, fw::Color::RGB(0, 0, 255)}, {0.0, 0.0, 1.0, fw::Color::RGB(255, 255, 255)},
        {1.0, 1.0, 1.0, fw::Color::RGB(255, 0, 0)},     {0.5, 1.0, 0.5, fw::Color::RGB(0, 128, 128)},
    };
    for (const auto& c : cases) {
        const fw::Color color = fw::Color::HSV(c.h, c.s, c.v);
        EXPECT_EQ(color, c.rgb) << c.h << " " << c.s << " " << c.v;
        // The tolerance covers that rounding: 128 / 255 is about 0.502, not 0.5.
        EXPECT_NEAR(color.Value(), c.v, 0.01);
    }
    // Components are limited to 0 to 255, so 300 becomes 255 and -5 becomes 0.
    EXPECT_EQ(fw::Color::RGB(300, -5, 12), fw::Color::RGB(255, 0, 12));
}

}  // namespace
