// The track container, its edit list and its track references.
#include <algorithm>

#include "platform/mov/AtomHeader.h"
#include "platform/mov/AtomReaders.h"

namespace mov {

// Appends the track before parsing it, so a failed read leaves a partly filled track in the movie.
// The child readers reach it through the track pointer of the copied context; the caller's context
// stays unchanged.
Status readTrak(ReadContext& ctx, ByteReader& r) {
    Track& track = ctx.movie.tracks.emplace_back();
    // Optional atoms count as absent until read.
    track.media.handler.present = false;
    track.media.dataHandler.present = false;
    ReadContext inner = ctx;
    inner.track = &track;
    if (Status s = readChildren(inner, fourcc("trak"), r, track.kept); !s)
        return s;
    const auto& order = track.kept.order;
    // The list of children read doubles as the record of what was present. This track is already
    // counted in tracks.size(), so the message numbers from 1: the third track is "Track 3".
    for (FourCC required : {fourcc("tkhd"), fourcc("mdia")})
        if (std::find(order.begin(), order.end(), required) == order.end())
            return Status::error(badPublicMovieAtom, "Track " + std::to_string(ctx.movie.tracks.size()) +
                                                         " has no '" + fourccText(required) + "' atom.");
    return Status::success();
}

// The index is zero-based here, unlike the 1-based one of trackAt.
void writeTrak(const WriteContext& ctx, ByteWriter& w, size_t index) {
    WriteContext inner = ctx;
    inner.track = &ctx.movie.tracks[index];
    writeChildren(inner, fourcc("trak"), w, inner.track->kept);
}

// The children get a list of their own, keptEdts, apart from those directly under 'trak'. Needs
// ctx.track to be set.
Status readEdts(ReadContext& ctx, ByteReader& r) {
    return readChildren(ctx, fourcc("edts"), r, ctx.track->keptEdts);
}

void writeEdts(const WriteContext& ctx, ByteWriter& w) {
    writeChildren(ctx, fourcc("edts"), w, ctx.track->keptEdts);
}

Status readElst(ReadContext& ctx, ByteReader& r) {
    Track& t = *ctx.track;
    // Set even for a list of zero edits: effectiveEdits then returns that empty list instead of
    // the whole media.
    t.hasEditList = true;
    t.editListVersion = r.u8();
    t.editListFlags = r.u24();
    if (t.editListVersion > 1)
        return atomError(fourcc("elst"), "has version " + std::to_string(t.editListVersion) +
                                             ", which this program does not know");
    const uint32_t count = r.u32();
    // Version 1 entries take 8 + 8 + 4 bytes, version 0 entries 4 + 4 + 4. The count is checked
    // against this before the resize, so a false count cannot cause a huge allocation.
    const size_t entrySize = t.editListVersion == 1 ? 20 : 12;
    if (!countFits(r, count, entrySize))
        return atomError(fourcc("elst"), "claims " + std::to_string(count) + " edits, more than it holds");
    t.edits.resize(count);
    for (Edit& e : t.edits) {
        if (t.editListVersion == 1) {
            e.duration = r.u64();
            e.mediaTime = r.s64();
        } else {
            e.duration = r.u32();
            // Read as signed, so a stored 0xFFFFFFFF becomes -1, the media time that
            // setTrackOffset gives an empty edit.
            e.mediaTime = r.s32();
        }
        e.rate = r.s32();
    }
    return Status::success();
}

void writeElst(const WriteContext& ctx, ByteWriter& w) {
    const Track& t = *ctx.track;
    // Version 0 holds 32-bit durations and media times; an edit that outgrew them needs version 1.
    uint8_t version = t.editListVersion;
    // One edit out of range moves the whole table to version 1, since the version covers every
    // entry. A list read as version 1 stays so even if its values would fit in 32 bits.
    for (const Edit& e : t.edits)
        if (e.duration > 0xFFFFFFFFu || e.mediaTime < INT32_MIN || e.mediaTime > INT32_MAX)
            version = 1;
    w.u8(version);
    w.u24(t.editListFlags);
    w.u32(uint32_t(t.edits.size()));
    for (const Edit& e : t.edits) {
        if (version == 1) {
            w.u64(e.duration);
            w.u64(uint64_t(e.mediaTime));
        } else {
            w.u32(uint32_t(e.duration));
            w.u32(uint32_t(int32_t(e.mediaTime)));
        }
        w.u32(uint32_t(e.rate));
    }
}

// Every child of 'tref' is a list of track IDs named by the kind of reference.
Status readTref(ReadContext& ctx, ByteReader& r) {
    std::vector<TrackReference>& refs = ctx.track->references;
    while (r.remaining() >= 8) {
        const uint32_t size = r.u32();
        const FourCC type = r.u32();
        // The header is already consumed, so only size - 8 bytes must remain; testing size < 8
        // first keeps that from wrapping. A size of 16 gives two track IDs, and 8 gives an empty
        // reference.
        if (size < 8 || size - 8 > r.remaining() || size % 4 != 0)
            return atomError(fourcc("tref"), "holds a '" + fourccText(type) +
                                                 "' reference of impossible size " + std::to_string(size));
        TrackReference& ref = refs.emplace_back();
        ref.type = type;
        ref.trackIds.resize((size - 8) / 4);
        for (uint32_t& id : ref.trackIds)
            id = r.u32();
    }
    return Status::success();
}

void writeTref(const WriteContext& ctx, ByteWriter& w) {
    for (const TrackReference& ref : ctx.track->references) {
        w.u32(uint32_t(8 + 4 * ref.trackIds.size()));
        w.u32(ref.type);
        for (uint32_t id : ref.trackIds)
            w.u32(id);
    }
}

}  // namespace mov
