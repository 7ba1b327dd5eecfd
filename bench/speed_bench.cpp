// The playback-speed change of a two-hour movie (every track scaled), beside one pass over its
// sample table (the least that any per-sample work would cost), and the frame count that the
// speed window runs before it. The changed movie is saved self-contained for the outside readers
// (bench/run-speed asks ffprobe and GStreamer for its length).
// Usage: speed_bench SHORT_MOVIE OUT_MOVIE NEW_FPS

#include <cstdio>
#include <string>

#include "LongMovie.h"
#include "Timing.h"
#include "platform/mov/MovieFile.h"
#include "platform/mov/TrackTime.h"
#include "tracks/FrameCount.h"
#include "tracks/SpeedChange.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: speed_bench SHORT_MOVIE OUT_MOVIE NEW_FPS\n");
        return 2;
    }
    const double newfps = std::stod(argv[3]);
    const std::optional<TwoHourMovie> two = twoHourMovie(argv[1]);
    if (!two)
        return 1;
    const mov::Movie& movie = two->movie;
    std::printf("two-hour movie: %zu tracks, %llu samples, %.3f s; new speed %g fps (goal: ratio <= 1)\n",
                movie.tracks.size(), (unsigned long long)two->samples, mov::movieDurationSeconds(movie),
                newfps);
    uint64_t sink = 0;
    const double pass = sampleSizePass(movie, sink);

    int64_t frames = 0;
    const double count = best(5, [&] {
        tracks::FrameCount counter(movie);
        while (counter.advance(2000)) {
        }
        frames = counter.count();
    });

    mov::Movie changed;
    bool ok = true;
    const double change = best(
        20,
        [&] {
            const tracks::SpeedPlanResult planned = tracks::PlanSpeedChange(changed, frames, newfps);
            ok = planned.plan && !tracks::ApplySpeedPlan(changed, *planned.plan);
        },
        [&] { changed = movie; });
    if (!ok)
        return std::fprintf(stderr, "the speed change was refused or failed\n"), 1;
    row("speed change (every track)", change, "one pass over sample sizes", pass);
    std::printf("frame count: %lld frames\n", (long long)frames);
    row("frame count", count, "one pass over sample sizes", pass);
    std::printf("new length: %.3f s (expected %.3f s)\n", mov::movieDurationSeconds(changed),
                mov::movieDurationSeconds(movie) * 25 / newfps);
    if (mov::Status s = mov::saveSelfContainedMovie(changed, argv[2]); !s)
        return std::fprintf(stderr, "%s\n", s.message.c_str()), 1;
    return sink == 42 ? 1 : 0;
}
