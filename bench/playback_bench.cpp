// Real-time playback against ffmpeg playing the same file at its own pace:
//   playback_bench MOVIE [SECONDS] [WIDTHxHEIGHT|natural] [THREADS]
// Plays SECONDS (10) of the movie headless, pictures made at the given size (the natural size
// when none is given), and prints the pictures dropped and the CPU time (best of three) beside that of
// `ffmpeg -re -i MOVIE -t SECONDS -f null -`.

#include <sys/resource.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/av/FrameServices.h"
#include "platform/av/MoviePlayback.h"
#include "platform/mov/MovieFile.h"

namespace {

double cpuSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The pictures of the movie whose showing starts in [from, to) (movie units).
int picturesBetween(const mov::Movie& movie, int64_t from, int64_t to) {
    av::FrameServices frames(movie);
    int count = 1;  // the one showing at `from`
    for (auto t = frames.nextInterestingTime(from); t && *t < to; t = frames.nextInterestingTime(*t))
        ++count;
    return count;
}

struct Run {
    double played = 0, elapsed = 0, cpu = 0, dropped = 0;
    int due = 0;
    uint64_t shown = 0, madeAhead = 0;
    bool bySound = false;
};

Run playFor(const mov::Movie& movie, av::MoviePicture::Settings settings, QSize size, double seconds) {
    av::MoviePlayback player(settings);
    player.setMovie(&movie);
    player.setPictureSize(size);
    Run run;
    const double cpuBefore = cpuSeconds(RUSAGE_SELF);
    QElapsedTimer wall;
    wall.start();
    const uint64_t shownBefore = player.presentedPictures();
    player.play();
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    run.played = player.position();
    run.bySound = player.clockedBySound();
    player.stop();
    run.cpu = cpuSeconds(RUSAGE_SELF) - cpuBefore;
    run.elapsed = wall.nsecsElapsed() / 1e9;
    run.shown = player.presentedPictures() - shownBefore + 1;  // with the one showing at the start
    run.madeAhead = player.picturesMadeAhead();
    run.due = picturesBetween(movie, 0, int64_t(run.played * movie.header.timeScale));
    run.dropped = run.due > 0 ? std::max(0.0, 100.0 * (run.due - double(run.shown)) / run.due) : 0;
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: playback_bench MOVIE [SECONDS] [WIDTHxHEIGHT] [THREADS]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::string path = argv[1];
    const double seconds = argc > 2 ? std::atof(argv[2]) : 10;
    QSize size;
    if (argc > 3 && std::string(argv[3]) != "natural")
        std::sscanf(argv[3], "%dx%d", &size.rwidth(), &size.rheight());

    mov::Movie movie;
    if (mov::Status s = mov::openMovieFile(path, movie); !s) {
        std::fprintf(stderr, "%s\n", s.message.c_str());
        return 1;
    }
    av::MoviePicture::Settings settings;
    if (argc > 4)
        settings.threads = std::atoi(argv[4]);

    // The machine may be shared: each side runs three times, interleaved, and its best run counts.
    double ours = 1e9, theirs = 1e9, dropped = 0;
    for (int round = 0; round < 3; ++round) {
        const Run run = playFor(movie, settings, size, seconds);
        ours = std::min(ours, run.cpu);
        dropped = std::max(dropped, run.dropped);  // the worst run
        std::printf(
            "played %.2f s in %.2f s (clock on %s), pictures due %d, shown %llu "
            "(made ahead %llu), CPU %.2f s\n",
            run.played, run.elapsed, run.bySound ? "the sound" : "the system clock", run.due,
            (unsigned long long)run.shown, (unsigned long long)run.madeAhead, run.cpu);
        const double peerBefore = cpuSeconds(RUSAGE_CHILDREN);
        const std::string command = "ffmpeg -nostdin -v error -re -i '" + path + "' -t " +
                                    std::to_string(seconds) + " -f null - >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0)
            std::fprintf(stderr, "failed: %s\n", command.c_str());
        theirs = std::min(theirs, cpuSeconds(RUSAGE_CHILDREN) - peerBefore);
    }
    std::printf(
        "pictures %s: dropped %.2f %% (<= 1 wanted); CPU %.2f s, ffmpeg -re -f null %.2f s, ratio %.2f "
        "(<= 1.2 wanted)\n",
        size.isEmpty() ? "at natural size"
                       : qPrintable(QString("at %1x%2").arg(size.width()).arg(size.height())),
        dropped, ours, theirs, ours / theirs);
    return 0;
}
