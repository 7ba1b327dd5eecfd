// The inserter's rules without a window: start values, checks and their messages, file names,
// field commits, rates of detected timecode and drawing modes.

#include <gtest/gtest.h>

#include "inserter/Checks.h"
#include "inserter/CounterFields.h"
#include "inserter/DrawingMode.h"
#include "inserter/Rates.h"
#include "inserter/TrackFileName.h"
#include "platform/mov/TextMedia.h"

namespace inserter {
namespace {

// Exercises the inserter's rules as plain function calls, with no window and no movie open. Most
// tests fill a Settings value, often through this helper for white-on-black timecode, and compare
// the rule's answer with fixed frame counts, messages, names or pop-up entries. The refusal
// functions return an optional message that is empty when the settings pass, so a test either
// expects nothing or reads value(). Some tests change one Settings step by step, so the order of
// their lines matters.
Settings Timecode(int h, int m, int s, int f, const char* rate) {
    Settings settings;
    settings.ModeNr = Mode::TC;
    settings.TC = {h, m, s, f};
    settings.FrameRateTC = QString::fromLatin1(rate);
    settings.FontColor = {fw::Color::RGB(255, 255, 255), fw::Color::RGB(0, 0, 0)};
    return settings;
}

TEST(InserterStartValue, CountsTheEnteredValueInFramesOfItsRate) {
    struct Case {
        Settings settings;
        int64_t frames;
    } cases[] = {
        {Timecode(0, 10, 0, 0, "29.97d"), 17982},  {Timecode(0, 1, 0, 2, "29.97d"), 1800},
        {Timecode(0, 10, 0, 0, "29.97nd"), 18000}, {Timecode(0, 1, 0, 2, "29.97nd"), 1802},
        {Timecode(1, 0, 0, 0, "23.976"), 86400},   {Timecode(1, 0, 0, 0, "25"), 90000},
        {Timecode(0, 0, 1, 5, "60nd"), 65},        {Timecode(0, 1, 0, 0, "59.94d"), 3596},
        {Timecode(1, 0, 0, 0, "TC"), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StartValue(c.settings), c.frames) << c.settings.FrameRateTC.toStdString();
    // Feet and frames need no rate, and none is set here. A foot of 35 mm film has 16 frames, so
    // 12+3 is 12 * 16 + 3 = 195.
    Settings film;
    film.ModeNr = Mode::FF354;
    film.FF354 = {12, 3};
    EXPECT_EQ(StartValue(film), 195);
    film.ModeNr = Mode::FF16;
    // A 16 mm foot has 40 frames, so the same reading is 12 * 40 + 3 = 483.
    film.FF16 = {12, 3};
    EXPECT_EQ(StartValue(film), 483);
}

// The highest frame follows from the rate name: 29 at 29.97d, 24 at 25 and 23 at 24. Each limit is
// tried from both sides, so that neither a check one too strict nor one too loose can pass.
TEST(InserterChecks, HighestValuesPassAndOneAboveIsRefusedWithItsMessage) {
    Settings s = Timecode(23, 59, 59, 29, "29.97d");
    EXPECT_FALSE(SettingsRefusal(s, Purpose::Create, true));
    EXPECT_FALSE(SettingsRefusal(Timecode(23, 59, 59, 24, "25"), Purpose::Create, true));
    EXPECT_FALSE(SettingsRefusal(Timecode(23, 59, 59, 23, "24"), Purpose::Create, true));
    EXPECT_EQ(SettingsRefusal(Timecode(23, 59, 59, 25, "25"), Purpose::Create, true).value(),
              "Invalid Time Code.\n\nFor a 25 fps movie the highest possible TimeCode is 23:59:59:24");
    // A value out of range is refused for a preview as well, unlike a missing static text.
    EXPECT_TRUE(SettingsRefusal(Timecode(24, 0, 0, 0, "25"), Purpose::Preview, true));

    // The same settings go on in another mode. Their timecode is within range, so a refusal from
    // here on comes from the feet and frames.
    s.ModeNr = Mode::FF354;
    s.FF354 = {9999, 15};
    EXPECT_FALSE(SettingsRefusal(s, Purpose::Create, true));
    s.FF354 = {9999, 16};
    EXPECT_EQ(SettingsRefusal(s, Purpose::Create, true).value(),
              "Invalid Feet and Frames.\n\nFor a 35 mm movie the highest possible number is 9999+15");
    s.ModeNr = Mode::FF16;
    s.FF16 = {9999, 39};
    EXPECT_FALSE(SettingsRefusal(s, Purpose::Create, true));
    // Here the frames are valid and the feet alone are one too high.
    s.FF16 = {10000, 0};
    EXPECT_EQ(SettingsRefusal(s, Purpose::Create, true).value(),
              "Invalid Feet and Frames.\n\nFor a 16 mm movie the highest possible number is 9999+39");

    s.ModeNr = Mode::FN;
    s.FN = 999999;
    EXPECT_FALSE(SettingsRefusal(s, Purpose::Create, true));
    s.FN = 1000000;
    EXPECT_EQ(SettingsRefusal(s, Purpose::Create, true).value(),
              "Invalid Frame Number.\n\nNumber too high. The highest possible Frame Number is 999999");
    // Below zero has a message of its own, apart from the one for a number too high.
    s.FN = -1;
    EXPECT_EQ(SettingsRefusal(s, Purpose::Create, true).value(),
              "Invalid Frame Number.\n\nNo negative Values.");
}

TEST(InserterChecks, StaticTextFontAndColours) {
    Settings s = Timecode(0, 0, 0, 0, "25");
    s.ModeNr = Mode::ST;
    EXPECT_EQ(SettingsRefusal(s, Purpose::Create, true).value(), "No Text to insert.");
    // An empty text stops only the insert; the preview still has to show something while nothing
    // is typed yet.
    EXPECT_FALSE(SettingsRefusal(s, Purpose::Preview, true));
    s.ST = QStringLiteral("Take 1, scene 2");
    // The last argument tells whether the font is available. With a text now set, the font is the
    // one thing left to refuse.
    EXPECT_EQ(SettingsRefusal(s, Purpose::Create, false).value(),
              "The chosen Font is not available\n\nPlease choose another font.");
    // With the font available again, equal colours are the only reason left. The test compares
    // just the start of the message.
    s.FontColor[1] = s.FontColor[0];
    EXPECT_TRUE(SettingsRefusal(s, Purpose::Create, true)
                    .value()
                    .startsWith("The Foreground color is the same as the Background Color.\n\nYou should "
                                "choose different colors"));
}

// The count is the movie's before the insert: 20 leaves room for a 21st track, while 21 would
// become 22. The track's name in the message follows the mode.
TEST(InserterChecks, TwentyOneTracksRefuseAnInsert) {
    EXPECT_FALSE(TrackLimitRefusal(Mode::TC, 20));
    EXPECT_EQ(TrackLimitRefusal(Mode::TC, 21).value(),
              "Can't add a TimeCode Track.\n\nKorvel doesn't support movies with more than 21 tracks.");
    EXPECT_TRUE(TrackLimitRefusal(Mode::FF16, 22).value().startsWith("Can't add a Feet + Frames Track."));
    EXPECT_TRUE(TrackLimitRefusal(Mode::ST, 21).value().startsWith("Can't add a Static Text Track."));
    EXPECT_TRUE(TrackLimitRefusal(Mode::FN, 21).value().startsWith("Can't add a Frame Number Track."));
}

// The movie's rate arrives as a float, and 29.97f is not exactly 29.97, so an exact comparison
// would ask about rates that agree. 30 against 29.97 is 0.03 apart, well beyond a thousandth.
TEST(InserterChecks, TheRateQuestionComparesAtAThousandth) {
    EXPECT_FALSE(RateMismatch(Timecode(0, 0, 0, 0, "29.97nd"), 29.97f));
    EXPECT_FALSE(RateMismatch(Timecode(0, 0, 0, 0, "23.976"), 23.976f));
    const auto q = RateMismatch(Timecode(0, 0, 0, 0, "30nd"), 29.97f);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->message, "The Framerate of the TimeCode Track and the Movie don't match.");
    EXPECT_EQ(q->explanation,
              "Framerate of the TimeCode Track: 30 fps.\nFramerate of the Movie: 29.97 fps.\n\n"
              "Using different framerates will most likely result in a performance loss.");
    // Static text has no rate of its own, so there is nothing to compare.
    Settings text;
    text.ModeNr = Mode::ST;
    EXPECT_FALSE(RateMismatch(text, 25));
}

// Only some endings are cut off: ".mov" and a bare dot go, while ".mpeg" stays in the name.
TEST(InserterTrackFile, NamedFromTheMovieWithACounterWhenTaken) {
    // Stands in for the folder's contents: the callback answers whether a name is already taken.
    const auto none = [](const QString&) { return false; };
    EXPECT_EQ(TrackFileName("Holiday.mov", Mode::TC, none), "Holiday_TC.mov");
    EXPECT_EQ(TrackFileName("Holiday.mpeg", Mode::FF16, none), "Holiday.mpeg_FF.mov");
    EXPECT_EQ(TrackFileName("Holiday.", Mode::ST, none), "Holiday_ST.mov");
    // The 27 characters before ".mov" are cut to the first 22, and the mode's suffix follows them.
    EXPECT_EQ(TrackFileName("A very long movie name here.mov", Mode::FN, none),
              "A very long movie name_FN.mov");
    EXPECT_EQ(TrackFileName("ab", Mode::TC, none), "ab_TC.mov");
    // The plain name is tried first, then counters from 1; with both of these taken, 2 is the
    // first free one.
    QStringList taken{"Holiday_TC.mov", "Holiday_TC1.mov"};
    EXPECT_EQ(TrackFileName("Holiday.mov", Mode::TC, [&](const QString& n) { return taken.contains(n); }),
              "Holiday_TC2.mov");
}

TEST(InserterFields, CommitsKeepTheRangeAndTheDigits) {
    // A value out of range is moved to the nearest limit, not refused, and the text is padded with
    // zeros to the field's width: two digits, four for feet, six for frame numbers.
    struct Case {
        CounterField field;
        int64_t typed;
        // Sets the limit of the timecode frames: 24 at "25", 59 at "59.94d". The plain "29.97" is
        // no timecode rate, so 75 stays as typed.
        const char* rate;
        int32_t value;
        const char* text;
    } cases[] = {
        {CounterField::Hours, 7, "25", 7, "07"},
        {CounterField::Hours, 24, "25", 23, "23"},
        {CounterField::Hours, -1, "25", 0, "00"},
        {CounterField::Minutes, 75, "25", 59, "59"},
        {CounterField::TimecodeFrames, 27, "25", 24, "24"},
        {CounterField::TimecodeFrames, 30, "30d", 29, "29"},
        {CounterField::TimecodeFrames, 59, "59.94d", 59, "59"},
        {CounterField::TimecodeFrames, 75, "29.97", 75, "75"},
        {CounterField::Feet, 12, "", 12, "0012"},
        {CounterField::Feet, 0, "", 0, "0000"},
        {CounterField::Feet, 12345, "", 9999, "9999"},
        {CounterField::Frames35mm, 16, "", 15, "15"},
        {CounterField::Frames16mm, 20, "", 20, "20"},
        {CounterField::Frames16mm, 45, "", 39, "39"},
        {CounterField::FrameNumber, 42, "", 42, "000042"},
        {CounterField::FrameNumber, 1000000, "", 999999, "999999"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommitCounterField(c.field, c.typed, QString::fromLatin1(c.rate)),
                  (CommittedValue{c.value, QString::fromLatin1(c.text)}))
            << int(c.field) << " " << c.typed;
    // The fraction is cut off and the result is kept at 1 or more: 0.7 becomes 0 and then 1, and
    // 12.9 becomes 12.
    EXPECT_EQ(CommitFontSize(0), 1);
    EXPECT_EQ(CommitFontSize(-3), 1);
    EXPECT_EQ(CommitFontSize(0.7), 1);
    EXPECT_EQ(CommitFontSize(12.9), 12);
}

TEST(InserterRates, PopUpEntriesOfStoredNames) {
    // Upper and lower case are treated alike.
    EXPECT_EQ(RateEntryOf(TimecodeRateNames(), "29.97D"), 4);
    EXPECT_EQ(RateEntryOf(TimecodeRateNames(), "29.97"), 1);  // a plain name is not a timecode rate
    EXPECT_EQ(RateEntryOf(PlainRateNames(), "59.94"), 5);
    // An unknown name falls back to entry 1, so the pop-up still has a choice.
    EXPECT_EQ(RateEntryOf(PlainRateNames(), "nonsense"), 1);
    // Names and items are parallel lists: an index found in one is used in the other, so an entry
    // added to only one of them would shift the choices.
    EXPECT_EQ(TimecodeRateNames().size(), TimecodeRateItems().size());
    EXPECT_EQ(PlainRateNames().size(), PlainRateItems().size());
}

// The standard time bases of NTSC timecode were compared exactly and taken as 24 fps.
TEST(InserterRates, DetectedRatesMatchWithATolerance) {
    // 30000/1001 and 2997/100 differ by only about 0.00003 and must both give entry 4 when drop is
    // set.
    struct Case {
        double rate;
        // Chooses between the two entries of a rate that has both, as 3 and 4. Where there is no
        // drop entry, as at 24000/1001 or 25, it changes nothing.
        bool drop;
        // Empty for a rate the pop-up doesn't offer, as 12.5 or 50, instead of the nearest entry.
        std::optional<int> entry;
    } cases[] = {
        {30000.0 / 1001, false, 3},
        {30000.0 / 1001, true, 4},
        {2997.0 / 100, true, 4},
        {24000.0 / 1001, false, 0},
        {24000.0 / 1001, true, 0},
        {24, false, 1},
        {25, true, 2},
        {30, true, 6},
        {60000.0 / 1001, false, 7},
        {60000.0 / 1001, true, 8},
        {60, false, 9},
        {12.5, false, std::nullopt},
        {50, false, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DetectedRateEntry(c.rate, c.drop), c.entry) << c.rate;
}

// Blend level 8 asked for a channel of 256, which an 8-bit channel cannot hold.
TEST(InserterDrawing, BlendLevelsStayInTheChannelsRange) {
    const fw::Color black = fw::Color::RGB(0, 0, 0);
    EXPECT_EQ(DrawingModeOf(1, 8, black), (DrawingMode{mov::graphicsBlend, {0xFFFF, 0xFFFF, 0xFFFF}}));
    // Level 4 is half of 8: a channel of 128, widened to 16 bits by 257, which maps 255 exactly to
    // 0xFFFF.
    EXPECT_EQ(DrawingModeOf(1, 4, black),
              (DrawingMode{mov::graphicsBlend, {128 * 257, 128 * 257, 128 * 257}}));
    EXPECT_EQ(DrawingModeOf(1, 0, black), (DrawingMode{mov::graphicsBlend, {0, 0, 0}}));
    // The transparent mode takes its colour from the last argument and ignores the blend level.
    EXPECT_EQ(DrawingModeOf(2, 4, fw::Color::RGB(0, 0, 255)),
              (DrawingMode{mov::graphicsTransparent, {0, 0, 0xFFFF}}));
    // Mode 0 is a blend at full strength, whatever level is still set.
    EXPECT_EQ(DrawingModeOf(0, 4, black), (DrawingMode{mov::graphicsBlend, {0xFFFF, 0xFFFF, 0xFFFF}}));
}

}  // namespace
}  // namespace inserter
