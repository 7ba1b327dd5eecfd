/*
 * Plans a self-contained movie by cutting the tracks' samples into chunks of about half a second
 * and interleaving them. planFlatten trims a copy of the movie, calls planTrack for each track in
 * turn and then layOut once. planTrack appends chunks and the byte ranges they need, still in
 * track order. layOut sorts the chunks, gives them file offsets, puts the ranges in writing order
 * and rebuilds the chunk tables. Chunks find their ranges by index, so the ranges must keep their
 * order until layOut has used them.
 */
#include "platform/mov/FlattenPlan.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "platform/mov/ByteIO.h"
#include "platform/mov/DataReferences.h"
#include "platform/mov/ShownSamples.h"
#include "platform/mov/SoundPacking.h"
#include "platform/mov/TopLevelAtoms.h"

namespace mov {

namespace {

// A chunk of the new file: consecutive samples of one track with one description.
struct NewChunk {
    // An index into the movie's tracks, not a track ID.
    uint32_t track = 0;
    uint64_t slot = 0;  // interleave slot of its first sample
    uint32_t samples = 0;
    uint32_t descriptionIndex = 1;
    // Counts from the copies as planTrack filled them; the indexes no longer fit once layOut has
    // put the copies in writing order.
    size_t firstCopy = 0, copyCount = 0;  // its ranges in the plan's copies
    uint64_t offset = 0;                  // in the new file
};

// Movie seconds at which the media time `mediaTime` plays, for ordering only: the first edit
// places the media on the movie's timeline.
struct TrackClock {
    double startSeconds = 0;  // movie time of media time 0
    double mediaScale = 1;
    double seconds(uint64_t mediaTime) const { return startSeconds + double(mediaTime) / mediaScale; }
};

TrackClock clockOf(const Track& track, uint32_t movieScale) {
    TrackClock c;
    // A missing time scale counts as 1 to avoid dividing by zero.
    c.mediaScale = track.media.timeScale ? double(track.media.timeScale) : 1.0;
    double empty = 0;
    for (const auto& e : track.edits) {
        if (e.empty()) {
            empty += double(e.duration) / (movieScale ? movieScale : 1);
            continue;
        }
        // With a movie scale of 600 and a media scale of 1000, an empty edit of 1200 followed by
        // an edit from media time 500 gives 2 - 0.5 = 1.5. Media time 500 then plays at 1.5 + 0.5
        // = 2 seconds, right after the empty edit.
        c.startSeconds = empty - double(e.mediaTime) / c.mediaScale;
        break;
    }
    return c;
}

// Holds references to the movie and the plan, so both must outlive it.
class Planner {
  public:
    Planner(const Movie& movie, FlattenPlan& plan) : movie_(movie), plan_(plan) {}

    Status planTrack(uint32_t index);
    void layOut(const std::string& target);

  private:
    Status sourceOf(const Track& track, uint32_t descriptionIndex, uint32_t& source);
    void addCopy(uint32_t source, uint64_t offset, uint64_t size);

