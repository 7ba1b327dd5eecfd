/*
 * Checks how tracks are sorted by media type, counted and named. The counts and the numbering in
 * the names go by kind, so MPEG and m2s tracks count as video there, yet they keep their own type
 * as their name. TrackNames names all tracks of a movie at once, and GetTrackName must give the
 * same name for a single track.
 */
#include "state/TrackKinds.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace app {
namespace {

using Types = std::vector<std::string>;

// The whole type has to match: vid and videx are not video, while m2s matches with or without its
// trailing blank.
TEST(KindOfMediaType, SortsMediaTypesIgnoringCaseAndTrailingBlanks) {
    struct Row {
        const char* type;
        TrackKind kind;
    };
    const Row rows[] = {
        {"vide", TrackKind::Video},    {"VIDE", TrackKind::Video}, {"MPEG", TrackKind::Video},
        {"mpeg", TrackKind::Video},    {"m2s", TrackKind::Video},  {"m2s ", TrackKind::Video},
        {"soun", TrackKind::Sound},    {"Soun", TrackKind::Sound}, {"text", TrackKind::Text},
        {"tmcd", TrackKind::Timecode}, {"sbtl", TrackKind::Other}, {"vid", TrackKind::Other},
        {"videx", TrackKind::Other},   {"", TrackKind::Other},     {"    ", TrackKind::Other},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type);
        EXPECT_EQ(KindOfMediaType(r.type), r.kind);
    }
}

// vide, MPEG and m2s make three video tracks, soun and SOUN two audio tracks; text counts as
// neither.
TEST(TrackCounts, CountMpegTracksAsVideo) {
    const Types types{"vide", "MPEG", "m2s ", "soun", "text", "SOUN"};
    EXPECT_EQ(VideoTrackCount(types), 3);
    EXPECT_EQ(AudioTrackCount(types), 2);
    EXPECT_EQ(VideoTrackCount({}), 0);
    EXPECT_EQ(AudioTrackCount({}), 0);
}

TEST(TrackNames, NumberVideoAndAudioOnlyWhenTheMovieHasSeveral) {
    struct Row {
        Types types, names;
    };
    const Row rows[] = {
        {{"vide", "soun"}, {"Video", "Audio"}},
        {{"vide", "soun", "soun"}, {"Video", "Audio1", "Audio2"}},
        {{"soun", "text", "soun", "tmcd"}, {"Audio1", "text", "Audio2", "tmcd"}},
        {{"vide", "MPEG", "soun"}, {"Video1", "MPEG", "Audio"}},  // MPEG counts as video
        {{"vide", "soun", "vide"}, {"Video1", "Audio", "Video2"}},
        {{"VIDE", "SOUN"}, {"Video", "Audio"}},
        {{"MPEG"}, {"MPEG"}},
        {{"m2s ", "soun"}, {"m2s ", "Audio"}},
        {{}, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::PrintToString(r.types));
        EXPECT_EQ(TrackNames(r.types), r.names);
        // Track numbers start at 1, so number i + 1 belongs to the name at index i.
        for (size_t i = 0; i < r.names.size(); ++i)
            EXPECT_EQ(GetTrackName(r.types, int32_t(i + 1)), r.names[i]);
    }
}

// With two tracks only 1 and 2 are valid; 3 is the first number past the end.
TEST(GetTrackName, TrackNumberOutsideTheTracksIsAnError) {
    const Types types{"vide", "soun"};
    EXPECT_THROW(GetTrackName(types, 0), std::out_of_range);
    EXPECT_THROW(GetTrackName(types, 3), std::out_of_range);
    EXPECT_THROW(GetTrackName(types, -1), std::out_of_range);
}

}  // namespace
}  // namespace app
