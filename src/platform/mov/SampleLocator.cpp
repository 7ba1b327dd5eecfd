/*
 * Answers questions about a single sample by binary search over the start of each run. The
 * constructor turns run counts into running totals: first sample per chunk, first sample and
 * decode time per time run, first sample per offset run, and byte sums at fixed intervals. Each
 * lookup finds its run in those totals and goes back to the table for the run's own values. Sample
 * and chunk numbers are 0-based here but 1-based in the table, hence the additions and
 * subtractions of 1.
 */
#include "platform/mov/SampleLocator.h"

#include <algorithm>

namespace mov {
namespace {

// The index of the last run starting at or before `value`: runs of zero length share a start,
// and the last of them is the one that holds it.
template <typename T>
size_t runHolding(const std::vector<T>& starts, T value) {
    // With starts 0, 5, 5, 9 and the value 7, the search stops at index 3 and the result is 2. A
    // value before the first start, or an empty list, gives 0.
    auto it = std::upper_bound(starts.begin(), starts.end(), value);
    return it == starts.begin() ? 0 : size_t(it - starts.begin() - 1);
}

}  // namespace

// The table is held by reference and the totals are not updated later, so it must outlive the
// locator and stay unchanged while the locator is used.
SampleLocator::SampleLocator(const SampleTable& table) : table_(table) {
    const auto& stsc = table.sampleToChunk;
    firstSampleOfChunk_.reserve(table.chunkOffsets.size());
    uint32_t sample = 0;
    for (size_t i = 0; i < stsc.size(); ++i) {
        // An entry holds until the chunk before the next entry's first, and the last one holds to
        // the final chunk. With 4 chunks, 3 samples each from chunk 1 and 2 each from chunk 3, the
        // first samples are 0, 3, 6, 8.
        const size_t end = i + 1 < stsc.size() ? stsc[i + 1].firstChunk - 1 : table.chunkOffsets.size();
        for (size_t chunk = stsc[i].firstChunk - 1; chunk < end; ++chunk) {
            firstSampleOfChunk_.push_back(sample);
            sample += stsc[i].samplesPerChunk;
        }
    }

    uint32_t first = 0;
    uint64_t time = 0;
    for (const TimeToSample& run : table.timeToSample) {
        firstSampleOfTimeRun_.push_back(first);
        decodeTimeOfTimeRun_.push_back(time);
        first += run.count;
        // Widened before multiplying, as a long run's total time can pass 32 bits.
        time += uint64_t(run.count) * run.delta;
    }
    first = 0;
    for (const CompositionOffset& run : table.compositionOffsets) {
        firstSampleOfOffsetRun_.push_back(first);
        first += run.count;
    }

    if (table.constantSampleSize == 0) {
        uint64_t bytes = 0;
        for (size_t i = 0; i < table.sampleSizes.size(); ++i) {
            if (i % sizeStride == 0)
                sizeCheckpoints_.push_back(bytes);
            bytes += table.sampleSizes[i];
        }
    }
}

uint32_t SampleLocator::count() const {
    return table_.sampleCount;
}

uint64_t SampleLocator::bytesBefore(uint32_t sample) const {
    // This case has to come first: no checkpoints are built for a constant size.
    if (table_.constantSampleSize != 0)
        return uint64_t(sample) * table_.constantSampleSize;
    const uint32_t checkpoint = sample / sizeStride;
    // For sample 130 this takes checkpoint 2, the sum before sample 128, and adds the sizes of
    // samples 128 and 129.
    uint64_t bytes = sizeCheckpoints_[checkpoint];
    for (uint32_t i = checkpoint * sizeStride; i < sample; ++i)
        bytes += table_.sampleSizes[i];
    return bytes;
}

SampleLocation SampleLocator::locate(uint32_t sample) const {
    SampleLocation location;
    location.chunk = uint32_t(runHolding(firstSampleOfChunk_, sample));
    const uint32_t first = firstSampleOfChunk_[location.chunk];
    // Samples lie back to back within a chunk, so the offset is the chunk's own plus the sizes of
    // the samples between the chunk's first and this one.
    location.offset = table_.chunkOffsets[location.chunk] + bytesBefore(sample) - bytesBefore(first);
    location.size = table_.constantSampleSize != 0 ? table_.constantSampleSize : table_.sampleSizes[sample];
    const auto& stsc = table_.sampleToChunk;
    auto entry =
        std::upper_bound(stsc.begin(), stsc.end(), location.chunk + 1,
                         [](uint32_t chunk, const SampleToChunk& e) { return chunk < e.firstChunk; });
    // A validated table starts at chunk 1, so there is an entry before the one found.
    location.descriptionIndex = std::prev(entry)->descriptionIndex;
    return location;
}

uint64_t SampleLocator::decodeTime(uint32_t sample) const {
    const size_t run = runHolding(firstSampleOfTimeRun_, sample);
    return decodeTimeOfTimeRun_[run] +
           uint64_t(sample - firstSampleOfTimeRun_[run]) * table_.timeToSample[run].delta;
}

uint32_t SampleLocator::duration(uint32_t sample) const {
    return table_.timeToSample[runHolding(firstSampleOfTimeRun_, sample)].delta;
}

int32_t SampleLocator::compositionOffset(uint32_t sample) const {
    if (firstSampleOfOffsetRun_.empty())
        return 0;
    const size_t run = runHolding(firstSampleOfOffsetRun_, sample);
    const CompositionOffset& entry = table_.compositionOffsets[run];
    // Samples past the end of a short table have no offset.
    return sample - firstSampleOfOffsetRun_[run] < entry.count ? entry.offset : 0;
}

bool SampleLocator::isSync(uint32_t sample) const {
    if (!table_.hasSyncTable)
        return true;
    // The search relies on the ascending order that validateSampleTable checks.
    return std::binary_search(table_.syncSamples.begin(), table_.syncSamples.end(), sample + 1);
}

uint32_t SampleLocator::syncAtOrBefore(uint32_t sample) const {
    if (!table_.hasSyncTable)
        return sample;
    const auto& sync = table_.syncSamples;  // 1-based, ascending
    auto it = std::upper_bound(sync.begin(), sync.end(), sample + 1);
    return it == sync.begin() ? 0 : *(it - 1) - 1;
}

uint32_t SampleLocator::firstSampleOfChunk(uint32_t chunk) const {
    return chunk < firstSampleOfChunk_.size() ? firstSampleOfChunk_[chunk] : count();
}

uint32_t SampleLocator::sampleAtDecodeTime(uint64_t mediaTime) const {
    if (count() == 0)
        return 0;
    const size_t run = runHolding(decodeTimeOfTimeRun_, mediaTime);
    const TimeToSample& entry = table_.timeToSample[run];
    // A run with delta 0 would divide by zero, so its first sample is taken. In a run starting at
    // sample 10 and time 1000 with delta 100, the time 1250 gives 2 samples in, hence sample 12.
    const uint64_t into = entry.delta == 0 ? 0 : (mediaTime - decodeTimeOfTimeRun_[run]) / entry.delta;
    const uint64_t sample = firstSampleOfTimeRun_[run] + into;
    return uint32_t(std::min<uint64_t>(sample, count() - 1));
}

}  // namespace mov
