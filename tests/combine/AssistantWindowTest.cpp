// The combining assistant under the offscreen platform: its pages, refusals, rows and sizes,
// and the whole way from the count to the saved movie.

#include <QTest>

#include "JoinJudge.h"
#include "CombineFixture.h"

namespace {

// The colours of the step marks: red for a step still to come, yellow for the current one, green
// for one that is done.
const QColor kRed(0xCC, 0x28, 0x28), kYellow(0xE5, 0xDD, 0x00), kGreen(0x00, 0xD8, 0x06);

// Drives the assistant through its own buttons and fields. File dialogs are answered from
// openAnswers and saveAnswer, and messages are collected in messages.shown, so a test has to set
// its answers before the click that asks for them.
class AssistantTest : public CombineFixture {
  protected:
    CombineMovies& open() {
        CombineMovies& window = fw::Instance<CombineMovies>();
        window.Show();
        return window;
    }
    void next(CombineMovies& window) { window.stepnext()->click(); }
    // Steps 1 and 2 with the given files for the rows.
    void chooseMovies(CombineMovies& window, const std::vector<const char*>& files) {
        window.s1HowMany()->setText(QString::number(files.size()));
        next(window);
        ASSERT_EQ(window.steppanel()->currentIndex(), 1);
        // Each click on a row's button uses up one queued answer, so the answer is pushed just
        // before it. Rows count from 1, the vector from 0.
        for (size_t i = 0; i < files.size(); ++i) {
            openAnswers.push_back(source(files[i]));
            window.s2choose(int(i) + 1)->click();
        }
    }
    // Sets the IN and OUT points of a row in its window, with the player moved to each.
    void setPoints(CombineMovies& window, int row, double in, double out, bool ok = true) {
        // The handler is registered before the click on s3set that opens the preview. It captures
        // by copy, so it does not depend on this helper's locals staying alive.
        WhenPreviewShows([=](CombineMoviesPreview& preview) {
            preview.Player().setPosition(in);
            preview.GUI_SetIN()->click();
            preview.Player().setPosition(out);
            preview.GUI_SetOUT()->click();
            // Button 1 accepts the points and button 0 cancels.
            preview.Button(ok ? 1 : 0)->click();
        });
        window.s3set(row)->click();
    }
};

// Checks the state before any input: step 1 is current, the other four are still to come, and the
// window has its smallest tested size.
TEST_F(AssistantTest, OpensOnStep1) {
    CombineMovies& window = open();
    EXPECT_EQ(window.size(), QSize(600, 325));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Assistant: Combine Movies"));
    EXPECT_EQ(window.StepDimple(1)->BackgroundColor(), kYellow);
    EXPECT_TRUE(window.StepTexts(1)->font().bold());
    for (int step = 2; step <= 5; ++step) {
        EXPECT_EQ(window.StepDimple(step)->BackgroundColor(), kRed) << step;
        EXPECT_FALSE(window.StepTexts(step)->font().bold()) << step;
    }
    EXPECT_EQ(window.s1HowMany()->text(), QStringLiteral("2"));
    // The preset count is selected, so typing replaces it.
    EXPECT_EQ(window.s1HowMany()->selectedText(), QStringLiteral("2"));
    EXPECT_EQ(window.steppanel()->currentIndex(), 0);
    EXPECT_EQ(window.stepnext()->text(), QStringLiteral("Next Step"));
}

TEST_F(AssistantTest, Step1RefusesWhatIsNoCountOf2To10) {
    CombineMovies& window = open();
    // Covers zero, a negative number, text, an empty field, and the values just outside the range
    // on both sides, 1 and 11.
    for (const char* typed : {"0", "-3", "abc", "", "1", "11"}) {
        // Cleared on each pass so that the count of 1 below belongs to this entry alone.
        messages.shown.clear();
        window.s1HowMany()->setText(QLatin1String(typed));
        next(window);
        EXPECT_EQ(messages.shown.size(), 1u) << typed;
        EXPECT_EQ(window.steppanel()->currentIndex(), 0) << typed;
        // A refused entry stays in the field for the user to correct.
        EXPECT_EQ(window.s1HowMany()->text(), QLatin1String(typed));
    }
    window.s1HowMany()->setText(QStringLiteral("3"));
    next(window);
    EXPECT_EQ(window.steppanel()->currentIndex(), 1);
    EXPECT_EQ(window.StepDimple(1)->BackgroundColor(), kGreen);
    EXPECT_FALSE(window.StepTexts(1)->font().bold());
    EXPECT_EQ(window.StepDimple(2)->BackgroundColor(), kYellow);
    // Three rows still fit the original height; the next test has ten, which do not.
    EXPECT_EQ(window.height(), 325);
    EXPECT_EQ(window.RowCount(), 3);
}

TEST_F(AssistantTest, TenMoviesGrowTheWindowForTheirRowsUntilStep4) {
    CombineMovies& window = open();
    window.s1HowMany()->setText(QStringLiteral("10"));
    next(window);
    // Rows are 30 pixels apart and three fit at 325, so ten need 7 * 30 = 210 more: 325 + 210 =
    // 535. The button and the group box below move or grow by the same 210.
    EXPECT_EQ(window.size(), QSize(600, 535));
    EXPECT_EQ(window.RowCount(), 10);
    for (int row = 1; row <= 10; ++row) {
        // Positions are mapped to the window because the row buttons sit inside nested widgets.
        // Row 10 is expected at 176 + 270 = 446.
        EXPECT_EQ(window.s2choose(row)->mapTo(&window, QPoint()).y(), 176 + 30 * (row - 1)) << row;
        EXPECT_TRUE(window.s2choose(row)->isVisible());
    }
    // Index 0 is not one of the rows and must stay hidden.
    EXPECT_FALSE(window.s2choose(0)->isVisible());
    EXPECT_EQ(window.stepnext()->y(), 293 + 210);
    EXPECT_EQ(window.GroupBox1()->height(), 129 + 210);
}

// Walks through the refusals of step 2 in one window, so each part builds on the rows left by the
// part before it.
TEST_F(AssistantTest, Step2RefusesMoviesThatCannotBeCombined) {
    CombineMovies& window = open();
    // The count is left at its preset 2, which gives two rows.
    next(window);
    ASSERT_EQ(window.steppanel()->currentIndex(), 1);

    // A row's prompt names its number.
    openAnswers.push_back(std::nullopt);
    // The empty answer stands for a cancelled file dialog, which must not cause a message.
    window.s2choose(2)->click();
    ASSERT_EQ(openRequests.size(), 1u);
    EXPECT_EQ(openRequests[0].title, QStringLiteral("Select a File"));
    EXPECT_EQ(openRequests[0].prompt, QStringLiteral("Select the 2nd movie to combine."));
    EXPECT_TRUE(messages.shown.empty());

    openAnswers.push_back(source("join_a.mov"));
    window.s2choose(1)->click();
    EXPECT_EQ(window.s2name(1)->text(), QStringLiteral("join_a.mov"));
    // A refused choice leaves the row as it was.
    openAnswers.push_back(source("two_video.mov"));
    // A movie with two video tracks is refused as soon as it is chosen, and row 1 keeps its
    // earlier file.
    window.s2choose(1)->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].message.startsWith(QStringLiteral("The selected movie has more than 1 video track.")));
    EXPECT_EQ(window.s2name(1)->text(), QStringLiteral("join_a.mov"));

    messages.shown.clear();
    // Row 2 is still empty here, since its only dialog was cancelled.
    next(window);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].message.startsWith(QStringLiteral("Missing Information !")));

    openAnswers.push_back(source("h264_aac_tc25.mov"));
    window.s2choose(2)->click();
    messages.shown.clear();
    // Whether the movies match each other is judged when the step is left; the message names the
    // movie that differs, and the page stays.
    next(window);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].message.startsWith(
        QStringLiteral("The Movies you want to combine are not of the same type !")));
    EXPECT_TRUE(messages.shown[0].message.contains(QStringLiteral("Characteristics for Movie 2:\r")));
    EXPECT_EQ(window.steppanel()->currentIndex(), 1);

    // No file of this name is expected in the folder, so opening it has to fail.
    openAnswers.push_back(dir.filePath(QStringLiteral("sources/none.mov")));
    messages.shown.clear();
    window.s2choose(2)->click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Couldn't open the selected file.")});
}

