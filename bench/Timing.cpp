/*
 * Times work on a clock that never steps back and prints the figures. best calls seconds once per
 * run, and plainWrite builds on best to time a bare file write for comparison.
 */
#include "Timing.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

double seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
    // Sorts its own copy, so the caller's order stays. An even count gives the upper middle: of
    // four values, the third smallest.
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double best(int runs, const std::function<void()>& work, const std::function<void()>& before) {
    double fastest = 1e9;
    for (int i = 0; i < runs; ++i) {
        before();
        fastest = std::min(fastest, seconds(work));
    }
    return fastest;
}

double plainWrite(const std::string& path, size_t bytes, int runs) {
    // Filled once, outside the timed work, so only opening, writing and closing count.
    const std::vector<char> same(bytes, 'x');
    const double fastest = best(
        runs,
        [&] {
            std::FILE* f = std::fopen(path.c_str(), "wb");
            std::fwrite(same.data(), 1, same.size(), f);
            std::fclose(f);
        },
        [&] { std::filesystem::remove(path); });
    std::filesystem::remove(path);
    return fastest;
}

void row(const char* what, double ours, const char* peer, double theirs) {
    // Takes seconds and prints milliseconds; a ratio above 1 means ours took longer.
    std::printf("%-34s %10.4f ms | %-28s %10.4f ms | ratio %7.3f\n", what, ours * 1000, peer, theirs * 1000,
                ours / theirs);
}
