// The "Crop Movie" window under the offscreen platform with a fixture movie open, its video
// track given the sizes of the examples.

#include <QFile>
#include <QTest>

#include "controls/BlinkCounter.h"
#include "geometry/Crop.h"
#include "geometry/CropMask.h"
#include "geometry/GeometryFixture.h"
#include "geometry/PreviewMath.h"
#include "platform/av/FrameServices.h"
#include "platform/mov/MovieFile.h"
#include "prefs/KvlPrefsManager.h"
#include "support/DialogKeys.h"

namespace {

// Opens the fixture movie for each test. Picture size and stored amounts have to be set before
// fw::Instance<Crop>() is called, because the window reads both while it opens. When it declines
// to open, the call still returns a window, and IsClosed() tells the difference.
class CropWindowTest : public GeometryFixture {
  protected:
    void SetUp() override {
        GeometryFixture::SetUp();
        open("h264_aac_tc25.mov");
    }
    // The order top, bottom, left, right is also that of the indexes 0 to 3 of CropPos and
    // CropValues.
    static void storeAmounts(int32_t top, int32_t bottom, int32_t left, int32_t right) {
        KvlPrefsManager::SetPref(QStringLiteral("CropValueTop"), top);
        KvlPrefsManager::SetPref(QStringLiteral("CropValueBottom"), bottom);
        KvlPrefsManager::SetPref(QStringLiteral("CropValueLeft"), left);
        KvlPrefsManager::SetPref(QStringLiteral("CropValueRight"), right);
    }
    static int32_t stored(const char* key) {
        return KvlPrefsManager::GetPref(QString::fromLatin1(key)).toInt32();
    }
    // Reads the texts of the fields and not the stored preferences; the two can differ, as after a
    // preset.
    static QStringList amounts(const Crop& window) {
        QStringList texts;
        for (int i = 0; i < 4; ++i)
            texts << window.CropPos(i)->text();
        return texts;
    }
    // Where the tests expect the window to write its preview movie.
    QString previewFile() const {
        return Globals::TempFolder->Child(QStringLiteral("kvlCRtemp.mov")).NativePath();
    }
    BlinkCounter blinks;
};

TEST_F(CropWindowTest, OpensWithTheStoredAmountsAndBothSizes) {
    pictureSize(640, 480);
    storeAmounts(10, 20, 30, 40);
    Crop& window = fw::Instance<Crop>();
    ASSERT_FALSE(window.IsClosed());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Crop Movie"));
    EXPECT_EQ(window.olddimtext()->text(), QStringLiteral("640 x 480   (1:1.33)"));
    // 640 - 30 - 40 = 570 columns and 480 - 10 - 20 = 450 rows remain.
    EXPECT_EQ(window.newdimtext()->text(), QStringLiteral("570 x 450   (1:1.27)"));
    EXPECT_EQ(amounts(window), (QStringList{"10", "20", "30", "40"}));
    EXPECT_EQ(window.focusWidget(), window.CropPos(0));
    // -1 means that no preset is chosen.
    EXPECT_EQ(window.CRPresets()->ListIndex(), -1);
    EXPECT_EQ(window.CropPos(0)->maxLength(), 4);
    // The first preview is up.
    EXPECT_EQ(window.PreviewPanel()->currentIndex(), 1);
    EXPECT_TRUE(QFile::exists(previewFile()));
}

TEST_F(CropWindowTest, StoredAmountsAreBroughtWithinThePicture) {
    pictureSize(320, 240);
    storeAmounts(500, 0, 0, 0);
    Crop& window = fw::Instance<Crop>();
    EXPECT_EQ(window.CropPos(0)->text(), QStringLiteral("239"));
    // The limited amount, 240 - 0 - 1, is written back on opening, without any edit by the user.
    EXPECT_EQ(stored("CropValueTop"), 239);
}

TEST_F(CropWindowTest, TypedAmountsKeepAPixelAndAreStored) {
    pictureSize(320, 240);
    storeAmounts(0, 20, 0, 0);
    Crop& window = fw::Instance<Crop>();
    commit(window.CropPos(0), QStringLiteral("300"));
    // The 20 rows cut at the bottom count too: 240 - 20 - 1 = 219.
    EXPECT_EQ(window.CropPos(0)->text(), QStringLiteral("219"));
    EXPECT_EQ(stored("CropValueTop"), 219);
    commit(window.CropPos(2), QStringLiteral("-5"));
    EXPECT_EQ(window.CropPos(2)->text(), QStringLiteral("0"));
    // The comma is read as a decimal separator, and 12.7 is rounded to 13.
    commit(window.CropPos(2), QStringLiteral("12,7"));
    EXPECT_EQ(window.CropValues()[2], 13);
    // Letters are refused with one blink, and the field goes back to its earlier 0.
    commit(window.CropPos(3), QStringLiteral("abc"));
    EXPECT_EQ(blinks.count, 1);
    EXPECT_EQ(window.CropPos(3)->text(), QStringLiteral("0"));
}

TEST_F(CropWindowTest, ArrowsStepTheAmount) {
    storeAmounts(0, 0, 0, 0);
    Crop& window = fw::Instance<Crop>();
    // The height of the click picks the direction: near the top of the control steps up, further
    // down steps down.
    QTest::mouseClick(window.CropPosArrow(1), Qt::LeftButton, Qt::NoModifier, {6, 2});
    EXPECT_EQ(window.CropPos(1)->text(), QStringLiteral("1"));
    QTest::mouseClick(window.CropPosArrow(1), Qt::LeftButton, Qt::NoModifier, {6, 20});
    QTest::mouseClick(window.CropPosArrow(1), Qt::LeftButton, Qt::NoModifier, {6, 20});
    EXPECT_EQ(window.CropPos(1)->text(), QStringLiteral("0"));  // -1 becomes 0
    EXPECT_EQ(stored("CropValueBottom"), 0);
}

TEST_F(CropWindowTest, APresetWritesTheAmountsButNotThePreferences) {
    pictureSize(640, 480);
    storeAmounts(10, 20, 30, 40);
    Crop& window = fw::Instance<Crop>();
    window.CRPresets()->SetListIndex(2);  // 1.66
    // The preset replaces all four amounts, so the stored 30 and 40 at the sides become 0. 96 of
    // the 480 rows are cut, which leaves 384, and 640 / 384 is shown as 1.67.
    EXPECT_EQ(amounts(window), (QStringList{"48", "48", "0", "0"}));
    EXPECT_EQ(window.newdimtext()->text(), QStringLiteral("640 x 384   (1:1.67)"));
    // The list drops its selection once the preset has been applied.
    EXPECT_EQ(window.CRPresets()->ListIndex(), -1);
    // Only the fields changed; the preference still holds the 10 stored before opening.
    EXPECT_EQ(stored("CropValueTop"), 10);
    window.CRPresets()->SetListIndex(6);  // the top line on a picture not as wide as 2.35
    // Worked out from the whole picture and not from what the previous preset left: 48 + 160 = 208
    // rows are cut from 480.
    EXPECT_EQ(amounts(window), (QStringList{"48", "160", "0", "0"}));
}

TEST_F(CropWindowTest, ThePreviewPaintsTheCutOffArea) {
    storeAmounts(10, 20, 30, 40);
    Crop& window = fw::Instance<Crop>();
    // The frame the window holds is the whole picture, with nothing cut from it.
    ASSERT_EQ(window.Snip().size(), QSize(160, 120));
    mov::Movie preview;
    ASSERT_TRUE(mov::openMovieFile(previewFile().toStdString(), preview));
    av::FrameServices frames(preview);
    const auto picture = frames.pictureAt(0);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->size(), QSize(160, 120));
    // The kept box covers columns 30 to 119 and rows 10 to 99. Apart from the corner, each point
    // lies one pixel outside one of its sides, so a box that is off by one fails. The mask leaves
    // the alpha byte out of the comparison.
    for (QPoint cut : {QPoint(0, 0), QPoint(29, 60), QPoint(120, 60), QPoint(60, 9), QPoint(60, 100)})
        EXPECT_EQ(picture->pixel(cut) & 0xFFFFFF, geometry::CutOffColour & 0xFFFFFF)
            << cut.x() << "," << cut.y();
    // Inside the kept box the preview shows the frame unchanged.
    EXPECT_EQ(picture->pixel(60, 50), window.Snip().pixel(60, 50));
    // The preview carries a single track, although the open movie has a sound track as well.
    EXPECT_EQ(window.PreviewPlayer()->Movie()->tracks.size(), 1u);
}

