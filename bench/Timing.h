#pragma once
// Timing of the benchmarks: the wall time of a piece of work, and the median of several.

#include <functional>
#include <vector>

// Seconds that `work` takes.
double seconds(const std::function<void()>& work);

double median(std::vector<double> values);
