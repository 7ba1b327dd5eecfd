/*
 * Joins two media by extending the destination's tables, while the chunk offsets keep pointing
 * into the files where the samples already lie. shareMedia settles the time scale first, then adds
 * descriptions and data references, then the runs, sync numbers, chunks and sizes, and finally the
 * duration. The order matters because the destination's old duration, sample count and chunk count
 * are what shift the appended entries. The resulting SharedMedia tells the caller how to convert
 * media times of either side, such as those of edits.
 */
#include "platform/mov/MediaSharing.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <string>

#include "platform/mov/DataReferences.h"

namespace mov {

namespace {

// The destination's index (1-based) of a reference to the file that holds a source sample.
uint16_t referenceIn(Media& dst, const Movie& srcMovie, const DataReference& ref) {
    // A self reference without a resolved path still means the source movie's own file. Any other
    // unresolved reference gives an empty path, which matches nothing below, so two unknown files
    // are not taken for one.
    const std::string path = !ref.resolvedPath.empty() ? ref.resolvedPath : ref.isSelf() ? srcMovie.path : "";
    for (size_t i = 0; i < dst.dataReferences.size(); ++i)
        if (!path.empty() && dst.dataReferences[i].resolvedPath == path)
            return uint16_t(i + 1);
    // Flags must be cleared because a new DataReference is a self reference by default, which
    // would send the player to the destination's own file.
    DataReference external;
    external.type = fourcc("alis");
    external.flags = 0;
    external.resolvedPath = path;
    if (!ref.isSelf()) {  // keep the source's own record of the file
        external.type = ref.type;
        external.version = ref.version;
        external.data = ref.data;
    }
    dst.dataReferences.push_back(external);
    return uint16_t(dst.dataReferences.size());
}

// The data reference index of a description: the two bytes after the six reserved ones.
uint16_t referenceIndexOf(const SampleDescription& d) {
    // The index is big-endian, so bytes 0 and 2 give 2. As indexes start at 1, a result of 0 can
    // stand for a body too short to hold one.
    return d.body.size() >= 8 ? uint16_t(d.body[6] << 8 | d.body[7]) : 0;
}

// A body that is too short is padded with zeros to 8 bytes, so the index always has its place.
void setReferenceIndex(SampleDescription& d, uint16_t index) {
    if (d.body.size() < 8)
        d.body.resize(8, 0);
    d.body[6] = uint8_t(index >> 8);
    d.body[7] = uint8_t(index);
}

// Per-sample tables the appended samples would leave wrong; the player does without them.
bool describesSamples(FourCC type) {
    return type == fourcc("sdtp") || type == fourcc("stps") || type == fourcc("cslg") ||
           type == fourcc("sbgp") || type == fourcc("sgpd");
}

void dropPerSampleTables(KeptChildren& kept) {
    // Both lists must lose the same types: the writer walks the order and takes the raw atoms from
    // the other list, so a type left in only one would put them out of step.
    std::erase_if(kept.order, describesSamples);
    std::erase_if(kept.unknown, [](const RawAtom& a) { return describesSamples(a.type); });
}

// This form of std::equal also compares lengths, so a list that is merely the beginning of the
// other does not match.
template <typename T, typename Same>
bool sameRuns(const std::vector<T>& a, const std::vector<T>& b, Same same) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), same);
}

// Gives an empty string when the index names no reference or the reference has no known file.
std::string fileOf(const Movie& movie, const Media& media, const SampleDescription& d) {
    const uint16_t index = referenceIndexOf(d);
    if (index < 1 || index > media.dataReferences.size())
        return "";
    const DataReference& ref = media.dataReferences[index - 1];
    return !ref.resolvedPath.empty() ? ref.resolvedPath : ref.isSelf() ? movie.path : "";
}

