// The playback-speed window's arithmetic and input checks, as case tables.

#include <gtest/gtest.h>

#include <cmath>

#include "tracks/SpeedMath.h"

namespace {

using tracks::Trigger;

// The arguments are frames, the end of the video, its offset and the time scale. In the second row
// (3000 - 600) / 2400 is 1 second and gives 100 fps; with the offset counted it would be 80. In
// the third, 72 / 9.009 = 7.99201 is rounded to 7.992. Zero frames, an empty span or a zero time
// scale give no value.
TEST(ActualFpsTest, FramesOverTheVideosSpanRoundedToThousandths) {
    EXPECT_EQ(tracks::ActualFps(2400, 60000, 0, 600), 24.0);
    EXPECT_EQ(tracks::ActualFps(100, 100 * 24 + 600, 600, 2400), 100.0);  // offset left out
    EXPECT_EQ(tracks::ActualFps(72, 3003 * 3, 0, 1000), 7.992);
    EXPECT_FALSE(tracks::ActualFps(0, 60000, 0, 600));
    EXPECT_FALSE(tracks::ActualFps(10, 600, 600, 600));  // no span
    EXPECT_FALSE(tracks::ActualFps(10, 600, 0, 0));
}

// One row of the table. The entered value is in the unit of its trigger: frames per second,
// seconds, or percent. A null text means that the field must be left as the user typed it.
struct Linked {
    Trigger trigger;
    double entered;
    double newfps;
    const char* speed;  // nullptr: not rewritten
    const char* length;
    const char* percent;  // nullptr: not rewritten
};

class RecalculateTest : public ::testing::TestWithParam<Linked> {};

// A 100-second movie at 25 fps, and a 100-second movie counted at 24 fps for the preset row.
TEST_P(RecalculateTest, TheEditedInputDrivesTheOtherTwo) {
    const Linked& c = GetParam();
    // Only the preset row enters a speed of exactly 25, and that picks out the movie counted at 24
    // fps. Another row with the same trigger and value would also run at 24.
    const double actualfps = c.trigger == Trigger::Speed && c.entered == 25 ? 24 : 25;
    const auto inputs = tracks::Recalculate(c.trigger, actualfps, 100, c.entered);
    ASSERT_TRUE(inputs);
    EXPECT_NEAR(inputs->newfps, c.newfps, 1e-9);
    // The text of the field being edited must come back as nothing, not as an empty string. The
    // length is the exception: it is written in every row, even when it was the input, so 90
    // becomes 0:01:30.00.
    EXPECT_EQ(inputs->speedText, c.speed ? std::optional(QString::fromLatin1(c.speed)) : std::nullopt);
    EXPECT_EQ(inputs->lengthText, QString::fromLatin1(c.length));
    EXPECT_EQ(inputs->percentText, c.percent ? std::optional(QString::fromLatin1(c.percent)) : std::nullopt);
}

// Percent is the share of the old length, not of the speed, so 200 means half the speed: 25 / 2 =
// 12.5 fps and 200 seconds. In the last row 25 / 26.0869565 is 0.95833, which gives 95.83 seconds
// and 95.833 percent.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecalculateTest,
    ::testing::Values(Linked{Trigger::Speed, 25, 25, nullptr, "0:01:36.00", "96.0"},  // 24 fps, preset 25
                      Linked{Trigger::Length, 90, 25 * 100.0 / 90, "27.7777777777778", "0:01:30.00", "90.0"},
                      Linked{Trigger::Percent, 50, 50, "50", "0:00:50.00", nullptr},
                      Linked{Trigger::Percent, 200, 12.5, "12.5", "0:03:20.00", nullptr},
                      Linked{Trigger::Speed, 26.0869565, 26.0869565, nullptr, "0:01:35.83", "95.833"}));

TEST(RecalculateRefusalTest, NothingBeforeTheCountOrForValuesOfZeroAndBelow) {
    EXPECT_FALSE(tracks::Recalculate(Trigger::Speed, 0, 100, 25));  // the count has not ended
    EXPECT_FALSE(tracks::Recalculate(Trigger::None, 25, 100, 25));
    for (Trigger t : {Trigger::Speed, Trigger::Length, Trigger::Percent})
        for (double v : {0.0, -1.0, -3600.0, double(NAN), double(INFINITY)})
            EXPECT_FALSE(tracks::Recalculate(t, 25, 100, v)) << int(t) << " " << v;
    // A length so small that the new speed is no longer a number.
    EXPECT_FALSE(tracks::Recalculate(Trigger::Length, 25, 1e308, 1e-308));
}

TEST(PercentTextTest, OneToThreeDecimalsWithoutLeadingZero) {
    const std::pair<double, const char*> cases[] = {{96, "96.0"},         {95.8333, "95.833"}, {90, "90.0"},
                                                    {100.5, "100.5"},     {12.25, "12.25"},    {0.5, ".5"},
                                                    {1234.0004, "1234.0"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(tracks::PercentText(value), QString::fromLatin1(text)) << value;
}

TEST(SpeedCheckTest, RefusesZeroAndBelow) {
    const std::pair<const char*, bool> cases[] = {
        {"25", false}, {"0.001", false}, {"0", true}, {"-5", true}, {"25.5", false}};
    for (const auto& [text, rejected] : cases)
        EXPECT_EQ(tracks::RejectsSpeedOrPercent(QString::fromLatin1(text)), rejected) << text;
}

// The form check and the conversion are expected separately, since a text can have a valid form
// and still give no length.
struct Length {
    const char* text;
    bool formRejected;
    std::optional<double> seconds;  // nothing: refused
};

TEST(LengthCheckTest, PartsFormsAndRefusals) {
    // Parts are read from the right as seconds, minutes and hours, and an empty part counts as 0,
    // so "1::" is 3600 seconds. At least one part must be filled and there can be no more than
    // three. A lone "-90" gives 90, while minus one hour passes the form check and is refused as a
    // length.
    const Length cases[] = {
        {"90", false, 90},
        {"1:30", false, 90},
        {"1::", false, 3600},
        {":30", false, 30},
        {"-90", false, 90},
        {"0:01:36.5", false, 96.5},
        {"", true, std::nullopt},
        {"::", true, std::nullopt},
        {"abc", true, std::nullopt},
        {"1:2:3:4", true, std::nullopt},
        {"-1:00:00", false, std::nullopt},  // minus one hour
        {"0", false, std::nullopt},
        {"0:00:00", false, std::nullopt},
        {"1:a", true, std::nullopt},
    };
    for (const Length& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(tracks::RejectsLengthForm(text), c.formRejected) << c.text;
        EXPECT_EQ(tracks::LengthSeconds(text), c.seconds) << c.text;
    }
}

}  // namespace