// Goes through all five steps with three movies, and at the end compares the frames in the saved
// file with the points that were set.
TEST_F(AssistantTest, FromTheCountToTheSavedMovie) {
    CombineMovies& window = open();
    chooseMovies(window, {"join_a.mov", "join_b.mov", "join_c.mov"});
    next(window);
    ASSERT_EQ(window.steppanel()->currentIndex(), 2);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(window.s3name(2)->text(), QStringLiteral("join_b.mov"));
    // Before any point is set, a row covers its whole movie, here 4 seconds.
    EXPECT_EQ(window.s3points(1)->text(), QStringLiteral("IN: 0:00:00.00   OUT: 0:00:04.00"));

    setPoints(window, 1, 0.52, 2.36);
    setPoints(window, 2, 1.20, 3.00);
    setPoints(window, 3, 0.12, 1.72);
    EXPECT_EQ(window.s3points(1)->text(), QStringLiteral("IN: 0:00:00.52   OUT: 0:00:02.36"));
    // Cancel keeps the points the row had.
    setPoints(window, 3, 0, 0.5, false);
    EXPECT_EQ(window.MovieIN(3), 0.12);
    EXPECT_EQ(window.MovieOUT(3), 1.72);
    next(window);
    ASSERT_EQ(window.steppanel()->currentIndex(), 3);
    EXPECT_EQ(window.stepnext()->text(), QStringLiteral("Finish"));

    // No destination yet; the kind is read all the same.
    window.s4saveas(1)->setChecked(true);
    // Finish without a destination stays on step 4 with a message, but the chosen kind has already
    // been stored as 1.
    next(window);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral(
                                    "Please choose a location for your new Combined Movie !\n\nThe Movie will be "
                                    "created on your hard disc and can be opened later.")});
    EXPECT_EQ(window.TypeOfNewMovie(), 1);

    // A source as the destination is refused at once and stays untouched.
    const QByteArray sourceBytes = readFile(source("join_b.mov"));
    saveAnswer = source("join_b.mov");
    messages.shown.clear();
    window.s4save()->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].message.contains(QStringLiteral("join_b.mov")));
    // The refused choice must leave neither a destination nor a name behind.
    EXPECT_FALSE(window.Destination());
    EXPECT_TRUE(window.s4name()->text().isEmpty());
    ASSERT_EQ(saveDialogs.size(), 1u);
    EXPECT_EQ(saveDialogs[0].PromptText, QStringLiteral("Choose a destination for the Combined Movie"));
    EXPECT_EQ(saveDialogs[0].SuggestedFileName, QStringLiteral("Untitled.mov"));

    saveAnswer = out("Combined.mov");
    window.s4save()->click();
    EXPECT_EQ(window.s4name()->text(), QStringLiteral("Combined.mov"));
    EXPECT_FALSE(QFile::exists(out("Combined.mov")));  // nothing written before step 5
    messages.shown.clear();
    // This click writes the movie and moves on to step 5.
    next(window);
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(u'|').toStdString();
    ASSERT_EQ(window.steppanel()->currentIndex(), 4);
    EXPECT_EQ(window.s5text()->text(), QStringLiteral("Saving the Movie...   Done !"));
    EXPECT_EQ(window.StepDimple(5)->BackgroundColor(), kGreen);
    EXPECT_EQ(window.stepnext()->text(), QStringLiteral("Close"));
    EXPECT_TRUE(window.stepnext()->isEnabled());
    EXPECT_FALSE(window.abort()->isEnabled());

    const std::string result = out("Combined.mov").toStdString();
    // The expected ranges follow from 25 frames a second, with the OUT frame left out. Movie 1
    // runs from 0.52 * 25 = 13 to 2.36 * 25 - 1 = 58. Movie 2 gives 30 to 74 and movie 3 gives 3
    // to 42; their frame numbers start at 100 and 200, hence 130 to 174 and 203 to 242.
    EXPECT_EQ(movtest::decodedNumbers(result), joinjudge::Ranges({{13, 58}, {130, 174}, {203, 242}}));
    EXPECT_EQ(readFile(source("join_b.mov")), sourceBytes);

    next(window);
    EXPECT_FALSE(fw::IsWindowOfClassOpen<CombineMovies>());
    // After closing, asking for the window again must give one that starts on the first page, not
    // the finished one.
    EXPECT_EQ(fw::Instance<CombineMovies>().steppanel()->currentIndex(), 0);
}

