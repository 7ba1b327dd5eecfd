#include <gtest/gtest.h>

#include "platform/mov/EditMap.h"

namespace {

// Movie scale 600, media scale 1000.
mov::Track trackWith(std::vector<mov::Edit> edits) {
    mov::Track t;
    t.media.timeScale = 1000;
    t.media.duration = 10000;
    t.edits = std::move(edits);
    t.hasEditList = !t.edits.empty();
    return t;
}

TEST(EditMap, MapsMovieTimeThroughTheEdits) {
    // 1 s empty, 2 s of media from 3 s on, then 1 s of media from 0 at double speed.
    const mov::EditMap map(trackWith({{600, -1, 0x10000}, {1200, 3000, 0x10000}, {600, 0, 0x20000}}), 600);
    struct Case {
        int64_t movieTime;
        std::optional<int64_t> mediaTime;
    } cases[] = {
        {-1, std::nullopt}, {0, std::nullopt}, {599, std::nullopt}, {600, 3000},  {601, 3001},
        {1799, 4998},       {1800, 0},         {1801, 3},           {2399, 1996}, {2400, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(map.mediaTimeAt(c.movieTime), c.mediaTime) << c.movieTime;
    EXPECT_EQ(map.trackEnd(), 2400);
    // The first movie time at which a media time shows, rounded up.
    EXPECT_EQ(map.movieTimeIn(1, 3001), 601);
    EXPECT_EQ(map.movieTimeIn(1, 3002), 602);
    EXPECT_EQ(map.movieTimeIn(2, 1), 1801);
    EXPECT_EQ(map.movieTimeIn(2, 4), 1802);
    EXPECT_EQ(map.mediaEndOf(2), 2000);
}

TEST(EditMap, WithoutAnEditListPlaysTheWholeMediaFromZero) {
    const mov::EditMap map(trackWith({}), 600);
    EXPECT_EQ(map.trackEnd(), 6000);
    EXPECT_EQ(map.mediaTimeAt(int64_t(300)), 500);
    EXPECT_EQ(map.mediaTimeAt(int64_t(6000)), std::nullopt);
}

TEST(EditMap, FindsTheMediaTimeBetweenMovieUnits) {
    // 29.97 fps media in a movie of scale 1000: frame 1 begins at 33.3667 movie units.
    mov::Track t = trackWith({});
    t.media.timeScale = 30000;
    const mov::EditMap map(t, 1000);
    EXPECT_EQ(map.mediaTimeAt(1001.0 / 30000 * 1000), 1001);
    EXPECT_EQ(map.mediaTimeAt(int64_t(33)), 990);
}

}  // namespace
