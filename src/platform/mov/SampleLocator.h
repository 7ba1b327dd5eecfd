#pragma once
// Finds a sample's place, size and times from the run-length tables without expanding them.

#include <cstdint>
#include <vector>

#include "platform/mov/Model.h"
#include "platform/mov/Status.h"

namespace mov {

struct SampleLocation {
    uint64_t offset = 0;  // in the file of the sample's data reference
    uint32_t size = 0;
    uint32_t chunk = 0;             // 0-based
    uint32_t descriptionIndex = 1;  // 1-based, as in the sample-to-chunk table
};

class SampleLocator {
  public:
    // The table must have passed validateSampleTable.
    explicit SampleLocator(const SampleTable& table);

    uint32_t count() const;
    SampleLocation locate(uint32_t sample) const;  // 0-based sample number
    uint64_t decodeTime(uint32_t sample) const;    // media units
    uint32_t duration(uint32_t sample) const;      // media units
    int32_t compositionOffset(uint32_t sample) const;
    bool isSync(uint32_t sample) const;
    // The last sync sample at or before `sample`; 0 when the first sync sample comes later.
    uint32_t syncAtOrBefore(uint32_t sample) const;
    // The first sample of the chunk (0-based), and the sample count for the chunk past the last.
    uint32_t firstSampleOfChunk(uint32_t chunk) const;
    // The sample whose decode interval holds the media time (the last one past the end).
    uint32_t sampleAtDecodeTime(uint64_t mediaTime) const;

  private:
    uint64_t bytesBefore(uint32_t sample) const;  // sum of the sizes of the samples before it

    const SampleTable& table_;
    std::vector<uint32_t> firstSampleOfChunk_;  // one entry per chunk
    // One entry per run of the time-to-sample and composition-offset tables.
    std::vector<uint32_t> firstSampleOfTimeRun_;
    std::vector<uint64_t> decodeTimeOfTimeRun_;
    std::vector<uint32_t> firstSampleOfOffsetRun_;
    // bytesBefore() of every sizeStride-th sample, so that no lookup adds more than that many sizes.
    static constexpr uint32_t sizeStride = 64;
    std::vector<uint64_t> sizeCheckpoints_;
};

// Checks that the tables agree with each other (counts, chunk numbers, description indexes)
// and are not absurd, so that a SampleLocator never reads outside them.
Status validateSampleTable(const SampleTable& table);

}  // namespace mov
