/*
 * Checks that stepping by interesting times visits each video frame once, in showing order, and
 * that stepping back retraces the same times. The tests prepare a movie and hand it to one shared
 * walk, which knows the frames by their bar code.
 */
#include <gtest/gtest.h>

#include "VideoTestSupport.h"
#include "platform/av/FrameServices.h"
#include "platform/mov/TrackTime.h"

namespace {

// Walks the movie with next-interesting-time from 0 and checks each step lands on the next
// frame, then walks back.
void stepThrough(mov::Movie& movie, int64_t firstFrameTime, int frameCount) {
    av::FrameServices frames(movie);
    const int64_t frameLength = movie.header.timeScale / 25;
    int64_t t = 0;
    std::vector<int64_t> times;
    // The search looks strictly after t, so a frame starting at 0 has to be entered by hand.
    if (firstFrameTime == 0)
        times.push_back(0);
    while (auto next = frames.nextInterestingTime(t)) {
        times.push_back(*next);
        t = *next;
        auto picture = frames.pictureAtTime(t);
        ASSERT_TRUE(picture) << t;
        // The newest entry's position is the frame number: with an offset of 200 the first step
        // finds 200, the list holds one time and frame 0 is due.
        ASSERT_EQ(frameNumber(*picture), int(times.size()) - 1) << t;
    }
    // Stopping here on a wrong count also keeps the backward loop from computing size() - 1 on an
    // empty list.
    ASSERT_EQ(int(times.size()), frameCount);
    for (size_t i = 0; i < times.size(); ++i)
        EXPECT_EQ(times[i], firstFrameTime + int64_t(i) * frameLength) << i;

    for (size_t i = times.size() - 1; i > 0; --i) {
        EXPECT_EQ(frames.previousInterestingTime(times[i]), times[i - 1]);
        EXPECT_EQ(frames.previousInterestingTime(times[i] + 1), times[i]);  // inside a frame: its start
    }
    // Before the first frame there is only the start of the empty edit, at 0, and without an
    // offset nothing.
    EXPECT_EQ(frames.previousInterestingTime(firstFrameTime),
              firstFrameTime > 0 ? std::optional<int64_t>(0) : std::nullopt);
}

TEST(FrameStep, StepsFrameByFrame) {
    mov::Movie movie = openMovie(fixture("h264_aac_tc25.mov"));
    stepThrough(movie, 0, 100);
}

TEST(FrameStep, StepsInShowingOrderWithBFrames) {
    mov::Movie movie = openMovie(fixture("h264_bframes.mov"));
    stepThrough(movie, 0, 75);
}

TEST(FrameStep, StepsOverAnOffset) {
    mov::Movie movie = openMovie(fixture("h264_aac_tc25.mov"));
    for (mov::Track& t : movie.tracks) {
        if (t.media.type() == mov::fourcc("vide")) {
            ASSERT_TRUE(mov::setTrackOffset(movie, t, 200));
        }
    }
    // The offset's end is the first time at which something shows.
    stepThrough(movie, 200, 100);
}

}  // namespace
