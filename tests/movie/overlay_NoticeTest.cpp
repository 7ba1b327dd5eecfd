// The notice overlay on the offscreen platform: its width and lettering for the texts, the
// colour and hold of each notice type, its place and its translucent panel.

#include <QLabel>

#include "MovieWindowsFixture.h"
#include "movie/NoticeStyle.h"
#include "movie/OverlayPanel.h"
#include "movie/TextInsert.h"
#include "platform/fw/Screens.h"

namespace {

class NoticeTest : public MovieWindowsFixture {
  protected:
    // WindowText is the palette role a QLabel draws its letters in.
    static QColor colourOf(QLabel* label) { return label->palette().color(QPalette::WindowText); }
};

TEST_F(NoticeTest, WidthAndLetteringFollowTheLongerLine) {
    // Up to 20 characters the letters are large and bold, and both 0 and 20 characters give a
    // width of 228. From 21 on they are small, and the width is 40 plus 8 for each character of
    // the longer line: 21 give 208, 24 give 232, 60 give 520. So the notice gets narrower from 20
    // to 21. The caption counts as much as the value: 24 over 3 is measured by the 24.
    const struct {
        int captionLength, valueLength, width, textSize;
        bool bold;
    } cases[] = {
        {7, 20, 228, 16, true}, {7, 21, 208, 12, false}, {24, 3, 232, 12, false},
        {0, 0, 228, 16, true},  {60, 1, 520, 12, false},
    };
    const fw::ScreenArea screen = fw::Screen(0);
    for (const auto& c : cases) {
        TextInsert& notice = fw::Instance<TextInsert>();
        notice.write(QString(c.captionLength, u'c'), QString(c.valueLength, u'v'), 3);
        EXPECT_EQ(notice.width(), c.width) << c.valueLength;
        EXPECT_EQ(notice.height(), 64);
        // The panel is an image of its own, so it has to be drawn again whenever the notice
        // changes size.
        EXPECT_EQ(notice.Panel().size(), notice.size());
        for (QLabel* label : {notice.text1(), notice.text2()}) {
            EXPECT_EQ(label->font().pixelSize(), c.textSize);
            EXPECT_EQ(label->font().bold(), c.bold);
            // The labels leave 28 pixels of the width free: 200 of 228.
            EXPECT_EQ(label->width(), c.width - 28);
        }
        // Right-anchored 10 pixels inside the screen's available width, 10 below its top.
        EXPECT_EQ(notice.x() + notice.width(), screen.Left + screen.AvailableWidth - 10);
        EXPECT_EQ(notice.y(), screen.Top + 10);
    }
}

TEST_F(NoticeTest, EachTypeHasItsColourAndHold) {
    // Type 1 holds twice as long as the other three.
    const struct {
        int type;
        QRgb colour;
        int period;
    } cases[] = {{1, 0xFF0000, 5000}, {2, 0xDDCC00, 2500}, {3, 0x00B92A, 2500}, {4, 0x0066FF, 2500}};
    for (const auto& c : cases) {
        TextInsert& notice = fw::Instance<TextInsert>();
        notice.write(QStringLiteral("Offset:"), QStringLiteral("1: 0  2: 40"), c.type);
        EXPECT_EQ(notice.text1()->text(), QStringLiteral("Offset:"));
        EXPECT_EQ(notice.text2()->text(), QStringLiteral("1: 0  2: 40"));
        // rgb() sets the alpha byte to 0xFF, which the mask takes off before the comparison.
        EXPECT_EQ(colourOf(notice.text1()).rgb() & 0xFFFFFF, c.colour) << c.type;
        EXPECT_EQ(colourOf(notice.text2()).rgb() & 0xFFFFFF, c.colour) << c.type;
        EXPECT_EQ(notice.Period, c.period);
        EXPECT_TRUE(notice.Holding());
        EXPECT_EQ(notice.HoldTime(), c.period);
    }
    // The four known types bring up no message, unlike the type 0 of the next test.
    EXPECT_TRUE(messages.shown.empty());
}

// The types 0 and 5 lie just outside the known range of 1 to 4.
TEST_F(NoticeTest, AnUnknownTypeSaysSoAndShowsInAVisibleColourForTheLastHold) {
    TextInsert& notice = fw::Instance<TextInsert>();
    notice.write(QStringLiteral("a"), QStringLiteral("b"), 0);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("Error No.99: Change Programmer. - textinsert,write")});
    EXPECT_EQ(colourOf(notice.text1()).rgb() & 0xFFFFFF, movie::kNoticeDefaultColour);
    EXPECT_EQ(notice.HoldTime(), 1000);  // no notice before: the shortest hold
    // A known type first, so that there is a last hold of 5000 for the unknown type 5 to take
    // over.
    notice.write(QStringLiteral("a"), QStringLiteral("b"), 1);
    notice.write(QStringLiteral("a"), QStringLiteral("b"), 5);
    EXPECT_EQ(notice.HoldTime(), 5000);
    EXPECT_EQ(colourOf(notice.text2()).rgb() & 0xFFFFFF, movie::kNoticeDefaultColour);
}

