// Combining movies, each cut between sync samples: the joining and the reference save in
// milliseconds, and the self-contained save beside a plain copy of the same bytes (cp) and beside
// ffmpeg's concat demuxer with stream copy on the same cut points, in time and in size.
// Usage: combine_bench WORK_FOLDER [--length SECONDS] SOURCE...
// Without --length each movie is cut to nearly the whole; with it, to that many seconds.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Timing.h"
#include "combine/Segments.h"
#include "platform/mov/MovieFile.h"

namespace {

std::string Quoted(const std::string& s) {
    return "'" + s + "'";
}

// A peer's command; when it fails there is no figure to set beside ours, and the bench ends.
void Run(const std::string& command) {
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "failed: %s\n", command.c_str());
        std::exit(1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::vector<std::string> args(argv + 1, argv + argc);
    double length = 0;
    if (args.size() >= 2 && args[1] == "--length") {
        length = std::atof(args.size() > 2 ? args[2].c_str() : "0");
        args.erase(args.begin() + 1, args.begin() + std::min<size_t>(3, args.size()));
    }
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: combine_bench WORK_FOLDER [--length SECONDS] SOURCE...\n");
        return 2;
    }
    const fs::path work = args[0];
    std::vector<mov::Movie> sources(args.size() - 1);
    std::vector<combine::Segment> segments;
    std::ofstream list(work / "concat.txt");
    for (size_t i = 0; i < sources.size(); ++i) {
        const std::string& file = args[i + 1];
        if (mov::Status s = mov::openMovieFile(file, sources[i]); !s)
            return std::fprintf(stderr, "%s: %s\n", file.c_str(), s.message.c_str()), 1;
        // IN a frame or more past a sync sample of a 25 fps movie, OUT half a second before the
        // end or `length` seconds later.
        const double in = 0.04 * double(i + 1);
        const double out = length > 0 ? in + length : combine::DurationSeconds(sources[i]) - 0.52;
        segments.push_back({&sources[i], {in, out}});
        list << "file " << Quoted(fs::absolute(file).string()) << "\ninpoint " << in << "\noutpoint " << out
             << "\n";
    }
    list.close();

    mov::Movie joined;
    size_t failed = 0;
    const double join = best(5, [&] {
        if (!combine::JoinSegments(segments, joined, failed))
            std::exit(1);
    });
    const std::string ref = (work / "combined-ref.mov").string(), self = (work / "combined-self.mov").string();
    const std::string copy = (work / "copy.mov").string(), concat = (work / "concat.mov").string();
    const double reference = best(5, [&] {
        if (!mov::saveReferenceMovie(joined, ref))
            std::exit(1);
    });
    // Each writer starts without its earlier output, so that no run pays for freeing it.
    const double selfContained = best(
        3,
        [&] {
            if (!mov::saveSelfContainedMovie(joined, self))
                std::exit(1);
        },
        [&] { fs::remove(self); });
    const double cp = best(3, [&] { Run("cp " + Quoted(self) + " " + Quoted(copy)); }, [&] { fs::remove(copy); });
    const double ffmpeg = best(
        3,
        [&] {
            Run("ffmpeg -v error -y -f concat -safe 0 -i " + Quoted((work / "concat.txt").string()) + " -c copy " +
                Quoted(concat));
        },
        [&] { fs::remove(concat); });

    const double bytes = double(fs::file_size(self));
    std::printf("%zu sources, joined %.3f s, self-contained %.1f MiB\n", sources.size(),
                combine::DurationSeconds(joined), bytes / (1 << 20));
    row("join the segments", join, "reference save", reference);
    std::printf("reference save: %.3f ms\n", reference * 1000);
    row("self-contained save", selfContained, "cp of the same bytes", cp);
    std::printf("  throughput %.0f MiB/s vs cp %.0f MiB/s: %.2fx (goal >= 0.8x)\n", bytes / selfContained / (1 << 20),
                bytes / cp / (1 << 20), cp / selfContained);
    row("self-contained save", selfContained, "ffmpeg -f concat -c copy", ffmpeg);
    std::printf("  %.2fx the speed of ffmpeg's concat (goal > 1x)\n", ffmpeg / selfContained);
    const double concatBytes = double(fs::file_size(concat));
    std::printf(
        "self-contained size %.3f MiB, ffmpeg -f concat -c copy %.3f MiB: %+.1f %% (goal within 5 %%)\n",
        bytes / (1 << 20), concatBytes / (1 << 20), (bytes / concatBytes - 1) * 100);
    fs::remove(copy);
    return 0;
}