    const Movie& movie_;
    FlattenPlan& plan_;
    std::vector<NewChunk> chunks_;
    std::map<std::string, uint32_t> sourceIndex_;
};

Status Planner::sourceOf(const Track& track, uint32_t descriptionIndex, uint32_t& source) {
    std::string path;
    if (Status s = samplesFile(track, descriptionIndex, path); !s)
        return s;
    // emplace leaves a known path alone and returns its index, so tracks that read from the same
    // path share one source.
    auto [it, added] = sourceIndex_.emplace(path, uint32_t(plan_.sources.size()));
    if (added)
        plan_.sources.push_back(path);
    source = it->second;
    return Status::success();
}

void Planner::addCopy(uint32_t source, uint64_t offset, uint64_t size) {
    NewChunk& chunk = chunks_.back();
    // Ranges are joined only inside one chunk, since layOut may put other tracks' chunks between
    // two chunks. Within a chunk, 200 bytes at 1000 followed by 50 bytes at 1200 become one range
    // of 250 bytes.
    if (chunk.copyCount > 0) {
        CopyRange& last = plan_.copies.back();
        if (last.source == source && last.offset + last.size == offset) {
            last.size += size;
            return;
        }
    }
    plan_.copies.push_back({source, offset, size});
    ++chunk.copyCount;
}

// Walks the samples in decode order, chunk by chunk of the source, and cuts new chunks at each
// interleave slot and wherever the description changes.
Status Planner::planTrack(uint32_t index) {
    const Track& track = movie_.tracks[index];
    const SampleTable& table = track.media.samples;
    if (table.sampleCount == 0)
        return Status::success();
    TrackClock clock = clockOf(track, movie_.header.timeScale);

    size_t sttsRun = 0;
    uint32_t sttsLeft = table.timeToSample.empty() ? 0 : table.timeToSample[0].count;
    uint64_t decodeTime = 0;
    // Moves decodeTime over the given number of samples. With runs of 2 samples of 100 and 3 of
    // 50, advancing by 3 adds 200, enters the second run and adds 50, which leaves 2 samples in
    // it. Past the last run the time stands still.
    auto advanceTime = [&](uint64_t samples) {
        while (samples > 0 && sttsRun < table.timeToSample.size()) {
            uint64_t step = std::min<uint64_t>(samples, sttsLeft);
            decodeTime += step * table.timeToSample[sttsRun].delta;
            samples -= step;
            sttsLeft -= uint32_t(step);
            if (sttsLeft == 0 && ++sttsRun < table.timeToSample.size())
                sttsLeft = table.timeToSample[sttsRun].count;
        }
    };
    auto slotOf = [&](uint64_t mediaTime) {
        // Media that an edit skips at the start can have a negative time, which must not be
        // converted to an unsigned slot; it goes to slot 0. A time of 1.2 seconds gives 2.4, so
        // slot 2.
        double s = std::max(0.0, clock.seconds(mediaTime));
        return uint64_t(std::floor(s / kInterleaveSeconds));
    };

    uint32_t sample = 0;
    const size_t chunkCount = table.chunkOffsets.size();
    for (size_t run = 0; run < table.sampleToChunk.size() && sample < table.sampleCount; ++run) {
        const SampleToChunk& entry = table.sampleToChunk[run];
        // Chunk numbers in the table count from 1. If this run starts at chunk 1 and the next at
        // 4, this one covers indexes 0 to 2 and ends before 3.
        size_t nextFirst =
            run + 1 < table.sampleToChunk.size() ? table.sampleToChunk[run + 1].firstChunk - 1 : chunkCount;
        // Keeps a run that names chunks beyond the offset table from reading past its end.
        size_t lastChunk = std::min(nextFirst, chunkCount);
        uint32_t source = 0;
        Status s = sourceOf(track, entry.descriptionIndex, source);
        if (!s)
            return s;
        std::optional<SoundPacking> packing = soundPacking(track.media, entry.descriptionIndex);
        for (size_t chunk = entry.firstChunk - 1; chunk < lastChunk && sample < table.sampleCount; ++chunk) {
            uint64_t offset = table.chunkOffsets[chunk];
            // The last chunk may be declared larger than the samples that are left.
            uint32_t inChunk = std::min(entry.samplesPerChunk, table.sampleCount - sample);
            // Sound counted in frames keeps its chunks whole: readers cut its packets at the
            // chunk boundaries, so new boundaries would change the packets. Other media moves
            // sample by sample.
            uint32_t step = packing ? inChunk : 1;
            for (uint32_t done = 0; done < inChunk;) {
                uint32_t n = std::min(step, inChunk - done);
                // A sample beyond the size table ends its chunk early, so that `sample` falls
                // behind and the check after the loops can report the track.
                uint64_t size = 0;
                if (packing)
                    size = packing->bytes(n);
                else if (table.constantSampleSize)
                    size = table.constantSampleSize;
                else if (sample < table.sampleSizes.size())
                    size = table.sampleSizes[sample];
                else
                    break;
                // Taken before advanceTime, so it is the slot in which these samples begin.
                uint64_t slot = slotOf(decodeTime);
                // The track is compared too, because the last chunk in the list may belong to the
                // track planned before and have the same slot.
                if (packing || chunks_.empty() || chunks_.back().track != index ||
                    chunks_.back().slot != slot ||
                    chunks_.back().descriptionIndex != entry.descriptionIndex) {
                    // Must come before addCopy, which adds to the last chunk; the current number
                    // of copies is the index of this chunk's first range.
                    chunks_.push_back({index, slot, 0, entry.descriptionIndex, plan_.copies.size(), 0, 0});
                }
                addCopy(source, offset, size);
                chunks_.back().samples += n;
                offset += size;
                sample += n;
                done += n;
                advanceTime(n);
            }
        }
    }
    if (sample != table.sampleCount)
        return Status::error(invalidSampleTable, "The chunks of track " +
                                                     std::to_string(track.header.trackId) +
                                                     " hold fewer samples than its tables list");
    return Status::success();
}

// The size field counts its own header: 1000 media bytes give 1008. When the sum no longer fits 32
// bits, a size of 1 says that a 64-bit size follows the type, and the header takes 16 bytes.
Bytes headOf(const Movie& movie, uint64_t mediaBytes) {
    ByteWriter w;
    w.bytes(fileStart(movie));
    if (mediaBytes + 8 > 0xFFFFFFFFu) {
        w.u32(1);
        w.u32(fourcc("mdat"));
        w.u64(mediaBytes + 16);
    } else {
        w.u32(uint32_t(mediaBytes + 8));
        w.u32(fourcc("mdat"));
    }
    return w.take();
}

void Planner::layOut(const std::string& target) {
    // Tracks' chunks in slot order; within a slot, in track order.
    std::vector<size_t> order(chunks_.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Two tracks with chunks in slots 0 and 1 come out as slot 0 of both, then slot 1 of both. The
    // stable sort keeps chunks of one track in the same slot in their decode order.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (chunks_[a].slot != chunks_[b].slot)
            return chunks_[a].slot < chunks_[b].slot;
        return chunks_[a].track < chunks_[b].track;
    });

