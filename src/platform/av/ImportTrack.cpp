/*
 * Makes a movie track from the packet list of one stream. importedTrack drives the work:
 * timestamps are first turned into durations and composition offsets in the media time scale,
 * these are folded with the packets' sizes and offsets into a sample table, and an edit list is
 * then worked out from both. The packets must be in decode order, at least one of them, with their
 * file offsets already final. streamStart is needed before any track is made, since the earliest
 * start over all streams is an input to each track's edit list.
 */
#include "platform/av/ImportTrack.h"

#include <algorithm>
#include <cmath>

extern "C" {
#include <libavutil/mathematics.h>
}

#include "platform/mov/DataReferences.h"

namespace av {
namespace {

// A chunk holds at most this many packets, so that a self-contained copy can interleave.
constexpr size_t kPacketsPerChunk = 32;

// For uncompressed sound both vectors stay empty, and sampleTableOf returns before it would read
// them.
struct Timing {
    uint32_t scale = 0;
    std::vector<uint32_t> durations;   // media units, one per sample
    std::vector<int64_t> composition;  // composition time minus decode time, one per sample
};

// Decode time is preferred because packets are in decode order; the result is still AV_NOPTS_VALUE
// when both are missing.
int64_t timestampOf(const ImportedPacket& p) {
    return p.dts != AV_NOPTS_VALUE ? p.dts : p.pts;
}

Timing timingOf(const ImportedStream& s) {
    Timing t;
    const auto& packets = s.packets;
    if (s.description.framesAreSamples) {
        // Uncompressed sound: every frame is a sample of duration 1.
        t.scale = uint32_t(s.sampleRate);
        return t;
    }
    // With a video time base of 1001/30000 the scale is 30000 and a frame lasts 1001 units, so
    // nothing is rounded. Sound counts in samples.
    t.scale = s.video ? uint32_t(s.timeBase.den) : uint32_t(s.sampleRate);
    const AVRational media{1, int(t.scale)};
    auto toMedia = [&](int64_t ts) { return av_rescale_q(ts, s.timeBase, media); };
    const int64_t first = toMedia(timestampOf(packets.front()));
    int64_t decodeTime = 0;
    for (size_t i = 0; i < packets.size(); ++i) {
        int64_t duration;
        // A constant frame size is exact where timestamps may not be: 1024 samples at 44100 Hz in
        // a millisecond time base would come out as 1014 or 1058.
        if (!s.video && s.frameSize > 0) {
            duration = s.frameSize;
        } else if (i + 1 < packets.size()) {
            // Both timestamps are converted before subtracting, so rounding errors cancel out
            // along the stream instead of adding up.
            duration = toMedia(timestampOf(packets[i + 1])) - toMedia(timestampOf(packets[i]));
        } else {
            // The last packet has no successor: its own duration is used, else the one before,
            // else 1.
            duration = packets[i].duration > 0 ? toMedia(packets[i].duration) : (i ? t.durations.back() : 1);
        }
        // Timestamps that run backwards give 0 instead of wrapping to a huge unsigned value.
        duration = std::clamp<int64_t>(duration, 0, UINT32_MAX);
        t.durations.push_back(uint32_t(duration));
        // Measured from the first decode time. For decode times 0, 1, 2 and presentation times 1,
        // 3, 2 the offsets are 1, 2, 0. A packet without a presentation time gets offset 0.
        int64_t pts = packets[i].pts != AV_NOPTS_VALUE ? toMedia(packets[i].pts) - first : decodeTime;
        t.composition.push_back(pts - decodeTime);
        decodeTime += duration;
    }
    return t;
}

// Equal neighbours share one entry: 1024, 1024, 1000 become {2, 1024} and {1, 1000}.
void addTimeToSample(mov::SampleTable& table, uint32_t count, uint32_t delta) {
    if (!table.timeToSample.empty() && table.timeToSample.back().delta == delta)
        table.timeToSample.back().count += count;
    else
        table.timeToSample.push_back({count, delta});
}

// The offset goes in first, so the vector's size is the new chunk's number, counted from 1. Chunks
// of 32, 32 and 5 samples give the entries {1, 32, 1} and {3, 5, 1}; the last 1 names the only
// description.
void addChunk(mov::SampleTable& table, uint64_t offset, uint32_t samples) {
    table.chunkOffsets.push_back(offset);
    if (table.sampleToChunk.empty() || table.sampleToChunk.back().samplesPerChunk != samples)
        table.sampleToChunk.push_back({uint32_t(table.chunkOffsets.size()), samples, 1});
}

mov::SampleTable sampleTableOf(const ImportedStream& s, const Timing& timing) {
    mov::SampleTable table;
    table.descriptions.push_back(s.description.description);
    const auto& packets = s.packets;
    const bool frames = s.description.framesAreSamples;
    auto samplesIn = [&](const ImportedPacket& p) {
        // bytesPerFrame must not be zero when frames are samples.
        return frames ? p.size / uint32_t(s.description.bytesPerFrame) : 1u;
    };

    // Chunks: runs of packets whose bytes follow each other in the file.
    size_t runStart = 0;
    uint32_t runSamples = 0;
    for (size_t i = 0; i < packets.size(); ++i) {
        // Packets of 10 and 5 bytes at 100 and 110 join; one at 200 starts a new chunk.
        const bool joins = i > runStart && packets[i].offset == packets[i - 1].offset + packets[i - 1].size &&
                           i - runStart < kPacketsPerChunk;
        if (i > 0 && !joins) {
            addChunk(table, packets[runStart].offset, runSamples);
            runStart = i;
            runSamples = 0;
        }
        runSamples += samplesIn(packets[i]);
    }
    // The loop closes a run only when the next one starts, so the last is closed here.
    if (!packets.empty())
        addChunk(table, packets[runStart].offset, runSamples);
    // One offset beyond 32 bits makes the whole table use 64-bit offsets.
    for (uint64_t offset : table.chunkOffsets)
        table.chunkOffsets64 = table.chunkOffsets64 || offset > UINT32_MAX;

    if (frames) {
        for (const auto& p : packets)
            table.sampleCount += samplesIn(p);
        table.constantSampleSize = uint32_t(s.description.bytesPerFrame);
        if (table.sampleCount)
            table.timeToSample.push_back({table.sampleCount, 1});
        return table;
    }
    table.sampleCount = uint32_t(packets.size());
    bool sameSize = true, allKey = true, inOrder = true;
    for (size_t i = 0; i < packets.size(); ++i) {
        table.sampleSizes.push_back(packets[i].size);
        sameSize = sameSize && packets[i].size == packets.front().size;
        allKey = allKey && packets[i].key;
        inOrder = inOrder && timing.composition[i] == 0;
        addTimeToSample(table, 1, timing.durations[i]);
    }
    // A constant size replaces the list of sizes.
    if (sameSize && !packets.empty()) {
        table.constantSampleSize = packets.front().size;
        table.sampleSizes.clear();
    }
    // Without a sync table every sample counts as a key frame, so the table is written as soon as
    // one is not. Sample numbers start at 1.
    if (!allKey) {
        table.hasSyncTable = true;
        for (size_t i = 0; i < packets.size(); ++i)
            if (packets[i].key)
                table.syncSamples.push_back(uint32_t(i + 1));
    }
    if (!inOrder) {
        for (int64_t c : timing.composition) {
            // Version 1 makes the offsets signed; a single negative one is enough to need it.
            if (c < 0)
                table.compositionVersion = 1;
            int32_t offset = int32_t(std::clamp<int64_t>(c, INT32_MIN, INT32_MAX));
            if (!table.compositionOffsets.empty() && table.compositionOffsets.back().offset == offset)
                ++table.compositionOffsets.back().count;
            else
                table.compositionOffsets.push_back({1, offset});
        }
    }
    return table;
}

mov::HandlerReference handler(mov::FourCC componentType, mov::FourCC subtype, const char* name) {
    mov::HandlerReference h;
    h.componentType = componentType;
    h.subtype = subtype;
    h.name = name;
    return h;
}

}  // namespace

double streamStart(const ImportedStream& stream) {
    // The minimum is taken over all packets, since with reordered frames the first packet decoded
    // need not be the first shown.
    int64_t first = INT64_MAX;
    for (const auto& p : stream.packets)
        first = std::min(first, p.pts != AV_NOPTS_VALUE ? p.pts : timestampOf(p));
    if (first == INT64_MAX || first == AV_NOPTS_VALUE)
        return 0;
    // Decoding drops the encoder delay: the sound is heard from the first sample after it, and
    // that is where its track's edit starts.
    const double skipped =
        !stream.video && stream.sampleRate > 0 ? double(stream.skipStart) / stream.sampleRate : 0;
    return first * av_q2d(stream.timeBase) + skipped;
}

mov::Track importedTrack(const ImportedStream& stream, uint32_t trackId, double movieStart) {
    const Timing timing = timingOf(stream);
    mov::Track track;
    mov::Media& media = track.media;
    media.timeScale = timing.scale;
    media.samples = sampleTableOf(stream, timing);
    // Summed from the table itself, so the media duration always agrees with it.
    for (const auto& run : media.samples.timeToSample)
        media.duration += uint64_t(run.count) * run.delta;
    if (stream.video) {
        media.handler = handler(mov::fourcc("mhlr"), mov::fourcc("vide"), "VideoHandler");
        media.infoHeader.type = mov::fourcc("vmhd");
        media.infoHeader.versionFlags = 1;
        media.infoHeader.graphicsMode = 0x40;  // dither copy
        media.infoHeader.opColor = {0x8000, 0x8000, 0x8000};
        // 16.16 fixed point; the sound volume 0x100 below is 1.0 in 8.8.
        track.header.width = stream.width << 16;
        track.header.height = stream.height << 16;
    } else {
        media.handler = handler(mov::fourcc("mhlr"), mov::fourcc("soun"), "SoundHandler");
        media.infoHeader.type = mov::fourcc("smhd");
        track.header.volume = 0x100;
    }
    media.dataHandler = handler(mov::fourcc("dhlr"), mov::fourcc("alis"), "DataHandler");
    media.dataReferences.push_back(mov::aliasReference(stream.mediaFile, stream.mediaFile));

    // The track shows from the earliest composition time to the end of the last composed sample,
    // less the encoder delay and padding the stream asks to skip.
    int64_t firstShown = 0, lastShown = int64_t(media.duration);
    if (!media.samples.compositionOffsets.empty()) {
        firstShown = INT64_MAX;
        lastShown = 0;
        int64_t decodeTime = 0;
        for (size_t i = 0; i < timing.composition.size(); ++i) {
            firstShown = std::min(firstShown, decodeTime + timing.composition[i]);
            lastShown = std::max(lastShown, decodeTime + timing.composition[i] + timing.durations[i]);
            decodeTime += timing.durations[i];
        }
        // An edit cannot start before media time 0, and -1 there would mean an empty edit.
        firstShown = std::max<int64_t>(firstShown, 0);
    }
    if (!stream.video) {
        // The skips are in samples, which are media units here because a sound track's scale is
        // its sample rate.
        firstShown += stream.skipStart;
        lastShown -= stream.skipEnd;
        // A stream that asks to skip more than it holds shows nothing rather than less than nothing.
        firstShown = std::min(firstShown, int64_t(media.duration));
        lastShown = std::max(lastShown, firstShown);
    }
    track.hasEditList = true;
    // A stream that starts half a second after the movie gets an empty edit of 500 units first;
    // one that starts with the movie gets none.
    const int64_t offset = std::llround((streamStart(stream) - movieStart) * kImportMovieScale);
    if (offset > 0)
        track.edits.push_back({uint64_t(offset), -1, 0x10000});
    const int64_t shown = lastShown - firstShown;
    // Rounded up so that the end is not cut: 1024 samples at 44100 Hz are 23.2 units and become
    // 24.
    track.edits.push_back({uint64_t(std::max<int64_t>(
                               av_rescale_rnd(shown, kImportMovieScale, media.timeScale, AV_ROUND_UP), 0)),
                           firstShown, 0x10000});
    track.header.trackId = trackId;
    // The track's duration includes the empty edit.
    for (const auto& e : track.edits)
        track.header.duration += e.duration;
    return track;
}

}  // namespace av
