// Step 2's checks of a chosen movie, the characteristics of the movies and the texts.

#include <gtest/gtest.h>

#include "combine/SourceChecks.h"
#include "platform/mov/FileTools.h"
#include "platform/mov/MovieTracks.h"

namespace combine {
namespace {

// The table is indexed by n - 1. 11 to 13 take "th" although they end in 1, 2 and 3, while 21 to
// 23 go back to "st", "nd" and "rd". 111 shows that the exception goes by the last two digits and
// not by the number 11 alone.
TEST(SourceChecks, PromptOrdinals) {
    const char* suffixes[] = {"st", "nd", "rd", "th", "th", "th", "th", "th", "th", "th", "th", "th", "th",
                              "th", "th", "th", "th", "th", "th", "th", "st", "nd", "rd", "th", "th"};
    for (int32_t n = 1; n <= 25; ++n)
        EXPECT_EQ(OrdinalSuffix(n), QLatin1String(suffixes[n - 1])) << n;
    EXPECT_EQ(OrdinalSuffix(111), QStringLiteral("th"));
    EXPECT_EQ(ChoosePrompt(1), QStringLiteral("Select the 1st movie to combine."));
    EXPECT_EQ(ChoosePrompt(3), QStringLiteral("Select the 3rd movie to combine."));
    EXPECT_EQ(ChoosePrompt(10), QStringLiteral("Select the 10th movie to combine."));
}

// A movie can break more than one rule but gets a single message, so the order of the tests is
// part of the behaviour. An empty optional means that the movie is accepted.
TEST(SourceChecks, RefusalsInTheirOrder) {
    const QString twoVideo = QStringLiteral(
        "The selected movie has more than 1 video track.\n\nKorvel can't currently handle movies with more than 1 "
        "video track.");
    const QString tooMany = QStringLiteral(
        "The selected movie has more than 21 tracks.\n\nKorvel can't currently handle movies with more than 21 "
        "tracks.");
    EXPECT_EQ(SourceRefusal(mov::Movie{}), QStringLiteral("The selected movie contains no tracks."));
    EXPECT_EQ(SourceRefusal(movtest::openMovie(movtest::fixture("two_video.mov"))), twoVideo);
    mov::Movie tracks22 = movtest::openMovie(movtest::fixture("tracks22.mov"));
    EXPECT_EQ(SourceRefusal(tracks22), tooMany);
    // Two video tracks among 22: the count is tested first.
    mov::Movie twoVideo22 = tracks22;
    // Overwriting one track with another adds a second video track and leaves the count at 22, so
    // both rules are broken at once.
    twoVideo22.tracks[1] = twoVideo22.tracks[0];
    EXPECT_EQ(SourceRefusal(twoVideo22), tooMany);
    // The limit is inclusive: with one of the 22 tracks deleted, the remaining 21 pass.
    ASSERT_TRUE(mov::deleteTrack(tracks22, 22));
    EXPECT_EQ(SourceRefusal(tracks22), std::nullopt);
    for (const char* accepted : {"sound_only.mov", "join_a.mov", "h264_aac_tc25.mov"})
        EXPECT_EQ(SourceRefusal(movtest::openMovie(movtest::fixture(accepted))), std::nullopt) << accepted;
}

// The text has one line for each track, in track order, and two movies are the same kind when
// these lines agree regardless of case. That is why join_a matches join_b and its own upper-case
// text.
TEST(SourceChecks, CharacteristicsLineByTrack) {
    mov::Movie a = movtest::openMovie(movtest::fixture("join_a.mov"));
    mov::Movie b = movtest::openMovie(movtest::fixture("join_b.mov"));
    mov::Movie other = movtest::openMovie(movtest::fixture("h264_aac_tc25.mov"));
    const QString textA = CharacteristicsText(a);
    // Two line breaks for two tracks, together with the one at the very end, show that each line
    // is closed and not merely separated from the next.
    EXPECT_EQ(textA.count(QLatin1Char('\n')), 2) << textA.toStdString();
    EXPECT_TRUE(textA.endsWith(QLatin1Char('\n')));
    EXPECT_TRUE(textA.startsWith(QStringLiteral("avc1, 160 x 120, 24 Bit\n"))) << textA.toStdString();
    EXPECT_TRUE(SameCharacteristics(textA, CharacteristicsText(b)));
    EXPECT_TRUE(SameCharacteristics(textA, textA.toUpper()));
    EXPECT_FALSE(SameCharacteristics(textA, CharacteristicsText(other)));
    // The same tracks in another order are another kind of movie.
    mov::Movie swapped = a;
    std::swap(swapped.tracks[0], swapped.tracks[1]);
    EXPECT_FALSE(SameCharacteristics(textA, CharacteristicsText(swapped)));
}

// A single "n/a" line, in either case, keeps the whole text from matching, even against itself.
// Equal strings are no proof here: two unreadable formats would both read "n/a" and could still
// differ.
TEST(SourceChecks, UnreadableFormatsMatchNothing) {
    const QString unreadable = QStringLiteral("avc1, 160 x 120, 24 Bit\nn/a\n");
    EXPECT_FALSE(SameCharacteristics(unreadable, unreadable));
    EXPECT_FALSE(SameCharacteristics(QStringLiteral("N/A\n"), QStringLiteral("n/a\n")));
    // An empty line (a timecode track) is no unreadable track.
    EXPECT_TRUE(SameCharacteristics(QStringLiteral("avc1, 1 x 1, 24 Bit\n\n"), QStringLiteral("AVC1, 1 x 1, 24 bit\n\n")));
}

// Both texts are compared to the character. The count goes into the first one twice. The second
// numbers the movies from 1 in list order and puts a carriage return before each movie's lines and
// two after them, while the lines keep their own line feeds.
TEST(SourceChecks, MessagesOfStep2) {
    EXPECT_EQ(MissingMoviesText(3),
              QStringLiteral("Missing Information !\n\nYou wanted to combine 3 Movies, but you haven't chosen one "
                             "or more movie files. Please choose 3 Movies or go back to the previous page to "
                             "change the number of Movies you want to combine."));
    EXPECT_EQ(MismatchText({QStringLiteral("a\n"), QStringLiteral("b\nc\n")}),
              QStringLiteral("The Movies you want to combine are not of the same type !\n\nYou can only combine "
                             "Movies with the same Track Characteristics.\n\nCharacteristics for Movie 1:\ra\n\r\r"
                             "Characteristics for Movie 2:\rb\nc\n\r\r"));
}

}  // namespace
}  // namespace combine
