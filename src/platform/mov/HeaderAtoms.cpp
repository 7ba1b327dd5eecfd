// Movie, track and media headers, and handler references.
#include <initializer_list>

#include "platform/mov/AtomHeader.h"
#include "platform/mov/AtomReaders.h"

namespace mov {
namespace {

Matrix readMatrix(ByteReader& r) {
    Matrix m;
    // The reads must happen in the file's order, row by row; the comma operator guarantees this,
    // as it finishes its left side first.
    m.a = r.s32(), m.b = r.s32(), m.u = r.s32();
    m.c = r.s32(), m.d = r.s32(), m.v = r.s32();
    m.tx = r.s32(), m.ty = r.s32(), m.w = r.s32();
    return m;
}

void writeMatrix(ByteWriter& w, const Matrix& m) {
    // The same order as in readMatrix. The cast keeps the bits of negative values.
    for (int32_t v : {m.a, m.b, m.u, m.c, m.d, m.v, m.tx, m.ty, m.w})
        w.u32(uint32_t(v));
}

// Version 1 stores times and durations in 64 bits.
uint64_t readTime(ByteReader& r, uint8_t version) {
    // Any version but 1 is read as 32 bits, so checkVersion has to come first.
    return version == 1 ? r.u64() : r.u32();
}

// The version a header is written with: as read, or 1 when an edit made a time too large for
// the 32 bits of version 0 (writing it cut short would corrupt the movie's timing).
uint8_t versionFor(uint8_t version, std::initializer_list<uint64_t> times) {
    // One version byte governs every time in a header, so a single value such as 0x100000000 moves
    // them all to 64 bits. A header read as version 1 stays so even when its times would fit.
    for (uint64_t t : times)
        if (t > 0xFFFFFFFFu)
            return 1;
    return version;
}

// Expects the version that versionFor chose for this header, so that the 32-bit branch loses no
// bits.
void writeTime(ByteWriter& w, uint8_t version, uint64_t value) {
    if (version == 1)
        w.u64(value);
    else
        w.u32(uint32_t(value));
}

// The readers call this right after the version and flags, since an unknown version leaves the
// width of the times, and so the place of each later field, undecided.
Status checkVersion(FourCC type, uint8_t version) {
    if (version <= 1)
        return Status::success();
    return atomError(type, "has version " + std::to_string(version) + ", which this program does not know");
}

Status readHdlr(ByteReader& r, HandlerReference& h) {
    h.present = true;
    h.versionFlags = r.u32();
    h.componentType = r.u32();
    h.subtype = r.u32();
    h.manufacturer = r.u32();
    h.componentFlags = r.u32();
    h.componentFlagsMask = r.u32();
    // Checked before the name is looked at, because the name's form is judged from the bytes that
    // remain.
    if (r.failed())
        return atomError(fourcc("hdlr"), "is cut off");
    // QuickTime writes a counted name, ISO files a NUL-terminated one: a first byte that counts
    // exactly the bytes after it makes a counted name.
    const size_t left = r.remaining();
    // With 13 bytes left, a first byte of 12 makes a counted name. A single zero byte is a counted
    // empty name, as 0 equals 1 - 1. With nothing left, the name is empty and is taken as
    // NUL-terminated.
    if (left > 0 && size_t(*r.current()) == left - 1) {
        h.pascalName = true;
        r.skip(1);
        h.name = r.text(left - 1);
        return Status::success();
    }
    h.pascalName = false;
    const char* p = reinterpret_cast<const char*>(r.current());
    // The search stops at the end of the atom, so a name without its NUL takes all the bytes left.
    size_t length = 0;
    while (length < left && p[length] != '\0')
        ++length;
    h.name = r.text(length);
    // Steps over the NUL only when there is one; bytes after it stay unread.
    if (length < left)
        r.skip(1);
    return Status::success();
}

void writeHdlr(ByteWriter& w, const HandlerReference& h) {
    w.u32(h.versionFlags);
    w.u32(h.componentType);
    w.u32(h.subtype);
    w.u32(h.manufacturer);
    w.u32(h.componentFlags);
    w.u32(h.componentFlagsMask);
    if (h.pascalName) {
        // The count is a single byte, so a longer name is cut to 255 bytes, and count and text
        // still agree.
        const size_t length = std::min<size_t>(h.name.size(), 255);
        w.u8(uint8_t(length));
        w.text(h.name.substr(0, length));
    } else {
        w.text(h.name);
        w.u8(0);
    }
}

}  // namespace

Status readMvhd(ReadContext& ctx, ByteReader& r) {
    MovieHeader& h = ctx.movie.header;
    h.version = r.u8();
    h.flags = r.u24();
    if (Status s = checkVersion(fourcc("mvhd"), h.version); !s)
        return s;
    h.creationTime = readTime(r, h.version);
    h.modificationTime = readTime(r, h.version);
    h.timeScale = r.u32();
    h.duration = readTime(r, h.version);
    h.preferredRate = r.s32();
    h.preferredVolume = r.s16();
    // Kept as read, so that writeMvhd can put the same bytes back.
    h.reserved = r.bytes(10);
    h.matrix = readMatrix(r);
    h.previewTime = r.u32();
    h.previewDuration = r.u32();
    h.posterTime = r.u32();
    h.selectionTime = r.u32();
    h.selectionDuration = r.u32();
    h.currentTime = r.u32();
    h.nextTrackId = r.u32();
    return Status::success();
}

void writeMvhd(const WriteContext& ctx, ByteWriter& w) {
    const MovieHeader& h = ctx.movie.header;
    // Chosen before the first byte goes out, because the version stands ahead of the times it
    // describes. The header in memory keeps the version it was read with.
    const uint8_t version = versionFor(h.version, {h.creationTime, h.modificationTime, h.duration});
    w.u8(version);
    w.u24(h.flags);
    writeTime(w, version, h.creationTime);
    writeTime(w, version, h.modificationTime);
    w.u32(h.timeScale);
    writeTime(w, version, h.duration);
    w.u32(uint32_t(h.preferredRate));
    w.u16(uint16_t(h.preferredVolume));
    Bytes reserved = h.reserved;
    // Makes the block exactly ten bytes, filled up with zeros where the header holds fewer, so
    // that the matrix and the fields after it keep their places.
    reserved.resize(10);
    w.bytes(reserved);
    writeMatrix(w, h.matrix);
    for (uint32_t v : {h.previewTime, h.previewDuration, h.posterTime, h.selectionTime, h.selectionDuration,
                       h.currentTime, h.nextTrackId})
        w.u32(v);
}

Status readTkhd(ReadContext& ctx, ByteReader& r) {
    TrackHeader& h = ctx.track->header;
    h.version = r.u8();
    h.flags = r.u24();
    if (Status s = checkVersion(fourcc("tkhd"), h.version); !s)
        return s;
    h.creationTime = readTime(r, h.version);
    h.modificationTime = readTime(r, h.version);
    h.trackId = r.u32();
    // The reserved bytes lie in three places, 4, 8 and 2 bytes long. They are joined below into
    // one block of 14, which writeTkhd splits again at 0, 4 and 12.
    Bytes reserved = r.bytes(4);
    h.duration = readTime(r, h.version);
    Bytes reserved2 = r.bytes(8);
    h.layer = r.s16();
    h.alternateGroup = r.s16();
    h.volume = r.s16();
    Bytes reserved3 = r.bytes(2);
    h.matrix = readMatrix(r);
    h.width = r.s32();
    h.height = r.s32();
    reserved.insert(reserved.end(), reserved2.begin(), reserved2.end());
    reserved.insert(reserved.end(), reserved3.begin(), reserved3.end());
    h.reserved = reserved;
    return Status::success();
}

void writeTkhd(const WriteContext& ctx, ByteWriter& w) {
    const TrackHeader& h = ctx.track->header;
    Bytes reserved = h.reserved;
    // Guarantees the 14 bytes that the three pieces below are taken from, even for a track whose
    // header was not read from a file.
    reserved.resize(14);
    const uint8_t version = versionFor(h.version, {h.creationTime, h.modificationTime, h.duration});
    w.u8(version);
    w.u24(h.flags);
    writeTime(w, version, h.creationTime);
    writeTime(w, version, h.modificationTime);
    w.u32(h.trackId);
    w.bytes(reserved.data(), 4);
    writeTime(w, version, h.duration);
    w.bytes(reserved.data() + 4, 8);
    w.u16(uint16_t(h.layer));
    w.u16(uint16_t(h.alternateGroup));
    w.u16(uint16_t(h.volume));
    w.bytes(reserved.data() + 12, 2);
    writeMatrix(w, h.matrix);
    w.u32(uint32_t(h.width));
    w.u32(uint32_t(h.height));
}

Status readMdhd(ReadContext& ctx, ByteReader& r) {
    Media& m = ctx.track->media;
    m.version = r.u8();
    m.flags = r.u24();
    if (Status s = checkVersion(fourcc("mdhd"), m.version); !s)
        return s;
    // These times have the media's own version, which may differ from that of the movie and track
    // headers.
    m.creationTime = readTime(r, m.version);
    m.modificationTime = readTime(r, m.version);
    m.timeScale = r.u32();
    m.duration = readTime(r, m.version);
    m.language = r.u16();
    m.quality = r.u16();
    return Status::success();
}

void writeMdhd(const WriteContext& ctx, ByteWriter& w) {
    const Media& m = ctx.track->media;
    // Media durations can outgrow 32 bits long before the movie's do: at 48000 units a second the
    // limit is about 24.9 hours, at 600 about 82 days.
    const uint8_t version = versionFor(m.version, {m.creationTime, m.modificationTime, m.duration});
    w.u8(version);
    w.u24(m.flags);
    writeTime(w, version, m.creationTime);
    writeTime(w, version, m.modificationTime);
    w.u32(m.timeScale);
    writeTime(w, version, m.duration);
    w.u16(m.language);
    w.u16(m.quality);
}

// The media handler and the data handler have the same layout but are stored apart, so each is
// written back with its own name form.
Status readMediaHdlr(ReadContext& ctx, ByteReader& r) {
    return readHdlr(r, ctx.track->media.handler);
}
void writeMediaHdlr(const WriteContext& ctx, ByteWriter& w) {
    writeHdlr(w, ctx.track->media.handler);
}
Status readDataHdlr(ReadContext& ctx, ByteReader& r) {
    return readHdlr(r, ctx.track->media.dataHandler);
}
void writeDataHdlr(const WriteContext& ctx, ByteWriter& w) {
    writeHdlr(w, ctx.track->media.dataHandler);
}

}  // namespace mov