    // The sum comes first because the length of the head depends on it, and the first chunk's
    // offset depends on that length.
    plan_.mediaBytes = 0;
    for (const auto& c : plan_.copies)
        plan_.mediaBytes += c.size;
    plan_.head = headOf(movie_, plan_.mediaBytes);

    std::vector<CopyRange> copies;
    copies.reserve(plan_.copies.size());
    uint64_t position = plan_.head.size();
    for (size_t i : order) {
        NewChunk& chunk = chunks_[i];
        chunk.offset = position;
        for (size_t k = 0; k < chunk.copyCount; ++k) {
            const CopyRange& c = plan_.copies[chunk.firstCopy + k];
            copies.push_back(c);
            position += c.size;
        }
    }
    plan_.copies = std::move(copies);

    Movie& out = plan_.movie;
    out = movie_;
    out.fileType = FileType{};
    out.path = target;
    for (auto& track : out.tracks) {
        Media& media = track.media;
        // One reference to the new file itself replaces the old list, so every description must
        // point to entry 1, counted from 1.
        media.dataReferences = {selfReference(target)};
        for (auto& d : media.samples.descriptions)
            d.setDataReferenceIndex(1);
        media.samples.sampleToChunk.clear();
        media.samples.chunkOffsets.clear();
        media.handler.pascalName = true;
        media.dataHandler.pascalName = true;
    }
    for (const NewChunk& chunk : chunks_) {  // in each track's own order
        SampleTable& table = out.tracks[chunk.track].media.samples;
        auto& runs = table.sampleToChunk;
        // Chunks of 12, 12 and 5 samples with one description give two runs, starting at chunks 1
        // and 3. The start is the number of offsets so far plus 1, so the run must be added before
        // this chunk's offset.
        if (runs.empty() || runs.back().samplesPerChunk != chunk.samples ||
            runs.back().descriptionIndex != chunk.descriptionIndex)
            runs.push_back({uint32_t(table.chunkOffsets.size() + 1), chunk.samples, chunk.descriptionIndex});
        table.chunkOffsets.push_back(chunk.offset);
    }
    for (auto& track : out.tracks) {
        SampleTable& table = track.media.samples;
        // Only the last offset is tested, which relies on the offsets of a track rising along its
        // chunks.
        table.chunkOffsets64 = !table.chunkOffsets.empty() && table.chunkOffsets.back() > 0xFFFFFFFFu;
    }
}

}  // namespace

Status planFlatten(const Movie& movie, const std::string& target, FlattenPlan& plan) {
    plan = FlattenPlan{};
    // Trimming changes the tracks, so it works on a copy and the caller's movie stays as it is.
    Movie shown = movie;
    for (Track& track : shown.tracks)
        keepSamplesNeeded(track, movie.header.timeScale);
    Planner planner(shown, plan);
    for (uint32_t i = 0; i < shown.tracks.size(); ++i) {
        // A failure leaves the plan partly filled, so the caller must not use it.
        Status s = planner.planTrack(i);
        if (!s)
            return s;
    }
    planner.layOut(target);
    return Status::success();
}

}  // namespace mov
