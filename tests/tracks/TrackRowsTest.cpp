// The rows of the track lists and the import's refusals of a chosen track.

#include <gtest/gtest.h>

#include "tracks/TrackRows.h"

namespace {

// Matching of the three known kinds ignores case, so "SOUN" gives the same row as "soun". Any
// other type keeps its case ("MPEG" stays as it is) and loses only its padding: "m2s " becomes
// "m2s".
TEST(TrackRowsTest, NamesTheThreeKindsAndShowsAnyOtherTypeAsItStands) {
    EXPECT_EQ(
        tracks::TrackRows({"vide", "soun", "text", "tmcd", "MPEG", "m2s ", "SOUN"}),
        (QStringList{"Video Track", "Audio Track", "Text Track", "tmcd", "MPEG", "m2s", "Audio Track"}));
    EXPECT_TRUE(tracks::TrackRows({}).isEmpty());
}

struct Import {
    int32_t trackCount;
    const char* type;
    const char* refusal;  // nullptr: allowed
};

// The cases stand on both sides of the limit of 21: with 20 tracks a sound track passes, with 21
// it is refused. {21, "vide"} breaks both rules and expects the limit text, which fixes the order
// of the two checks.
TEST(ImportRefusalTest, TheTrackLimitComesFirstThenVideoOfAnyKind) {
    const char* limit =
        "TrackImport failed. The Movie already has 21 tracks.\n\nKorvel can't handle movies with more than "
        "21 "
        "tracks.";
    const char* video =
        "TrackImport failed.\n\nCurrently Korvel is not able to import a video track.\nThis feature may be "
        "added "
        "in future versions.";
    const Import cases[] = {{20, "soun", nullptr}, {20, "tmcd", nullptr}, {20, "text", nullptr},
                            {21, "soun", limit},   {21, "vide", limit},   {30, "soun", limit},
                            {1, "vide", video},    {1, "MPEG", video},    {1, "m2s ", video},
                            {1, "mpeg", video}};
    for (const Import& c : cases) {
        const std::optional<QString> refusal = tracks::ImportRefusal(c.trackCount, 21, c.type);
        // A null refusal has to become nullopt here. Passed to fromLatin1 it would give an
        // optional that holds a null string, which does not equal nullopt.
        EXPECT_EQ(refusal, c.refusal ? std::optional(QString::fromLatin1(c.refusal)) : std::nullopt)
            << c.trackCount << " " << c.type;
    }
}

}  // namespace
