#pragma once
// Timing of the benchmarks: the wall time of a piece of work, and the median of several.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// Seconds that `work` takes.
double seconds(const std::function<void()>& work);

double median(std::vector<double> values);

// The fastest of `runs` runs of `work`, each after an untimed `before`.
double fastest(int runs, const std::function<void()>& work, const std::function<void()>& before = {});

// The peer of a writer: the fastest of `runs` plain writes of `bytes` bytes into a new file at `path`.
double plainWrite(const std::string& path, size_t bytes, int runs);