TEST_F(CropWindowTest, ThePlayerFitsThePictureInThePanel) {
    pictureSize(640, 360);
    Crop& window = fw::Instance<Crop>();
    // Both positions are mapped to the window and subtracted, which gives the player's place
    // within the central widget however deeply it is nested.
    const QRect place(window.PreviewPlayer()->mapTo(&window, QPoint(0, 0)) -
                          window.centralWidget()->mapTo(&window, QPoint(0, 0)),
                      window.PreviewPlayer()->size());
    EXPECT_EQ(place, QRect(328, 183, 320, 196));
}

TEST_F(CropWindowTest, TheSliderTakesAFrameAtItsPosition) {
    Crop& window = fw::Instance<Crop>();
    EXPECT_EQ(window.PreviewPositionSlider()->value(), 0);
    // A QImage copy keeps its own pixels, so this stays the first frame when the window takes
    // another.
    const QImage first = window.Snip();
    window.PreviewPositionSlider()->setValue(50);  // 2 s: frame 50
    EXPECT_NE(window.Snip(), first);
    EXPECT_EQ(window.PreviewPanel()->currentIndex(), 1);
}

TEST_F(CropWindowTest, CropMasksTheMovieAndCloses) {
    storeAmounts(10, 20, 30, 40);
    Crop& window = fw::Instance<Crop>();
    window.CRButton(1)->click();
    EXPECT_TRUE(window.IsClosed());
    const auto mask = clipOf(1);
    ASSERT_TRUE(mask);
    // On the 160 x 120 picture the right edge is 160 - 40 = 120 and the bottom edge 120 - 20 =
    // 100.
    EXPECT_EQ(mov::visibleBox(*mask), (geometry::Box{30, 10, 120, 100}));
    EXPECT_TRUE(Globals::Changes_Made());
}

