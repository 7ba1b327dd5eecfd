// Combining ten movies, each cut between sync samples: the joining and the reference save in
// milliseconds, and the self-contained save beside a plain copy of the same bytes (cp) and beside
// ffmpeg's concat demuxer with stream copy on the same cut points.
// Usage: combine_bench WORK_FOLDER SOURCE...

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

bool Run(const std::string& command) {
    return std::system(command.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: combine_bench WORK_FOLDER SOURCE...\n");
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path work = argv[1];
    std::vector<mov::Movie> sources(size_t(argc - 2));
    std::vector<combine::Segment> segments;
    std::ofstream list(work / "concat.txt");
    for (size_t i = 0; i < sources.size(); ++i) {
        if (mov::Status s = mov::openMovieFile(argv[i + 2], sources[i]); !s)
            return std::fprintf(stderr, "%s: %s\n", argv[i + 2], s.message.c_str()), 1;
        // IN and OUT one frame and a half second past a sync sample of a 25 fps movie.
        const double in = 0.04 * double(i + 1), out = combine::DurationSeconds(sources[i]) - 0.52;
        segments.push_back({&sources[i], {in, out}});
        list << "file " << Quoted(fs::absolute(argv[i + 2]).string()) << "\ninpoint " << in << "\noutpoint " << out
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
    fs::remove(copy);
    return 0;
}
