// The application's pictures reach the controls that every window places.

#include "shell/AppFixture.h"

#include "controls/DimpleRw.h"
#include "state/BundlePictures.h"

namespace {

// The step indicators of every window draw the bundle's pictures once the application runs.
class StepIndicatorTest : public AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        BundlePictures::SetFolderSource(
            [] { return std::optional(fw::FolderItem::FromNativePath(QStringLiteral(KORVEL_RESOURCES))); });
    }
    void TearDown() override {
        BundlePictures::SetFolderSource({});
        AppFixture::TearDown();
    }
};

TEST_F(StepIndicatorTest, DrawsTheApplicationsPictures) {
    const controls::DimplePictures pictures = BundleDimplePictures();
    ASSERT_FALSE(pictures.white.isNull() || pictures.black.isNull() || pictures.mask.isNull());
    controls::DimpleRw dimple;
    dimple.resize(16, 16);
    dimple.setBackgroundColor(Qt::red);
    const QImage shown = dimple.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected = controls::PaintDimple({16, 16}, pictures, false, true, Qt::red);
    const QImage plain = controls::PaintDimple({16, 16}, {}, false, true, Qt::red);
    ASSERT_NE(expected.pixel(8, 8), plain.pixel(8, 8));
    EXPECT_EQ(QColor(shown.pixel(8, 8)).rgb(), QColor(expected.pixel(8, 8)).rgb());
}

}  // namespace
