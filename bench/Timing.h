#pragma once
// Timing of the benchmarks: the wall time of a piece of work, the median of several, the fastest
// of several runs, and the printed row of a figure beside its peer's.

#include <functional>
#include <vector>

// Seconds that `work` takes.
double seconds(const std::function<void()>& work);

double median(std::vector<double> values);

// The fastest of `runs` runs of `work`; `before` runs untimed ahead of each.
double best(
    int runs, const std::function<void()>& work, const std::function<void()>& before = [] {});

// One figure in milliseconds beside the peer's, with their ratio.
void row(const char* what, double ours, const char* peer, double theirs);
