#include "platform/mov/ShownSamples.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "platform/mov/ByteIO.h"
#include "platform/mov/EditMap.h"
#include "platform/mov/PresentationIndex.h"
#include "platform/mov/SampleLocator.h"
#include "platform/mov/SoundPacking.h"

namespace mov {

namespace {

// Samples first..end-1 in decode order, 0-based.
struct SampleRun {
    uint32_t first = 0, end = 0;
    bool operator==(const SampleRun&) const = default;
};

// What one edit shows: its media interval (composition times) and the samples that decode it.
struct EditNeed {
    size_t edit = 0;
    int64_t mediaStart = 0, mediaEnd = 0;
    SampleRun run;
};

// A media's samples with the lookups the planning needs. The table must be valid.
class MediaSamples {
  public:
    explicit MediaSamples(const Media& media) : media_(media), table_(media.samples), locator_(table_) {
        if (!table_.compositionOffsets.empty())
            shown_.emplace(table_);  // one entry per sample: only where times are not in decode order
    }

    uint32_t count() const { return table_.sampleCount; }
    int64_t decodeTime(uint32_t sample) const {
        return sample < count() ? int64_t(locator_.decodeTime(sample))
                                : int64_t(locator_.decodeTime(count() - 1) + locator_.duration(count() - 1));
    }
    int64_t compositionTime(uint32_t sample) const {
        return shown_ ? shown_->compositionTime(sample) : decodeTime(sample);
    }
    // Where the last sample stops showing.
    int64_t end() const { return shown_ ? shown_->end() : decodeTime(count()); }
    bool inDecodeOrder() const { return !shown_; }

    // The samples shown in the media interval [start, end), first to last in decode order;
    // none from the end of the media on.
    std::optional<SampleRun> shownIn(int64_t start, int64_t stop, int64_t& earliest) const {
        if (start >= end())
            return std::nullopt;
        if (!shown_) {
            const uint32_t first = locator_.sampleAtDecodeTime(uint64_t(std::max<int64_t>(start, 0)));
            const uint32_t last = locator_.sampleAtDecodeTime(uint64_t(std::max<int64_t>(stop - 1, 0)));
            earliest = decodeTime(first);
            return SampleRun{first, last + 1};
        }
        const size_t from = shown_->shownAt(start).value_or(0);  // before the first: from the first
        const size_t to = std::max(shown_->firstAfter(stop - 1).value_or(shown_->size()), from + 1);
        SampleRun run{count(), 0};
        earliest = std::numeric_limits<int64_t>::max();
        for (size_t p = from; p < to; ++p) {
            run.first = std::min(run.first, (*shown_)[p].sample);
            run.end = std::max(run.end, (*shown_)[p].sample + 1);
            earliest = std::min(earliest, (*shown_)[p].time);
        }
        return run;
    }

    // Where decoding must start for samples from `sample` on, the earliest of them showing at
    // `earliest`: the sync sample before them, or the one before that where a picture shows
    // before its sync sample (it refers to the group of pictures before).
    uint32_t decodeStart(uint32_t sample, int64_t earliest, int64_t mediaStart) const {
        uint32_t start = locator_.syncAtOrBefore(sample);
        while (shown_ && start > 0 && earliest < compositionTime(start))
            start = locator_.syncAtOrBefore(start - 1);
        if (media_.type() == fourcc("soun") && !packing(start)) {
            const int64_t lead = std::llround(kSoundLeadInSeconds * media_.timeScale);
            const uint32_t primed =
                locator_.sampleAtDecodeTime(uint64_t(std::max<int64_t>(mediaStart - lead, 0)));
            start = std::min(primed, start > 0 ? start - 1 : 0);
        }
        return start;
    }

    // Sound counted in frames keeps whole packets of its chunks.
    SampleRun inWholePackets(SampleRun run) const {
        if (std::optional<SoundPacking> p = packing(run.first); p && p->framesPerPacket > 1) {
            const uint32_t chunkFirst = locator_.firstSampleOfChunk(locator_.locate(run.first).chunk);
            run.first = chunkFirst + (run.first - chunkFirst) / p->framesPerPacket * p->framesPerPacket;
        }
        if (std::optional<SoundPacking> p = packing(run.end - 1); p && p->framesPerPacket > 1) {
            const uint32_t chunk = locator_.locate(run.end - 1).chunk;
            const uint32_t chunkFirst = locator_.firstSampleOfChunk(chunk);
            const uint64_t packets = (run.end - chunkFirst + p->framesPerPacket - 1) / p->framesPerPacket;
            run.end = uint32_t(std::min<uint64_t>(chunkFirst + packets * p->framesPerPacket,
                                                  locator_.firstSampleOfChunk(chunk + 1)));
        }
        return run;
    }

