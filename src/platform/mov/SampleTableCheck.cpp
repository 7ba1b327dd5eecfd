// validateSampleTable: the tables of a sample table must agree before a SampleLocator reads them.
#include <algorithm>

#include "platform/mov/SampleLocator.h"

namespace mov {
namespace {

// `what` continues the sentence after "The sample table" and carries no full stop of its own.
Status tableError(const std::string& what) {
    return Status::error(invalidSampleTable, "The sample table " + what + ".");
}

bool keeps(const KeptChildren& kept, FourCC type) {
    return std::find(kept.order.begin(), kept.order.end(), type) != kept.order.end();
}

// Adds up the samples that the entries place in chunks and compares the sum with the sample count.
// With no entries the sum is 0, so an empty table passes only when there are no samples.
Status checkSampleToChunk(const SampleTable& t) {
    const uint64_t chunks = t.chunkOffsets.size();
    uint64_t samples = 0;
    for (size_t i = 0; i < t.sampleToChunk.size(); ++i) {
        const SampleToChunk& e = t.sampleToChunk[i];
        if (i == 0 && e.firstChunk != 1)
            return tableError("'stsc' does not start at chunk 1");
        // Strictly increasing numbers give each entry at least one chunk, which keeps the
        // subtractions below from wrapping.
        if (i > 0 && e.firstChunk <= t.sampleToChunk[i - 1].firstChunk)
            return tableError("'stsc' has chunk numbers that do not increase");
        // The end of the last entry is the chunk count, so a first chunk beyond it would make the
        // range negative.
        if (e.firstChunk > chunks)
            return tableError("'stsc' names chunk " + std::to_string(e.firstChunk) + " but there are only " +
                              std::to_string(chunks) + " chunks");
        if (e.descriptionIndex < 1 || e.descriptionIndex > t.descriptions.size())
            return Status::error(invalidSampleDescIndex, "The sample table names sample description " +
                                                             std::to_string(e.descriptionIndex) + " of " +
                                                             std::to_string(t.descriptions.size()) + ".");
        // The last chunk of the entry, 1-based and inclusive. With entries starting at chunks 1
        // and 3, the first ends at 2, and at 5 samples per chunk it adds 10.
        const uint64_t end = i + 1 < t.sampleToChunk.size() ? t.sampleToChunk[i + 1].firstChunk - 1 : chunks;
        samples += (end - e.firstChunk + 1) * e.samplesPerChunk;
        // Stopping once the sum is too large keeps further additions from wrapping it round to a
        // matching value. The comparison after the loop reports the error.
        if (samples > t.sampleCount)
            break;
    }
    if (samples != t.sampleCount)
        return tableError("puts " + std::to_string(samples) + " samples in chunks but has " +
                          std::to_string(t.sampleCount));
    return Status::success();
}

}  // namespace

Status validateSampleTable(const SampleTable& t) {
    // Comes first, because with the sizes unread the later checks would call the table damaged
    // instead of naming the real reason.
    if (keeps(t.kept, fourcc("stz2")) && t.sampleCount == 0)
        return Status::error(featureUnsupported,
                             "The sample sizes are in a compact table ('stz2'), which this "
                             "program cannot read.");
    // The list of sizes matters only without a constant size, and then SampleLocator indexes it by
    // sample number.
    if (t.constantSampleSize == 0 && t.sampleSizes.size() != t.sampleCount)
        return tableError("lists " + std::to_string(t.sampleSizes.size()) + " sample sizes for " +
                          std::to_string(t.sampleCount) + " samples");

    // Summed in 64 bits, since 32-bit counts could wrap round to the right total. The runs must
    // cover the samples exactly, as a decode time is looked up without a range check.
    uint64_t timed = 0;
    for (const TimeToSample& e : t.timeToSample)
        timed += e.count;
    if (timed != t.sampleCount)
        return tableError("gives durations to " + std::to_string(timed) + " samples but has " +
                          std::to_string(t.sampleCount));

    uint64_t offsets = 0;
    for (const CompositionOffset& e : t.compositionOffsets)
        offsets += e.count;
    // Covering fewer samples is allowed here, unlike above: SampleLocator::compositionOffset gives
    // the remaining ones an offset of 0.
    if (offsets > t.sampleCount)
        return tableError("gives composition offsets to " + std::to_string(offsets) + " samples but has " +
                          std::to_string(t.sampleCount));

    for (size_t i = 0; i < t.syncSamples.size(); ++i) {
        const uint32_t n = t.syncSamples[i];
        if (n < 1 || n > t.sampleCount)
            return tableError("names sync sample " + std::to_string(n) + " of " +
                              std::to_string(t.sampleCount));
        // Equal neighbours are refused too. The sync lookups in SampleLocator search by halves and
        // need the numbers ascending.
        if (i > 0 && n <= t.syncSamples[i - 1])
            return tableError("has sync samples out of order");
    }
    return checkSampleToChunk(t);
}

}  // namespace mov
