// The playback-speed change of a two-hour movie (every track scaled), beside one pass over its
// sample table (the least that any per-sample work would cost), and the frame count that the
// speed window runs before it. The changed movie is saved self-contained for the outside readers
// (bench/run-speed asks ffprobe and GStreamer for its length).
// Usage: speed_bench SHORT_MOVIE OUT_MOVIE NEW_FPS

#include <chrono>
#include <cstdio>
#include <string>

#include "LongMovie.h"
#include "platform/mov/MovieFile.h"
#include "platform/mov/TrackTime.h"
#include "tracks/FrameCount.h"
#include "tracks/SpeedChange.h"

namespace {

using Clock = std::chrono::steady_clock;

// The fastest of `runs` runs; `before` runs untimed ahead of each.
template <typename F, typename G>
double best(int runs, F f, G before) {
    double fastest = 1e9;
    for (int i = 0; i < runs; ++i) {
        before();
        const auto start = Clock::now();
        f();
        fastest = std::min(fastest, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return fastest;
}

void row(const char* what, double ours, const char* peer, double theirs) {
    std::printf("%-34s %10.4f ms | %-28s %10.4f ms | ratio %7.3f\n", what, ours * 1000, peer, theirs * 1000,
                ours / theirs);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: speed_bench SHORT_MOVIE OUT_MOVIE NEW_FPS\n");
        return 2;
    }
    const double newfps = std::stod(argv[3]);
    mov::Movie source;
    if (mov::Status s = mov::openMovieFile(argv[1], source); !s)
        return std::fprintf(stderr, "%s\n", s.message.c_str()), 1;
    const double shortSeconds = double(source.header.duration) / source.header.timeScale;
    const mov::Movie movie = repeatedMovie(source, uint32_t(7200 / shortSeconds + 0.5));
    uint64_t samples = 0;
    for (const mov::Track& t : movie.tracks)
        samples += t.media.samples.sampleCount;
    std::printf("two-hour movie: %zu tracks, %llu samples, %.3f s; new speed %g fps (goal: ratio <= 1)\n",
                movie.tracks.size(), (unsigned long long)samples, mov::movieDurationSeconds(movie), newfps);

    uint64_t sink = 0;
    const double pass = best(
        20,
        [&] {
            for (const mov::Track& t : movie.tracks)
                for (uint32_t size : t.media.samples.sampleSizes)
                    sink += size;
        },
        [] {});

    int64_t frames = 0;
    const double count = best(
        5,
        [&] {
            tracks::FrameCount counter(movie);
            while (counter.advance(2000)) {
            }
            frames = counter.count();
        },
        [] {});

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