TEST_F(AssistantTest, AFailedSaveIsNotDone) {
    CombineMovies& window = open();
    chooseMovies(window, {"join_a.mov", "join_b.mov"});
    next(window);
    // The points of step 3 are left as they are, so both movies would be joined whole.
    next(window);
    saveAnswer = out("Combined.mov");
    window.s4save()->click();
    // The destination's folder goes before the save.
    ASSERT_TRUE(QDir(dir.filePath(QStringLiteral("out"))).removeRecursively());
    next(window);
    ASSERT_EQ(window.steppanel()->currentIndex(), 4);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].message.startsWith(QStringLiteral("Couldn't save the file.")));
    EXPECT_NE(window.s5text()->text(), QStringLiteral("Saving the Movie...   Done !"));
    // Step 5 is reached but stays yellow, and the button must still work so that the user can get
    // out.
    EXPECT_EQ(window.StepDimple(5)->BackgroundColor(), kYellow);
    EXPECT_TRUE(window.stepnext()->isEnabled());
}

TEST_F(AssistantTest, NothingToCombineIsNoMovie) {
    CombineMovies& window = open();
    chooseMovies(window, {"join_a.mov", "join_b.mov"});
    next(window);
    // IN equal to OUT is accepted for a single row. Only when every row is empty, as here with 2
    // to 2 and 1 to 1, does the last step refuse.
    setPoints(window, 1, 2, 2);
    setPoints(window, 2, 1, 1);
    next(window);
    saveAnswer = out("Combined.mov");
    window.s4save()->click();
    next(window);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Couldn't combine the movies.\n\nEvery movie's IN point "
                                                           "is its OUT point, so there is nothing to combine.")});
    EXPECT_NE(window.s5text()->text(), QStringLiteral("Saving the Movie...   Done !"));
    // The refusal has to come before anything is written, so no file may be left at the
    // destination.
    EXPECT_FALSE(QFile::exists(out("Combined.mov")));
}

TEST_F(AssistantTest, CancelClosesOnAnyStepBefore5) {
    CombineMovies& window = open();
    chooseMovies(window, {"join_a.mov", "join_b.mov"});
    // chooseMovies ends on step 2 with both rows filled, so this cancels with choices already
    // made.
    window.abort()->click();
    EXPECT_FALSE(fw::IsWindowOfClassOpen<CombineMovies>());
}

}  // namespace