TEST_F(NoticeTest, ThePanelGrowsMoreOpaqueWithThePreference) {
    // The alpha is the percentage of 255 without its fraction: 66 percent is 168.3, which gives
    // 168.
    const std::pair<int, int> cases[] = {{0, 0}, {66, 168}, {100, 255}};
    for (const auto& [percent, alpha] : cases) {
        // The preference is set before the write, and the same notice must pick up the new value
        // each time.
        KvlPrefsManager::SetPref(QStringLiteral("FullScreenOffsetDurationDisplaysOpaqueness"),
                                 int32_t(percent));
        TextInsert& notice = fw::Instance<TextInsert>();
        notice.write(QStringLiteral("Duration:"), QStringLiteral("1"), 4);
        const QImage& panel = notice.Panel();
        EXPECT_EQ(qAlpha(panel.pixel(panel.width() / 2, panel.height() / 2)), alpha) << percent;
        EXPECT_EQ(qAlpha(panel.pixel(0, 0)), 0) << "the corners are round";
        EXPECT_EQ(qAlpha(panel.pixel(panel.width() - 1, panel.height() - 1)), 0);
        // The middle of the top edge is as opaque as the centre: the panel fills its image up to
        // the edge except at the corners.
        EXPECT_EQ(qAlpha(panel.pixel(panel.width() / 2, 0)), alpha) << percent;
    }
}

TEST_F(NoticeTest, TheFadeClosesTheOverlayAndANoticeDuringTheFadeKeepsItUp) {
    TextInsert& notice = fw::Instance<TextInsert>();
    notice.write(QStringLiteral("Selected Track:"), QStringLiteral("Video 1"), 2);
    // The fade must still be running at the next write, hence its length; the one with 0.0 further
    // down ends at once.
    notice.Fader().FadeOut(10.0, true);  // as at the end of the hold
    ASSERT_TRUE(notice.Fader().isFading());
    notice.write(QStringLiteral("Selected Track:"), QStringLiteral("Audio 1"), 2);
    EXPECT_FALSE(notice.Fader().isFading());
    EXPECT_TRUE(notice.isVisible());
    EXPECT_TRUE(notice.Holding());

    // The overlay is looked at after its window has closed, and a QPointer turns null if the
    // object is deleted, where a plain reference would dangle.
    QPointer<TextInsert> guarded(&notice);
    notice.Fader().FadeOut(0.0, true);
    EXPECT_FALSE(Globals::IsWindowOpen(QStringLiteral("textinsert")));
    EXPECT_FALSE(guarded->Holding());  // no hold acts on the closed window
    // The next notice opens a new overlay.
    fw::Instance<TextInsert>().write(QStringLiteral("Offset:"), QStringLiteral("0"), 3);
    EXPECT_NE(&fw::Instance<TextInsert>(), guarded.data());
}

}  // namespace