TEST_F(CropWindowTest, CancelAndEscapeLeaveTheMovieAsItWas) {
    Crop& window = fw::Instance<Crop>();
    // Escape closes the window without a mask being set or a change being recorded.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.IsClosed());
    EXPECT_FALSE(clipOf(1));
    EXPECT_FALSE(Globals::Changes_Made());
}

TEST_F(CropWindowTest, AMovieWithATextTrackIsRefused) {
    // Turns the sound track into a text track by its handler type alone. This has to come before
    // the window opens, since the refusal happens during opening.
    track(2).media.handler.subtype = mov::fourcc("text");
    Crop& window = fw::Instance<Crop>();
    EXPECT_TRUE(window.IsClosed());
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("A movie with a Text Track can not be cropped.\n\n"
                                                           "Remove the Text Track and try again.")});
}

TEST_F(CropWindowTest, ACroppedMovieIsUncroppedFirstOnlyWhenTheUserAgrees) {
    // The crop is made directly, without the window, so the question about it is the first message
    // shown.
    ASSERT_TRUE(geometry::CreateCrop(movie(), 160, 120, {10, 20, 30, 40}));
    // Answers are button indexes: 0 is "OK" and 1 is "Cancel".
    messages.answers = {1};  // "Cancel"
    Crop& kept = fw::Instance<Crop>();
    EXPECT_TRUE(kept.IsClosed());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].message, QStringLiteral("This movie has already been cropped."));
    EXPECT_EQ(messages.shown[0].buttons, (QStringList{QStringLiteral("OK"), QStringLiteral("Cancel")}));
    EXPECT_TRUE(clipOf(1));
    // "Cancel" is the default and the cancel key's button: Return, Escape and the close box keep the crop.
    for (const DialogKeys::Answer answer :
         {DialogKeys::Answer::Return, DialogKeys::Answer::Escape, DialogKeys::Answer::CloseBox}) {
        // Here keys answer the real dialog instead of a prepared index. The mask survives each
        // round, so the next one is asked the same question again.
        DialogKeys keys{answer};
        EXPECT_TRUE(fw::Instance<Crop>().IsClosed());
        EXPECT_EQ(keys.shown, QStringList{QStringLiteral("This movie has already been cropped.")});
        EXPECT_EQ(keys.leftOpen, 0);
        EXPECT_TRUE(clipOf(1));
    }

    messages.answers = {0};  // "OK"
    Crop& opened = fw::Instance<Crop>();
    EXPECT_FALSE(opened.IsClosed());
    // The old mask goes as the window opens, before any button in it is pressed.
    EXPECT_FALSE(clipOf(1));
}

}  // namespace