    std::optional<SoundPacking> packing(uint32_t sample) const {
        return soundPacking(media_, locator_.locate(sample).descriptionIndex);
    }
    const SampleLocator& locator() const { return locator_; }

  private:
    const Media& media_;
    const SampleTable& table_;
    SampleLocator locator_;
    std::optional<PresentationIndex> shown_;
};

std::vector<EditNeed> editNeeds(const Track& track, const MediaSamples& samples, uint32_t movieTimeScale) {
    std::vector<EditNeed> needs;
    const EditMap map(track, movieTimeScale);
    for (size_t i = 0; i < map.segments().size(); ++i) {
        const EditSegment& segment = map.segments()[i];
        if (segment.empty())
            continue;
        EditNeed need{i, segment.mediaTime, std::max(map.mediaEndOf(i), segment.mediaTime + 1), {}};
        int64_t earliest = 0;
        const std::optional<SampleRun> shown = samples.shownIn(need.mediaStart, need.mediaEnd, earliest);
        if (!shown)
            continue;  // past the media's end: shows nothing
        need.run = samples.inWholePackets(
            {samples.decodeStart(shown->first, earliest, need.mediaStart), shown->end});
        needs.push_back(need);
    }
    return needs;
}

std::vector<SampleRun> joined(const std::vector<EditNeed>& needs) {
    std::vector<SampleRun> runs;
    for (const EditNeed& need : needs)
        runs.push_back(need.run);
    std::sort(runs.begin(), runs.end(),
              [](const SampleRun& a, const SampleRun& b) { return a.first < b.first; });
    std::vector<SampleRun> out;
    for (const SampleRun& run : runs) {
        if (!out.empty() && run.first <= out.back().end)
            out.back().end = std::max(out.back().end, run.end);
        else
            out.push_back(run);
    }
    return out;
}

// The runs of the track that need planning, or none where the track keeps every sample.
std::vector<SampleRun> runsOf(const Track& track, const MediaSamples& samples, uint32_t movieTimeScale,
                              std::vector<EditNeed>& needs) {
    needs = editNeeds(track, samples, movieTimeScale);
    std::vector<SampleRun> runs = joined(needs);
    if (runs.size() == 1 && runs[0] == SampleRun{0, samples.count()})
        return {};
    return runs;
}

bool mayCut(const Track& track) {
    return track.media.samples.sampleCount > 0 && (track.hasEditList || !track.edits.empty()) &&
           validateSampleTable(track.media.samples);
}

// The new decode times of the kept runs.
struct RunPlace {
    int64_t shift = 0;  // old decode time - new decode time
    uint32_t keptBefore = 0;
    uint32_t gap = 0;  // added to the duration of the run's last sample
};

// Places the runs back to back; where a run's pictures would show before the pictures or edits
// of the runs before it end, the last sample of the run before lasts longer. None when such a
// gap, or the duration it lengthens, would not fit a sample's duration (a damaged table or an
// edit far past the media's end).
std::optional<std::vector<RunPlace>> placeRuns(const std::vector<SampleRun>& runs, const std::vector<EditNeed>& needs,
                                const MediaSamples& samples, int64_t& newEnd, int64_t& newShownEnd) {
    std::vector<RunPlace> places(runs.size());
    int64_t next = 0;                                                     // new decode time
    int64_t shownEnd = std::min<int64_t>(0, samples.compositionTime(0));  // new composition time
    uint32_t kept = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
        const SampleRun& run = runs[i];
        const int64_t start = samples.decodeTime(run.first);
        int64_t earliest = samples.compositionTime(run.first), latest = samples.decodeTime(run.end);
        if (!samples.inDecodeOrder()) {
            for (uint32_t s = run.first; s < run.end; ++s) {
                earliest = std::min(earliest, samples.compositionTime(s));
                latest = std::max(
                    latest, samples.compositionTime(s) + samples.decodeTime(s + 1) - samples.decodeTime(s));
            }
        }
        for (const EditNeed& need : needs)
            if (need.run.first >= run.first && need.run.first < run.end)
                latest = std::max(latest, need.mediaEnd);
        const int64_t placed = std::max(next, shownEnd - (earliest - start));
        if (i > 0) {
            const SampleRun& before = runs[i - 1];
            const int64_t lastDuration = samples.decodeTime(before.end) - samples.decodeTime(before.end - 1);
            if (placed - next > std::numeric_limits<int32_t>::max() ||
                lastDuration + (placed - next) > std::numeric_limits<uint32_t>::max())
                return std::nullopt;
            places[i - 1].gap = uint32_t(placed - next);
        }
        places[i] = {start - placed, kept, 0};
        next = placed + samples.decodeTime(run.end) - start;
        shownEnd = latest - places[i].shift;
        kept += run.end - run.first;
    }
    newEnd = next;
    newShownEnd = shownEnd;
    return places;
}

template <typename Entry, typename Same>
void appendRun(std::vector<Entry>& entries, Entry entry, Same same) {
    if (entry.count == 0)
        return;
    if (!entries.empty() && same(entries.back(), entry))
        entries.back().count += entry.count;
    else
        entries.push_back(entry);
}

// Calls take(entry, n) for the n samples of each run-length entry that lie in `run`.
template <typename Entry, typename Take>
void slice(const std::vector<Entry>& entries, SampleRun run, Take take) {
    uint64_t first = 0;
    for (const Entry& e : entries) {
        const uint64_t end = first + e.count;
        const uint64_t from = std::max<uint64_t>(first, run.first), to = std::min<uint64_t>(end, run.end);
        if (from < to)
            take(e, uint32_t(to - from));
        if (end >= run.end)
            break;
        first = end;
    }
}

// The new number of an old sample, when it is kept.
std::optional<uint32_t> newNumber(const std::vector<SampleRun>& runs, const std::vector<RunPlace>& places,
                                  uint32_t sample) {
    auto it = std::upper_bound(runs.begin(), runs.end(), sample,
                               [](uint32_t s, const SampleRun& r) { return s < r.first; });
    if (it == runs.begin() || sample >= std::prev(it)->end)
        return std::nullopt;
    const size_t i = size_t(std::prev(it) - runs.begin());
    return places[i].keptBefore + sample - runs[i].first;
}

// Tables of one entry per sample that the model keeps as they were read.
void cutKeptTables(KeptChildren& kept, const std::vector<SampleRun>& runs,
                   const std::vector<RunPlace>& places) {
    for (RawAtom& atom : kept.unknown) {
        if (atom.type == fourcc("sdtp") && atom.payload.size() >= 4) {
            Bytes cut(atom.payload.begin(), atom.payload.begin() + 4);
            for (const SampleRun& run : runs)
                for (uint32_t s = run.first; s < run.end && 4 + size_t(s) < atom.payload.size(); ++s)
                    cut.push_back(atom.payload[4 + s]);
            atom.payload = std::move(cut);
        } else if (atom.type == fourcc("stps") && atom.payload.size() >= 8) {
            ByteReader r(atom.payload);
            const uint32_t versionFlags = r.u32(), count = r.u32();
            std::vector<uint32_t> numbers;
            for (uint32_t i = 0; i < count && !r.failed(); ++i)
                if (const uint32_t n = r.u32(); !r.failed() && n >= 1)
                    if (std::optional<uint32_t> k = newNumber(runs, places, n - 1))
                        numbers.push_back(*k + 1);
            ByteWriter w;
            w.u32(versionFlags);
            w.u32(uint32_t(numbers.size()));
            for (uint32_t n : numbers)
                w.u32(n);
            atom.payload = w.take();
        }
    }
    // Per-sample tables of other forms: the readers do without them.
    auto describesSamples = [](FourCC t) {
        return t == fourcc("cslg") || t == fourcc("sbgp") || t == fourcc("sgpd") || t == fourcc("stsh") ||
               t == fourcc("stdp") || t == fourcc("padb") || t == fourcc("subs");
    };
    std::erase_if(kept.order, describesSamples);
    std::erase_if(kept.unknown, [&](const RawAtom& a) { return describesSamples(a.type); });
}

// The sample table of the kept runs, its chunks pointing into the old chunks.
SampleTable cutTable(const SampleTable& old, const MediaSamples& samples, const std::vector<SampleRun>& runs,
                     const std::vector<RunPlace>& places) {
    SampleTable t;
    t.descriptions = old.descriptions;
    t.compositionVersion = old.compositionVersion;
    t.hasSyncTable = old.hasSyncTable;
    t.constantSampleSize = old.constantSampleSize;
    t.kept = old.kept;
    auto sameDelta = [](const TimeToSample& a, const TimeToSample& b) { return a.delta == b.delta; };
    auto sameOffset = [](const CompositionOffset& a, const CompositionOffset& b) {
        return a.offset == b.offset;
    };
    for (size_t i = 0; i < runs.size(); ++i) {
        const SampleRun run = runs[i];
        t.sampleCount += run.end - run.first;
        slice(old.timeToSample, run, [&](const TimeToSample& e, uint32_t n) {
            appendRun(t.timeToSample, {n, e.delta}, sameDelta);
        });
        if (places[i].gap > 0) {
            TimeToSample last = t.timeToSample.back();
            --t.timeToSample.back().count;
            if (t.timeToSample.back().count == 0)
                t.timeToSample.pop_back();
            appendRun(t.timeToSample, {1, last.delta + places[i].gap}, sameDelta);
        }
        slice(old.compositionOffsets, run, [&](const CompositionOffset& e, uint32_t n) {
            appendRun(t.compositionOffsets, {n, e.offset}, sameOffset);
        });
        if (old.constantSampleSize == 0)
            t.sampleSizes.insert(t.sampleSizes.end(), old.sampleSizes.begin() + run.first,
                                 old.sampleSizes.begin() + run.end);
    }
    for (uint32_t n : old.syncSamples)
        if (std::optional<uint32_t> k = newNumber(runs, places, n - 1))
            t.syncSamples.push_back(*k + 1);

    // Each kept piece of an old chunk becomes a chunk.
    const SampleLocator& locator = samples.locator();
    size_t next = 0;  // the first run that may reach into the chunk
    for (uint32_t chunk = 0; chunk < old.chunkOffsets.size(); ++chunk) {
        const uint32_t first = locator.firstSampleOfChunk(chunk), end = locator.firstSampleOfChunk(chunk + 1);
        while (next < runs.size() && runs[next].end <= first)
            ++next;
        for (size_t i = next; i < runs.size() && runs[i].first < end; ++i) {
            const uint32_t from = std::max(first, runs[i].first), to = std::min(end, runs[i].end);
            if (from >= to)
                continue;
            const SampleLocation at = locator.locate(from);
            const std::optional<SoundPacking> packing = samples.packing(from);
            const uint64_t offset =
                packing ? old.chunkOffsets[chunk] + packing->bytes(from - first) : at.offset;
            const SampleToChunk entry{uint32_t(t.chunkOffsets.size() + 1), to - from, at.descriptionIndex};
            if (t.sampleToChunk.empty() || t.sampleToChunk.back().samplesPerChunk != entry.samplesPerChunk ||
                t.sampleToChunk.back().descriptionIndex != entry.descriptionIndex)
                t.sampleToChunk.push_back(entry);
            t.chunkOffsets.push_back(offset);
            t.chunkOffsets64 = t.chunkOffsets64 || offset > 0xFFFFFFFFu;
        }
    }
    cutKeptTables(t.kept, runs, places);
    return t;
}

}  // namespace