// Whether two media hold the same samples of the same files (a track and its copy).
bool sameSamples(const Movie& srcMovie, const Media& a, const Media& b) {
    const SampleTable &x = a.samples, &y = b.samples;
    if (a.timeScale != b.timeScale || x.sampleCount != y.sampleCount || x.chunkOffsets != y.chunkOffsets ||
        x.constantSampleSize != y.constantSampleSize || x.sampleSizes != y.sampleSizes ||
        x.descriptions.size() != y.descriptions.size())
        return false;
    // Equal offsets in different files are different samples, so each pair of descriptions must
    // also lead to the same file. Two unknown files do not count as equal.
    for (size_t i = 0; i < x.descriptions.size(); ++i) {
        const SampleDescription &p = x.descriptions[i], &q = y.descriptions[i];
        if (p.format != q.format || fileOf(srcMovie, a, p) != fileOf(srcMovie, b, q) ||
            fileOf(srcMovie, a, p).empty())
            return false;
    }
    return sameRuns(x.timeToSample, y.timeToSample,
                    [](auto& p, auto& q) { return p.count == q.count && p.delta == q.delta; }) &&
           sameRuns(x.sampleToChunk, y.sampleToChunk, [](auto& p, auto& q) {
               return p.firstChunk == q.firstChunk && p.samplesPerChunk == q.samplesPerChunk &&
                      p.descriptionIndex == q.descriptionIndex;
           });
}

// Whether the table's sample durations and composition offsets still fit their 32-bit fields
// when multiplied by `factor`.
bool timesFit(const Media& media, uint64_t factor) {
    // A duration may fill at most half of the 64-bit range after the multiplication, so that the
    // sum of two checked durations in shareMedia cannot wrap. The factor must not be 0.
    const SampleTable& table = media.samples;
    // The edits' media times are checked where they are multiplied: a damaged file's edits may
    // lie past the media's end.
    if (media.duration > std::numeric_limits<uint64_t>::max() / 2 / factor)
        return false;
    for (const TimeToSample& run : table.timeToSample)
        if (uint64_t(run.delta) * factor > std::numeric_limits<uint32_t>::max())
            return false;
    // Widening before taking the absolute value keeps -2147483648 well defined; that offset is
    // refused even with factor 1.
    for (const CompositionOffset& run : table.compositionOffsets)
        if (uint64_t(std::llabs(run.offset)) * factor > uint64_t(std::numeric_limits<int32_t>::max()))
            return false;
    return true;
}

// Only the times change, not the run counts. Callers check the factor with timesFit first, since
// the casts would silently cut off a larger result.
void multiplyTimes(std::vector<TimeToSample>& durations, std::vector<CompositionOffset>& offsets,
                   uint64_t factor) {
    for (TimeToSample& run : durations)
        run.delta = uint32_t(run.delta * factor);
    for (CompositionOffset& run : offsets)
        run.offset = int32_t(run.offset * int64_t(factor));
}

}  // namespace

Status timesTooLongFor(uint32_t joinedTimeScale) {
    return Status::error(featureUnsupported, "The samples last too long for the time scale " +
                                                 std::to_string(joinedTimeScale) + " that both media need.");
}

Status joinedTimeScale(FourCC mediaType, uint32_t a, uint32_t b, uint32_t& common) {
    if (a == b) {
        common = a;
        return Status::success();
    }
    if (mediaType == fourcc("soun"))
        return Status::error(featureUnsupported, "The sounds have different sample rates (" + std::to_string(a) +
                                                     " and " + std::to_string(b) + ").");
    // For 600 and 2500 the result is 15000. The least common multiple of two 32-bit numbers always
    // fits in 64 bits, so the limit can be tested afterwards. A scale of 0 has no multiple and is
    // refused.
    const uint64_t multiple = a && b ? std::lcm(uint64_t(a), uint64_t(b)) : 0;
    if (multiple == 0 || multiple > std::numeric_limits<uint32_t>::max())
        return Status::error(featureUnsupported, "The time scales " + std::to_string(a) + " and " +
                                                     std::to_string(b) + " have no common time scale.");
    common = uint32_t(multiple);
    return Status::success();
}

