// Speed of the movie picture against ffmpeg on the same 1080p H.264 file, same thread count:
//   video_bench MOVIE THREADS
// 1. picture at random times (fresh open each time) vs `ffmpeg -ss T -i F -frames:v 1 -f null -`
// 2. every frame decoded and drawn vs `ffmpeg -i F -f null -`
// 3. stepping forward one frame at a time (steps per second; at least 100 wanted).

#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Timing.h"
#include "platform/av/FrameServices.h"
#include "platform/mov/MovieFile.h"

namespace {

void run(const std::string& command) {
    if (std::system((command + " >/dev/null 2>&1").c_str()) != 0)
        std::fprintf(stderr, "failed: %s\n", command.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: video_bench MOVIE THREADS\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::string path = argv[1];
    const int threads = std::atoi(argv[2]);
    const std::string ffmpeg = "ffmpeg -nostdin -hide_banner -threads " + std::to_string(threads);
    av::MoviePicture::Settings settings;
    settings.threads = threads;

    mov::Movie movie;
    if (mov::Status s = mov::openMovieFile(path, movie); !s) {
        std::fprintf(stderr, "%s\n", s.message.c_str());
        return 1;
    }
    const double duration = double(movie.header.duration) / movie.header.timeScale;

    std::mt19937 random(11);
    std::uniform_real_distribution<double> anywhere(0, duration - 0.5);
    std::vector<double> ours, theirs;
    for (int i = 0; i < 15; ++i) {
        const double t = anywhere(random);
        ours.push_back(seconds([&] {
            mov::Movie m;
            mov::openMovieFile(path, m);
            av::FrameServices frames(m, settings);
            if (!frames.pictureAt(t))
                std::fprintf(stderr, "no picture at %f\n", t);
        }));
        theirs.push_back(seconds(
            [&] { run(ffmpeg + " -ss " + std::to_string(t) + " -i '" + path + "' -frames:v 1 -f null -"); }));
    }
    std::printf("picture at a random time: median %.1f ms, ffmpeg -ss %.1f ms, ratio %.2f (<= 1 wanted)\n",
                median(ours) * 1e3, median(theirs) * 1e3, median(ours) / median(theirs));

    // The machine may be shared: each side is run three times, interleaved, and its best run counts.
    int count = 0;
    double whole = 1e9, peer = 1e9;
    for (int round = 0; round < 3; ++round) {
        av::FrameServices frames(movie, settings);
        count = 0;
        whole = std::min(whole, seconds([&] {
                             std::optional<int64_t> t = 0;
                             while (t) {
                                 if (frames.pictureAtTime(*t))
                                     ++count;
                                 t = frames.nextInterestingTime(*t);
                             }
                         }));
        peer = std::min(peer, seconds([&] { run(ffmpeg + " -i '" + path + "' -map 0:v:0 -f null -"); }));
    }
    std::printf("whole clip: %.0f fps (%d frames), ffmpeg -f null %.0f fps, ratio %.2f (>= 0.9 wanted)\n",
                count / whole, count, count / peer, peer / whole);

    av::FrameServices stepper(movie, settings);
    int64_t t = stepper.secondsToMovieTime(duration / 3);
    stepper.pictureAtTime(t);
    int steps = 0;
    const double stepping = seconds([&] {
        for (; steps < 200; ++steps) {
            auto next = stepper.nextInterestingTime(t);
            if (!next)
                break;
            t = *next;
            stepper.pictureAtTime(t);
        }
    });
    std::printf("stepping forward: %.0f steps/s (>= 100 wanted)\n", steps / stepping);
    return 0;
}
