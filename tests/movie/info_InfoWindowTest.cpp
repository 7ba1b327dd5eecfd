// The information window: where it opens, what it shows and that it only changes when asked.

#include <QCoreApplication>
#include <QHeaderView>

#include "MovieWindowsFixture.h"
#include "state/ClockText.h"
#include "state/CodecString.h"
#include "movie/Info.h"
#include "movie/InfoTexts.h"
#include "platform/mov/TrackTime.h"

namespace {

class InfoWindowTest : public MovieWindowsFixture {
  protected:
    // Reads one row as text, column by column, so that a whole row can be compared at once. The
    // index must be below topLevelItemCount(): topLevelItem() gives null beyond it.
    static QStringList row(QTreeWidget* list, int index) {
        QStringList cells;
        for (int column = 0; column < list->columnCount(); ++column)
            cells << list->topLevelItem(index)->text(column);
        return cells;
    }
};

TEST_F(InfoWindowTest, OpensHiddenAtTheTopLeftAndShowsTheMovie) {
    open("h264_aac_tc25.mov");
    Info& info = fw::Instance<Info>();
    EXPECT_FALSE(info.isVisible());
    EXPECT_EQ(info.windowTitle(), QStringLiteral("Info"));
    // The rectangle is x, y, width and height.
    EXPECT_EQ(info.geometry(), QRect(2, 38, 600, 350));
    EXPECT_EQ(info.Infotitlefield()->text(), QStringLiteral("h264_aac_tc25.mov"));
    EXPECT_EQ(info.Infosizefield()->text(), QStringLiteral("160 x 120"));
    // The expected text is worked out from the open movie, so this checks that the field shows the
    // movie's own duration, not what that duration is.
    EXPECT_EQ(info.Infodurfield()->text(),
              QString::fromStdString(app::secTOhmmss(mov::movieDurationSeconds(*Globals::em))));
    EXPECT_EQ(info.Infofpsfield()->text(), QStringLiteral("25"));
    EXPECT_EQ(info.InfoTSfield()->text(), QString::number(mov::movieTimeScale(*Globals::em)));

    QTreeWidget* list = info.InfoTracksBox();
    EXPECT_EQ(list->headerItem()->text(0), QStringLiteral("ID"));
    EXPECT_EQ(list->headerItem()->text(6), QStringLiteral("Format"));
    ASSERT_EQ(list->topLevelItemCount(), int(mov::trackCount(*Globals::em)));
    // Tracks are numbered from 1 and rows from 0, so track 1 is row 0.
    const mov::Track& video = *mov::trackAt(*Globals::em, 1);
    // The order of the cells is id, kind, time scale, duration in units of that scale, offset,
    // duration as a clock time, and format. The time scale is asked of the movie, not of the
    // track.
    EXPECT_EQ(
        row(list, 0),
        (QStringList{QString::number(mov::trackId(video)), "Video",
                     QString::number(mov::trackTimeScale(*Globals::em)),
                     QString::number(mov::trackTimeDuration(video)), "0",
                     QString::fromStdString(app::secTOhmmss(mov::trackDurationSeconds(*Globals::em, video))),
                     Globals::GetCodecString(*Globals::em, 1)}));
    EXPECT_EQ(row(list, 1)[1], QStringLiteral("Audio"));
    // This track has no word such as Video or Audio for its kind; the cell shows the code tmcd
    // itself.
    EXPECT_EQ(row(list, 2)[1], QStringLiteral("tmcd"));
    // textAlignment() also carries the vertical flags, so the mask is needed to compare the
    // horizontal part alone.
    EXPECT_EQ(list->topLevelItem(0)->textAlignment(5) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(list->topLevelItem(0)->textAlignment(6) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    // A heading click never sorts the rows.
    EXPECT_FALSE(list->isSortingEnabled());
    EXPECT_FALSE(list->header()->sectionsClickable());
}

TEST_F(InfoWindowTest, EveryCellOfTheTrackListShowsWhole) {
    for (const char* fixture : {"h264_aac_tc25.mov", "odd_854x480.mov", "mjpeg_pcm_2997df.mov"}) {
        SCOPED_TRACE(fixture);
        open(fixture);
        // The window is asked for again in each round, because the round before closed it with
        // WinClose().
        Info& info = fw::Instance<Info>();
        info.show();
        QCoreApplication::processEvents();  // the list lays out its columns
        QTreeWidget* list = info.InfoTracksBox();
        // The widths measured below depend on the font, so its size is fixed first.
        EXPECT_EQ(list->font().pixelSize(), 10);
        const QHeaderView* header = list->header();
        for (int column = 0; column < list->columnCount(); ++column) {
            // The part of a column that can be seen is cut off by the right edge of the view. A
            // column 100 wide that starts at 540 in a view 596 wide shows 56 pixels, and its
            // section size alone would hide that.
            const int shown = std::min(header->sectionSize(column),
                                       list->viewport()->width() - header->sectionViewportPosition(column));
            for (int row = 0; row < list->topLevelItemCount(); ++row)
                EXPECT_LE(list->sizeHintForIndex(list->model()->index(row, column)).width(), shown)
                    << "column " << column << ": " << list->topLevelItem(row)->text(column).toStdString();
        }
        // A QLabel clips a line that is too long without a sign of it, so the width of the text is
        // measured against the label.
        for (QLabel* label : {info.Infotitlefield(), info.Infosizefield(), info.Infodurfield()})
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
        info.WinClose();
    }
}

// Rows 1 to 21 must read exactly "Audio"; a numbered text such as "Audio 2" would fail.
TEST_F(InfoWindowTest, ManySoundTracksAreAllAudioWithoutNumbers) {
    open("tracks22.mov");
    QTreeWidget* list = fw::Instance<Info>().InfoTracksBox();
    ASSERT_EQ(list->topLevelItemCount(), 22);
    for (int i = 1; i < 22; ++i)
        EXPECT_EQ(row(list, i)[1], QStringLiteral("Audio"));
}

TEST_F(InfoWindowTest, AMovieWithoutAPictureHasNoVideoSize) {
    open("sound_only.mov");
    EXPECT_EQ(fw::Instance<Info>().Infosizefield()->text(), QStringLiteral("no video"));
}

TEST_F(InfoWindowTest, ShowInfoRefreshesTheOffsetsAndTheTitleWrapsPastSixtyCharacters) {
    open("h264_aac_tc25.mov");
    Info& info = fw::Instance<Info>();
    // Track 2 is row 1 of the list, and its offset is in column 4.
    ASSERT_TRUE(mov::setTrackOffset(*Globals::em, *mov::trackAt(*Globals::em, 2), 300));
    EXPECT_EQ(row(info.InfoTracksBox(), 1)[4], QStringLiteral("0"));  // it never polls
    // The title field takes its text from this global at the next ShowInfo(), so the test can set
    // a length without a file of that name.
    Globals::emMovieName = QString(60, u'x');
    info.ShowInfo();
    EXPECT_EQ(row(info.InfoTracksBox(), 1)[4], QStringLiteral("300"));
    // ShowInfo() fills the list anew. Were the rows added to the old ones, there would be 6.
    EXPECT_EQ(info.InfoTracksBox()->topLevelItemCount(), 3);
    EXPECT_FALSE(info.Infotitlefield()->wordWrap());
    // The 61st character is the first that makes the title wrap; 60 still stay on one line.
    Globals::emMovieName = QString(61, u'x');
    info.ShowInfo();
    EXPECT_TRUE(info.Infotitlefield()->wordWrap());
}

// A float holds 29.97 as about 29.9699993, so the text has to be rounded, yet without zeros at the
// end (25, not 25.000) and without an exponent for 1000.
TEST_F(InfoWindowTest, FrameRatesArePlainNumbers) {
    const std::pair<float, const char*> cases[] = {{25.f, "25"},      {29.97f, "29.97"}, {23.976f, "23.976"},
                                                   {59.94f, "59.94"}, {12.5f, "12.5"},   {1000.f, "1000"}};
    for (const auto& [fps, text] : cases)
        EXPECT_EQ(movie::InfoFrameRateText(fps), QString::fromLatin1(text)) << fps;
}

TEST_F(InfoWindowTest, FileCloseClosesTheWindowWithoutClaimingTheCommand) {
    open("h264_aac_tc25.mov");
    Info& info = fw::Instance<Info>();
    const fw::MenuHandlers::Handler* close = info.Handlers().Find(QStringLiteral("MenuClose"));
    // Find() gives a pointer to the handler, which must not be called when it is null.
    ASSERT_TRUE(close);
    EXPECT_FALSE((*close)());
    // Asked by name, so the check does not touch the window after its close.
    EXPECT_FALSE(Globals::IsWindowOpen(QStringLiteral("Info")));
}

}  // namespace
