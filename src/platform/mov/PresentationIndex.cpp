/*
 * Expands the run-length time and composition-offset tables into one composition time per sample,
 * then sorts the samples by it. The constructor does all the work, and the lookups are binary
 * searches over the sorted vectors. Two numberings meet here: positions index shown_, while
 * decode-order sample numbers index composition_ and fill sync_.
 */
#include "platform/mov/PresentationIndex.h"

#include <algorithm>

namespace mov {

PresentationIndex::PresentationIndex(const SampleTable& table) {
    const uint32_t count = table.sampleCount;
    composition_.resize(count);
    shown_.resize(count);

    // One cursor per table moves in step with the samples. The while loops below step over runs
    // with a count of 0, and a sample past the last run gets delta 0 or offset 0.
    size_t timeRun = 0, offsetRun = 0;
    uint32_t leftInTimeRun = table.timeToSample.empty() ? 0 : table.timeToSample[0].count;
    uint32_t leftInOffsetRun = table.compositionOffsets.empty() ? 0 : table.compositionOffsets[0].count;
    int64_t decodeTime = 0;
    for (uint32_t i = 0; i < count; ++i) {
        while (leftInTimeRun == 0 && timeRun + 1 < table.timeToSample.size())
            leftInTimeRun = table.timeToSample[++timeRun].count;
        while (leftInOffsetRun == 0 && offsetRun + 1 < table.compositionOffsets.size())
            leftInOffsetRun = table.compositionOffsets[++offsetRun].count;
        const uint32_t delta = leftInTimeRun ? table.timeToSample[timeRun].delta : 0;
        const int32_t offset = leftInOffsetRun ? table.compositionOffsets[offsetRun].offset : 0;
        if (leftInTimeRun)
            --leftInTimeRun;
        if (leftInOffsetRun)
            --leftInOffsetRun;

        // With deltas of 10 and offsets 10, 20, 0, the times are 10, 30, 20, so the samples show
        // in the order 0, 2, 1 and end_ becomes 40.
        composition_[i] = decodeTime + offset;
        shown_[i] = {composition_[i], i};
        end_ = std::max(end_, composition_[i] + int64_t(delta));
        decodeTime += delta;
    }
    // Samples with equal times stay in decode order, so shownAt picks the last decoded of them.
    std::stable_sort(shown_.begin(), shown_.end(),
                     [](const Entry& a, const Entry& b) { return a.time < b.time; });

    allSync_ = !table.hasSyncTable;
    // Sample numbers in the table are 1-based. Those outside the table are dropped, and the rest
    // are sorted below because syncAtOrBefore searches by halves.
    for (uint32_t n : table.syncSamples)
        if (n >= 1 && n <= count)
            sync_.push_back(n - 1);
    std::sort(sync_.begin(), sync_.end());
}

std::optional<size_t> PresentationIndex::shownAt(int64_t mediaTime) const {
    if (shown_.empty() || mediaTime < shown_.front().time || mediaTime >= end_)
        return std::nullopt;
    auto it = std::upper_bound(shown_.begin(), shown_.end(), mediaTime,
                               [](int64_t t, const Entry& e) { return t < e.time; });
    // The check against the first entry's time means at least one entry is at or before mediaTime,
    // so the subtraction cannot wrap.
    return size_t(it - shown_.begin()) - 1;
}

std::optional<size_t> PresentationIndex::firstAfter(int64_t mediaTime) const {
    auto it = std::upper_bound(shown_.begin(), shown_.end(), mediaTime,
                               [](int64_t t, const Entry& e) { return t < e.time; });
    if (it == shown_.end())
        return std::nullopt;
    return size_t(it - shown_.begin());
}

uint32_t PresentationIndex::syncAtOrBefore(uint32_t sample) const {
    if (allSync_)
        return sample;
    auto it = std::upper_bound(sync_.begin(), sync_.end(), sample);
    // A table whose first sync sample comes late: start from the beginning.
    return it == sync_.begin() ? 0 : *(it - 1);
}

}  // namespace mov