Status shareMedia(const Movie& srcMovie, const Track& src, Track& dst, SharedMedia& placement) {
    const SampleTable& from = src.media.samples;
    SampleTable& to = dst.media.samples;
    // Start 0 and factors 1 leave times unchanged, which is the right answer for the early return
    // below, and nothing remains from an earlier call.
    placement = SharedMedia{};
    if (to.sampleCount > 0 && sameSamples(srcMovie, src.media, dst.media))
        return Status::success();  // the destination plays these very samples already
    if (Status st = checkSampleReferences(src); !st)
        return st;
    const bool fresh = to.sampleCount == 0;
    if (!fresh && dst.media.timeScale != src.media.timeScale) {
        uint32_t common = 0;
        if (Status st = joinedTimeScale(src.media.type(), dst.media.timeScale, src.media.timeScale, common); !st)
            return st;
        // Both divisions are exact. With scales 600 and 2500 joined at 15000, the destination's
        // factor is 25 and the source's 6, so a destination delta of 20 becomes 500 and a source
        // delta of 100 becomes 600.
        placement.destinationFactor = common / dst.media.timeScale;
        placement.sourceFactor = common / src.media.timeScale;
        // Both sides are checked before either is multiplied, so a refusal leaves the destination
        // as it was.
        if (!timesFit(dst.media, placement.destinationFactor) || !timesFit(src.media, placement.sourceFactor))
            return timesTooLongFor(common);
        multiplyTimes(to.timeToSample, to.compositionOffsets, placement.destinationFactor);
        dst.media.duration *= placement.destinationFactor;
        dst.media.timeScale = common;
    }

    // Descriptions, each pointing at a reference to the file that holds its samples.
    std::vector<uint32_t> descriptionIndex;  // source index - 1 -> destination index
    for (const SampleDescription& d : from.descriptions) {
        SampleDescription copy = d;
        const uint16_t srcRef = referenceIndexOf(d);
        // An index outside the source's list is copied unchanged, as there is no reference to
        // carry over.
        if (srcRef >= 1 && srcRef <= src.media.dataReferences.size())
            setReferenceIndex(copy, referenceIn(dst.media, srcMovie, src.media.dataReferences[srcRef - 1]));
        // The body contains the reference index, so this comparison has to follow its update:
        // descriptions with equal fields but different files then stay separate.
        auto same = std::find_if(
            to.descriptions.begin(), to.descriptions.end(),
            [&](const SampleDescription& e) { return e.format == copy.format && e.body == copy.body; });
        if (same == to.descriptions.end()) {
            to.descriptions.push_back(copy);
            descriptionIndex.push_back(uint32_t(to.descriptions.size()));
        } else {
            descriptionIndex.push_back(uint32_t(same - to.descriptions.begin()) + 1);
        }
    }

    // The duration is already in the joined scale here and does not yet include the source. One
    // second at 600 gives start 15000 in scale 15000, and source time 2500 with factor 6 lands at
    // 30000.
    placement.start = fresh ? 0 : dst.media.duration;
    // Taking over the sync flag and the constant size makes the merging steps below find both
    // sides alike. The source's kept per-sample atoms remain valid too, because its samples keep
    // their numbers.
    if (fresh) {
        dst.media.timeScale = src.media.timeScale;
        to.timeToSample.clear();
        to.compositionOffsets.clear();
        to.sampleToChunk.clear();
        to.chunkOffsets.clear();
        to.sampleSizes.clear();
        to.syncSamples.clear();
        to.hasSyncTable = from.hasSyncTable;
        to.constantSampleSize = from.constantSampleSize;
        to.compositionVersion = from.compositionVersion;
        to.kept = from.kept;
    } else {
        dropPerSampleTables(to.kept);
    }
    // Read after the clearing above, so both are 0 for a destination without samples and nothing
    // is shifted.
    const uint32_t oldCount = to.sampleCount;
    const uint32_t oldChunks = uint32_t(to.chunkOffsets.size());

    // The source track is const, so its times are multiplied in copies.
    std::vector<TimeToSample> durations = from.timeToSample;
    std::vector<CompositionOffset> offsets = from.compositionOffsets;
    multiplyTimes(durations, offsets, placement.sourceFactor);
    to.timeToSample.insert(to.timeToSample.end(), durations.begin(), durations.end());

    // Once one side has offsets, the runs must cover the samples of both. If 10 old samples have
    // none, a run of 10 zeros goes first; otherwise the source's offsets would apply to the old
    // samples.
    if (!offsets.empty() || !to.compositionOffsets.empty()) {
        if (to.compositionOffsets.empty() && oldCount > 0)
            to.compositionOffsets.push_back({oldCount, 0});
        if (offsets.empty())
            to.compositionOffsets.push_back({from.sampleCount, 0});
        else
            to.compositionOffsets.insert(to.compositionOffsets.end(), offsets.begin(), offsets.end());
        to.compositionVersion = std::max(to.compositionVersion, from.compositionVersion);
    }

    // The old samples are listed before any source number is added, which keeps the table
    // ascending. When neither side has a table, none is made.
    if (from.hasSyncTable != to.hasSyncTable) {
        // One side has every sample as a sync sample: list them so that the table holds both.
        if (!to.hasSyncTable)
            for (uint32_t n = 1; n <= oldCount; ++n)
                to.syncSamples.push_back(n);
        to.hasSyncTable = true;
        if (!from.hasSyncTable)
            for (uint32_t n = 1; n <= from.sampleCount; ++n)
                to.syncSamples.push_back(oldCount + n);
    }
    // Sync numbers count from 1 over the whole table: after 10 old samples, source samples 1 and 4
    // become 11 and 14.
    if (from.hasSyncTable)
        for (uint32_t n : from.syncSamples)
            to.syncSamples.push_back(oldCount + n);

    // A run lasts until the first chunk of the next one, so the shift also ends the destination's
    // last run correctly. After 4 old chunks, a source run starting at chunk 1 starts at 5.
    for (SampleToChunk run : from.sampleToChunk) {
        run.firstChunk += oldChunks;
        if (run.descriptionIndex >= 1 && run.descriptionIndex <= descriptionIndex.size())
            run.descriptionIndex = descriptionIndex[run.descriptionIndex - 1];
        to.sampleToChunk.push_back(run);
    }

    // Only two equal, non-zero constant sizes can stay a constant. Otherwise sizes are listed one
    // by one: 3 samples of 4 bytes joined with 2 of 6 give 4, 4, 4, 6, 6. The old constant must be
    // expanded before it is set to 0.
    if (to.constantSampleSize != from.constantSampleSize || to.constantSampleSize == 0) {
        if (to.constantSampleSize != 0)
            to.sampleSizes.assign(oldCount, to.constantSampleSize);
        to.constantSampleSize = 0;
        if (from.constantSampleSize != 0)
            to.sampleSizes.insert(to.sampleSizes.end(), from.sampleCount, from.constantSampleSize);
        else
            to.sampleSizes.insert(to.sampleSizes.end(), from.sampleSizes.begin(), from.sampleSizes.end());
    }
    to.sampleCount = oldCount + from.sampleCount;

    // Offsets need no shift, since each counts from the start of the file its description refers
    // to.
    to.chunkOffsets.insert(to.chunkOffsets.end(), from.chunkOffsets.begin(), from.chunkOffsets.end());
    to.chunkOffsets64 = to.chunkOffsets64 || from.chunkOffsets64;

    dst.media.duration += src.media.duration * placement.sourceFactor;
    return Status::success();
}

}  // namespace mov
