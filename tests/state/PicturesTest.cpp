// The bundle's pictures and the crop masks.

#include <QFile>

#include "state/BundlePictures.h"
#include "state/CropMasks.h"
#include "state/StateFixture.h"

namespace {

// Each test sets the folder the pictures load from. The source is a lambda that reads the member
// when asked, so a test can change the folder half way. TearDown has to remove the lambda because
// it points into a fixture about to be destroyed.
class PicturesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        BundlePictures::SetFolderSource([this] { return folder; });
    }
    void TearDown() override { BundlePictures::SetFolderSource({}); }

    QTemporaryDir dir;
    // An empty optional stands for a program without a resources folder.
    std::optional<fw::FolderItem> folder = fw::FolderItem::FromNativePath(QStringLiteral(KORVEL_RESOURCES));
};

TEST_F(PicturesTest, EveryPictureOfTheResourcesFolderLoadsOnceAndIsShared) {
    for (PicturePtr (*accessor)() : {unlock, lock, korvelLogo, korvelLogoMask, helppic, helppicmask,
                                     DimpleRwWhite, DimpleRwBlack, DimpleRwMask}) {
        const PicturePtr first = accessor();
        ASSERT_TRUE(first);
        // Compares addresses, not pixels: the second call must hand out the very same picture.
        EXPECT_EQ(accessor().get(), first.get());
        EXPECT_GT(first->Width(), 0);
    }
}

TEST_F(PicturesTest, LogoAndHelpPictureCarryTheirMasks) {
    ASSERT_TRUE(korvelLogo());
    ASSERT_TRUE(korvelLogo()->HasMask());
    // The mask's corner is white (transparent) and its centre black, like the mask file.
    const fw::Picture& mask = *korvelLogo()->Mask(false);
    EXPECT_EQ(mask.Pixel(0, 0), korvelLogoMask()->Pixel(0, 0));
    EXPECT_EQ(mask.Pixel(mask.Width() / 2, mask.Height() / 2), fw::Color::RGB(0, 0, 0));
    EXPECT_TRUE(helppic()->HasMask());
    EXPECT_FALSE(unlock()->HasMask());
}

// A failed load must not be remembered. Both calls on the empty folder fail, and once the files
// are copied in the same call succeeds without the source being set again.
TEST_F(PicturesTest, MissingPictureIsTriedAgainUntilItsFileIsThere) {
    folder = fw::FolderItem::FromNativePath(dir.path());
    EXPECT_FALSE(helppic());
    EXPECT_FALSE(helppic());
    for (const char* name : {"helppic.png", "helppicmask.png"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(KORVEL_RESOURCES "/") + name, dir.filePath(name)));
    ASSERT_TRUE(helppic());
    EXPECT_TRUE(helppic()->HasMask());
    folder.reset();  // no resources folder at all
    BundlePictures::SetFolderSource([this] { return folder; });
    EXPECT_FALSE(lock());
}

// The last four arguments are left, top, right and bottom, with right and bottom exclusive. Here
// columns 2 to 4 and rows 1 to 3 are black, 3 by 3, hence the 9 counted below.
TEST(CropMaskTest, BlackExactlyInsideTheRectangle) {
    const auto mask = Globals::CreateTrackMask(8, 6, 2, 1, 5, 4);
    ASSERT_EQ(mask->Width(), 8);
    ASSERT_EQ(mask->Height(), 6);
    int black = 0;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool inside = x >= 2 && x < 5 && y >= 1 && y < 4;
            EXPECT_EQ(mask->Pixel(x, y), inside ? fw::Color::RGB(0, 0, 0) : fw::Color::RGB(255, 255, 255));
            black += inside;
        }
    EXPECT_EQ(black, 9);
    const mov::Bitmap bits = Globals::MaskBitmap(*Globals::CreateTrackMask(4, 3, 0, 0, 4, 3));
    EXPECT_EQ(std::ranges::count(bits.bits, 1), 12);  // nothing hidden
}

TEST(CropMaskTest, DarkPixelsAreTheVisibleOnes) {
    EXPECT_TRUE(Globals::IsDark(126, 126, 126));
    // One channel at 127 is enough to make a pixel light, even with the other two at 0.
    EXPECT_FALSE(Globals::IsDark(127, 0, 0));
    fw::Picture mask(2, 1);
    mask.SetPixel(0, 0, fw::Color::RGB(126, 126, 126));
    mask.SetPixel(1, 0, fw::Color::RGB(0, 127, 0));
    EXPECT_EQ(Globals::MaskBitmap(mask).bits, (std::vector<uint8_t>{1, 0}));
}

}  // namespace
