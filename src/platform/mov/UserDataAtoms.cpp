// User data, clipping regions, and the track atoms kept whole: matte, aperture, load settings.
#include "platform/mov/AtomHeader.h"
#include "platform/mov/AtomReaders.h"

namespace mov {
namespace {

// Movies and tracks share the same readers and writers for these atoms; a set track pointer
// decides whose field is meant.
std::optional<UserData>& userData(ReadContext& ctx) {
    return ctx.track ? ctx.track->userData : ctx.movie.userData;
}
// The writing forms dereference the optional, so the field must hold a value before its writer is
// called.
const UserData& userData(const WriteContext& ctx) {
    return ctx.track ? *ctx.track->userData : *ctx.movie.userData;
}
std::optional<ClipRegion>& clip(ReadContext& ctx) {
    return ctx.track ? ctx.track->clip : ctx.movie.clip;
}
const ClipRegion& clip(const WriteContext& ctx) {
    return ctx.track ? *ctx.track->clip : *ctx.movie.clip;
}

// Stores the rest of the atom unparsed, so it can be written back byte for byte. A second atom of
// the same type replaces the first.
Status readWhole(ByteReader& r, FourCC type, std::optional<RawAtom>& atom) {
    atom = RawAtom{type, r.bytes(r.remaining())};
    return Status::success();
}

}  // namespace

// A list of atoms, which QuickTime may end with a 32-bit zero.
Status readUdta(ReadContext& ctx, ByteReader& r) {
    // Starts from an empty value, so a repeated 'udta' replaces the earlier items instead of
    // adding to them.
    UserData& data = userData(ctx).emplace();
    while (r.remaining() > 0) {
        // Taken as the terminator only when exactly four bytes are left. It is remembered in
        // zeroTerminated so that writeUdta puts it back.
        if (r.remaining() == 4 && r.current()[0] == 0 && r.current()[1] == 0 && r.current()[2] == 0 &&
            r.current()[3] == 0) {
            data.zeroTerminated = true;
            r.skip(4);
            break;
        }
        if (r.remaining() < 8)
            break;  // kept as the tail
        AtomHeader header;
        if (Status s = readAtomHeader(r.current(), r.remaining(), 0, false, "udta", header); !s)
            return s;
        const uint8_t* payload = r.current() + header.headerSize;
        // The payload is copied before the skip moves the reader on. largeSize records the form of
        // the header, so the item is written with the same one.
        data.items.push_back({header.type, Bytes(payload, payload + header.payloadSize()), header.largeSize});
        r.skip(size_t(header.size));
    }
    return Status::success();
}

void writeUdta(const WriteContext& ctx, ByteWriter& w) {
    const UserData& data = userData(ctx);
    for (const RawAtom& item : data.items) {
        size_t start = beginAtom(w, item.type, item.largeSize);
        w.bytes(item.payload);
        endAtom(w, start, item.largeSize);
    }
    if (data.zeroTerminated)
        w.u32(0);
}

Status readClip(ReadContext& ctx, ByteReader& r) {
    // The region must exist before its children are read, because readCrgn fills it through
    // inner.clip.
    ClipRegion& region = clip(ctx).emplace();
    ReadContext inner = ctx;
    inner.clip = &region;
    return readChildren(inner, fourcc("clip"), r, region.kept);
}

void writeClip(const WriteContext& ctx, ByteWriter& w) {
    WriteContext inner = ctx;
    inner.clip = &clip(ctx);
    writeChildren(inner, fourcc("clip"), w, inner.clip->kept);
}

// A QuickDraw region: its size in bytes (these 10 included), bounding box, then the region data.
Status readCrgn(ReadContext& ctx, ByteReader& r) {
    ClipRegion& region = *ctx.clip;
    const uint16_t size = r.u16();
    region.top = r.s16();
    region.left = r.s16();
    region.bottom = r.s16();
    region.right = r.s16();
    // One check after the five reads covers all 10 bytes of the fixed part.
    if (r.failed())
        return atomError(fourcc("crgn"), "is cut off");
    // Testing size < 10 first keeps the subtraction from wrapping. A size of 10 is a region with a
    // bounding box and no further data; a size of 38 is followed by 28 bytes.
    if (size < 10 || size - 10u > r.remaining())
        return atomError(fourcc("crgn"), "holds a region of impossible size " + std::to_string(size));
    region.data = r.bytes(size - 10u);
    return Status::success();
}

void writeCrgn(const WriteContext& ctx, ByteWriter& w) {
    const ClipRegion& region = *ctx.clip;
    // The size is computed anew from the data. A region from readCrgn has at most 65525 bytes of
    // data, so the sum fits in 16 bits.
    w.u16(uint16_t(10 + region.data.size()));
    // The casts keep the bit pattern, so a negative coordinate such as -1 is written as 0xFFFF and
    // read back as -1 by s16.
    w.u16(uint16_t(region.top));
    w.u16(uint16_t(region.left));
    w.u16(uint16_t(region.bottom));
    w.u16(uint16_t(region.right));
    w.bytes(region.data);
}

Status readMatt(ReadContext& ctx, ByteReader& r) {
    return readWhole(r, fourcc("matt"), ctx.track->matte);
}
void writeMatt(const WriteContext& ctx, ByteWriter& w) {
    w.bytes(ctx.track->matte->payload);
}
Status readTapt(ReadContext& ctx, ByteReader& r) {
    return readWhole(r, fourcc("tapt"), ctx.track->aperture);
}
// Needs aperture to hold a value. removeMovieApertureModeDimensions clears it and takes 'tapt' out
// of the track's child list in the same step.
void writeTapt(const WriteContext& ctx, ByteWriter& w) {
    w.bytes(ctx.track->aperture->payload);
}
Status readLoad(ReadContext& ctx, ByteReader& r) {
    return readWhole(r, fourcc("load"), ctx.track->load);
}
void writeLoad(const WriteContext& ctx, ByteWriter& w) {
    w.bytes(ctx.track->load->payload);
}

}  // namespace mov
