// Speed of the movie engine's file functions against peers on the same files, in one run:
//   engine_bench SHORT_MOVIE WORK_FOLDER LARGE_MOVIE MOVTOOL
// SHORT_MOVIE is repeated into a two-hour movie (25 fps video, 48 kHz AAC) to time opening and
// reference saving; LARGE_MOVIE (>= 1 GiB) is flattened against cp and ffmpeg's stream copy.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "LongMovie.h"
#include "Timing.h"
#include "platform/mov/MovieFile.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double medianOf(int runs, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(seconds(work));
    return median(times);
}

std::string quoted(const std::string& s) {
    return "'" + s + "'";
}

void shell(const std::string& command) {
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "failed: %s\n", command.c_str());
        std::exit(1);
    }
}

// Drops the file's pages from the page cache so that every run reads it from the disk.
void uncache(const std::string& file) {
    shell("dd if=" + quoted(file) + " iflag=nocache count=0 status=none");
}

template <typename T>
size_t bytesOf(const std::vector<T>& v) {
    return v.capacity() * sizeof(T);
}

size_t modelBytes(const mov::Movie& movie) {
    size_t n = sizeof movie;
    for (const auto& t : movie.tracks) {
        const auto& s = t.media.samples;
        n += sizeof t + bytesOf(s.timeToSample) + bytesOf(s.compositionOffsets) + bytesOf(s.syncSamples) +
             bytesOf(s.sampleToChunk) + bytesOf(s.sampleSizes) + bytesOf(s.chunkOffsets);
        for (const auto& d : s.descriptions)
            n += sizeof d + d.body.capacity();
        for (const auto& r : s.kept.unknown)
            n += sizeof r + r.payload.capacity();
    }
    return n;
}

void row(const char* what, double ours, const char* unit, const char* peer, double theirs, const char* goal) {
    std::printf("%-34s %10.3f %-5s | %-22s %10.3f %-5s | ratio %6.3f  (%s)\n", what, ours, unit, peer, theirs,
                unit, theirs > 0 ? ours / theirs : 0.0, goal);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: engine_bench SHORT_MOVIE WORK_FOLDER LARGE_MOVIE MOVTOOL\n");
        return 2;
    }
    const std::string shortMovie = argv[1], work = argv[2], large = argv[3], movtool = argv[4];
    fs::create_directories(work);

    mov::Movie source;
    mov::Status s = mov::openMovieFile(shortMovie, source);
    if (!s)
        return std::fprintf(stderr, "%s\n", s.message.c_str()), 1;
    const double shortSeconds = double(source.header.duration) / source.header.timeScale;
    const uint32_t times = uint32_t(7200 / shortSeconds + 0.5);
    const std::string longMovie = work + "/two_hours.mov";
    s = mov::saveSelfContainedMovie(repeatedMovie(source, times), longMovie);
    if (!s)
        return std::fprintf(stderr, "%s\n", s.message.c_str()), 1;

    mov::Movie movie;
    const double open = medianOf(5, [&] { s = mov::openMovieFile(longMovie, movie); });
    if (!s)
        return std::fprintf(stderr, "%s\n", s.message.c_str()), 1;
    uint64_t samples = 0;
    for (const auto& t : movie.tracks)
        samples += t.media.samples.sampleCount;
    std::printf("two-hour movie: %s, %llu samples in %zu tracks, %.0f s\n", longMovie.c_str(),
                (unsigned long long)samples, movie.tracks.size(),
                double(movie.header.duration) / movie.header.timeScale);

    const double ffprobe = medianOf(5, [&] { shell("ffprobe -v quiet " + quoted(longMovie)); });
    const double movtoolInfo =
        medianOf(5, [&] { shell(quoted(movtool) + " info " + quoted(longMovie) + " >/dev/null"); });
    row("open (movtool info, process)", movtoolInfo * 1000, "ms", "ffprobe (process)", ffprobe * 1000,
        "<= 0.5");
    row("open (in process)", open * 1000, "ms", "ffprobe (process)", ffprobe * 1000, "<= 0.5");
    std::printf("%-34s %10.2f bytes per sample (goal <= 16)\n", "model memory",
                double(modelBytes(movie)) / samples);

    const double reference =
        medianOf(5, [&] { s = mov::saveReferenceMovie(movie, work + "/two_hours_ref.mov"); });
    if (!s)
        return std::fprintf(stderr, "%s\n", s.message.c_str()), 1;
    std::printf("%-34s %10.3f ms (goal <= 50 ms)\n", "reference save", reference * 1000);

    // Flattening a large movie: each writer reads it from the disk (its pages dropped first),
    // in interleaved rounds; the median of each. Timed once up to the end of the command (the
    // page cache holds the output) and once up to the end of a following sync (on the disk).
    const double mib = double(fs::file_size(large)) / (1 << 20);
    const std::string out = work + "/large_out.mov";
    const std::vector<std::pair<const char*, std::string>> writers = {
        {"cp", "cp " + quoted(large) + " " + quoted(out)},
        {"ffmpeg -c copy",
         "ffmpeg -nostdin -v error -y -i " + quoted(large) + " -map 0 -c copy " + quoted(out)},
        {"movtool save --self-contained",
         quoted(movtool) + " save " + quoted(large) + " " + quoted(out) + " --self-contained"}};
    std::vector<std::vector<double>> cached(writers.size()), synced(writers.size());
    for (int round = 0; round < 5; ++round) {
        for (size_t w = 0; w < writers.size(); ++w) {
            fs::remove(out);
            shell("sync");
            uncache(large);
            auto start = Clock::now();
            shell(writers[w].second);
            cached[w].push_back(std::chrono::duration<double>(Clock::now() - start).count());
            shell("sync");
            synced[w].push_back(std::chrono::duration<double>(Clock::now() - start).count());
        }
    }
    fs::remove(out);
    std::printf("large movie: %s, %.0f MiB\n", large.c_str(), mib);
    const char* goals[] = {">= 0.8", "> 1"};
    for (size_t peer = 0; peer < 2; ++peer) {
        row("self-contained save (page cache)", mib / median(cached[2]), "MiB/s", writers[peer].first,
            mib / median(cached[peer]), goals[peer]);
        row("self-contained save (synced)", mib / median(synced[2]), "MiB/s", writers[peer].first,
            mib / median(synced[peer]), goals[peer]);
    }
    return 0;
}
