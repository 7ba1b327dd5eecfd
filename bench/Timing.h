#pragma once
// Timing of the benchmarks: the wall time of a piece of work, the median of several, the fastest
// of several runs, and the printed row of a figure beside its peer's.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// Seconds that `work` takes.
double seconds(const std::function<void()>& work);

double median(std::vector<double> values);

// The fastest of `runs` runs of `work`; `before` runs untimed ahead of each.
double best(
    int runs, const std::function<void()>& work, const std::function<void()>& before = [] {});

// The peer of a writer: the fastest of `runs` plain writes of `bytes` bytes into a new file at `path`.
double plainWrite(const std::string& path, size_t bytes, int runs);

// One figure in milliseconds beside the peer's, with their ratio.
void row(const char* what, double ours, const char* peer, double theirs);
