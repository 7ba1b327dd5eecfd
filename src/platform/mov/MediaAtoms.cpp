// The media container, media information headers and data references.
#include <algorithm>

#include "platform/mov/AtomHeader.h"
#include "platform/mov/AtomReaders.h"
#include "platform/mov/ColorBytes.h"

namespace mov {

// Reads and writes the atoms from 'mdia' down to the entries of 'dref', in pairs that handle the
// same fields in the same order. Containers go through readChildren and writeChildren with a
// KeptChildren record, while leaf atoms move values directly between the bytes and the Media of
// the context's track, which must be set beforehand. The 'vmhd', 'smhd' and 'gmhd' readers fill
// one shared MediaInfoHeader and mark its kind in the type field.
Status readMdia(ReadContext& ctx, ByteReader& r) {
    Media& media = ctx.track->media;
    if (Status s = readChildren(ctx, fourcc("mdia"), r, media.keptMdia); !s)
        return s;
    // The Media fields have usable defaults, such as time scale 600, so they cannot show that the
    // header was absent; the recorded order of children can.
    const auto& order = media.keptMdia.order;
    if (std::find(order.begin(), order.end(), fourcc("mdhd")) == order.end())
        return Status::error(badPublicMovieAtom,
                             "Track " + std::to_string(ctx.movie.tracks.size()) + " has no 'mdhd' atom.");
    // This list is complete only once the children of 'mdia' have been read. Without a 'minf' it
    // stays empty, so the flag is set in that case too.
    const auto& info = media.keptMinf.order;
    media.sampleTableMissing = std::find(info.begin(), info.end(), fourcc("stbl")) == info.end();
    return Status::success();
}

void writeMdia(const WriteContext& ctx, ByteWriter& w) {
    writeChildren(ctx, fourcc("mdia"), w, ctx.track->media.keptMdia);
}

Status readMinf(ReadContext& ctx, ByteReader& r) {
    return readChildren(ctx, fourcc("minf"), r, ctx.track->media.keptMinf);
}

void writeMinf(const WriteContext& ctx, ByteWriter& w) {
    writeChildren(ctx, fourcc("minf"), w, ctx.track->media.keptMinf);
}

Status readVmhd(ReadContext& ctx, ByteReader& r) {
    MediaInfoHeader& h = ctx.track->media.infoHeader;
    h.type = fourcc("vmhd");
    h.versionFlags = r.u32();
    h.graphicsMode = r.u16();
    h.opColor = readColor(r);
    return Status::success();
}

void writeVmhd(const WriteContext& ctx, ByteWriter& w) {
    const MediaInfoHeader& h = ctx.track->media.infoHeader;
    w.u32(h.versionFlags);
    w.u16(h.graphicsMode);
    writeColor(w, h.opColor);
}

Status readSmhd(ReadContext& ctx, ByteReader& r) {
    MediaInfoHeader& h = ctx.track->media.infoHeader;
    h.type = fourcc("smhd");
    h.versionFlags = r.u32();
    h.balance = r.s16();
    h.soundReserved = r.u16();
    return Status::success();
}

void writeSmhd(const WriteContext& ctx, ByteWriter& w) {
    const MediaInfoHeader& h = ctx.track->media.infoHeader;
    w.u32(h.versionFlags);
    // The cast keeps the bit pattern: a balance of -256 is written as 0xFF00 and reads back as
    // -256.
    w.u16(uint16_t(h.balance));
    w.u16(h.soundReserved);
}

Status readGmhd(ReadContext& ctx, ByteReader& r) {
    MediaInfoHeader& h = ctx.track->media.infoHeader;
    h.type = fourcc("gmhd");
    return readChildren(ctx, fourcc("gmhd"), r, h.kept);
}

void writeGmhd(const WriteContext& ctx, ByteWriter& w) {
    writeChildren(ctx, fourcc("gmhd"), w, ctx.track->media.infoHeader.kept);
}

Status readGmin(ReadContext& ctx, ByteReader& r) {
    MediaInfoHeader& h = ctx.track->media.infoHeader;
    // Graphics mode, colour and balance share their fields with 'vmhd' and 'smhd', but version and
    // flags have their own, so this flag records that they came from a 'gmin'.
    h.hasBaseInfo = true;
    h.baseInfoVersionFlags = r.u32();
    h.graphicsMode = r.u16();
    h.opColor = readColor(r);
    h.balance = r.s16();
    h.baseInfoReserved = r.u16();
    return Status::success();
}

void writeGmin(const WriteContext& ctx, ByteWriter& w) {
    const MediaInfoHeader& h = ctx.track->media.infoHeader;
    w.u32(h.baseInfoVersionFlags);
    w.u16(h.graphicsMode);
    writeColor(w, h.opColor);
    w.u16(uint16_t(h.balance));
    w.u16(h.baseInfoReserved);
}

Status readDinf(ReadContext& ctx, ByteReader& r) {
    return readChildren(ctx, fourcc("dinf"), r, ctx.track->media.keptDinf);
}

void writeDinf(const WriteContext& ctx, ByteWriter& w) {
    writeChildren(ctx, fourcc("dinf"), w, ctx.track->media.keptDinf);
}

Status readDref(ReadContext& ctx, ByteReader& r) {
    Media& m = ctx.track->media;
    m.drefVersionFlags = r.u32();
    const uint32_t count = r.u32();
    constexpr size_t entryHeader = 12;  // size, type, version and flags
    // The count is checked before the resize, so that a damaged one is refused instead of causing
    // a huge allocation.
    if (!countFits(r, count, entryHeader))
        return atomError(fourcc("dref"), "claims " + std::to_string(count) + " entries, more than it holds");
    m.dataReferences.resize(count);
    for (DataReference& ref : m.dataReferences) {
        const uint32_t size = r.u32();
        ref.type = r.u32();
        // The size counts the whole entry, of which 8 bytes are already read. With size 20, 12
        // bytes must remain: 4 for version and flags, 8 for data. Testing the lower limit first
        // keeps both subtractions from wrapping.
        if (size < entryHeader || size - 8 > r.remaining())
            return atomError(fourcc("dref"), "holds a '" + fourccText(ref.type) +
                                                 "' entry of impossible size " + std::to_string(size));
        ref.version = r.u8();
        ref.flags = r.u24();
        ref.data = r.bytes(size - entryHeader);
    }
    return Status::success();
}

void writeDref(const WriteContext& ctx, ByteWriter& w) {
    const Media& m = ctx.track->media;
    w.u32(m.drefVersionFlags);
    w.u32(uint32_t(m.dataReferences.size()));
    for (const DataReference& ref : m.dataReferences) {
        // The size is computed from the data as it is now; an entry without data gets 12, the
        // smallest size readDref accepts.
        w.u32(uint32_t(12 + ref.data.size()));
        w.u32(ref.type);
        w.u8(ref.version);
        w.u24(ref.flags);
        w.bytes(ref.data);
    }
}

}  // namespace mov