void keepSamplesNeeded(Track& track, uint32_t movieTimeScale) {
    if (!mayCut(track))
        return;
    const MediaSamples samples(track.media);
    std::vector<EditNeed> needs;
    const std::vector<SampleRun> runs = runsOf(track, samples, movieTimeScale, needs);
    if (runs.empty())
        return;
    int64_t newEnd = 0, newShownEnd = 0;
    const std::optional<std::vector<RunPlace>> placing = placeRuns(runs, needs, samples, newEnd, newShownEnd);
    if (!placing)
        return;  // kept whole
    const std::vector<RunPlace>& places = *placing;
    SampleTable table = cutTable(track.media.samples, samples, runs, places);

    std::vector<bool> placed(track.edits.size(), false);
    for (const EditNeed& need : needs) {
        const auto run = std::upper_bound(runs.begin(), runs.end(), need.run.first,
                                          [](uint32_t s, const SampleRun& r) { return s < r.first; });
        track.edits[need.edit].mediaTime = need.mediaStart - places[size_t(run - runs.begin()) - 1].shift;
        placed[need.edit] = true;
    }
    // Edits that start past the media's end keep showing nothing.
    for (size_t i = 0; i < track.edits.size(); ++i)
        if (Edit& edit = track.edits[i]; !placed[i] && edit.mediaTime >= 0)
            edit.mediaTime = std::max(newShownEnd, newEnd) + (edit.mediaTime - samples.end());
    track.media.samples = std::move(table);
    track.media.duration = uint64_t(newEnd);
}

}  // namespace mov
