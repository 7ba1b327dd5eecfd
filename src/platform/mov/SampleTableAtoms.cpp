// The sample table and its tables. Version and flags of the tables are not modelled; a
// non-zero value is kept in the atom's form.
#include "platform/mov/AtomHeader.h"
#include "platform/mov/AtomReaders.h"

namespace mov {
namespace {

// The atoms are read into the track the context points at, so ctx.track has to be set before one
// of these functions runs.
SampleTable& table(ReadContext& ctx) {
    return ctx.track->media.samples;
}
const SampleTable& table(const WriteContext& ctx) {
    return ctx.track->media.samples;
}

// Reads version, flags and an entry count, and checks that the entries fit in the atom.
Status readCount(ReadContext& ctx, ByteReader& r, size_t entrySize, uint32_t& count) {
    // Both words are read before the one failed() check. The version and flags go into the atom's
    // form for the writer to find again.
    ctx.form->versionFlags = r.u32();
    count = r.u32();
    if (r.failed())
        return atomError(ctx.form->type, "is cut off");
    // This comes before the callers resize their vectors, so a damaged count cannot ask for more
    // entries than the atom has bytes for.
    if (!countFits(r, count, entrySize))
        return atomError(ctx.form->type, "claims " + std::to_string(count) + " entries, more than it holds");
    return Status::success();
}

// The counterpart of readCount. The count comes from the vector being written, so it follows edits
// to the model.
void writeCount(const WriteContext& ctx, ByteWriter& w, size_t count) {
    w.u32(keptVersionFlags(ctx));
    w.u32(uint32_t(count));
}

}  // namespace

Status readStbl(ReadContext& ctx, ByteReader& r) {
    // The children fill the table's vectors through their own readers. validateSampleTable later
    // looks through the order of child types in `kept` to find size tables that are not modelled.
    return readChildren(ctx, fourcc("stbl"), r, table(ctx).kept);
}

void writeStbl(const WriteContext& ctx, ByteWriter& w) {
    writeChildren(ctx, fourcc("stbl"), w, table(ctx).kept);
}

Status readStsd(ReadContext& ctx, ByteReader& r) {
    uint32_t count = 0;
    // 8 is the least an entry can take: its size and its format. The real length differs by entry
    // and is checked in the loop.
    if (Status s = readCount(ctx, r, 8, count); !s)
        return s;
    auto& descriptions = table(ctx).descriptions;
    descriptions.resize(count);
    for (SampleDescription& d : descriptions) {
        const uint32_t size = r.u32();
        d.format = r.u32();
        // The size includes the 8 bytes just read, so an entry of size 86 has a body of 78.
        // Testing for less than 8 first matters because the unsigned subtraction would wrap: 4 - 8
        // becomes 4294967292.
        if (size < 8 || size - 8 > r.remaining())
            return atomError(fourcc("stsd"), "holds a '" + fourccText(d.format) +
                                                 "' entry of impossible size " + std::to_string(size));
        d.body = r.bytes(size - 8);
    }
    return Status::success();
}

void writeStsd(const WriteContext& ctx, ByteWriter& w) {
    const auto& descriptions = table(ctx).descriptions;
    writeCount(ctx, w, descriptions.size());
    for (const SampleDescription& d : descriptions) {
        // Worked out from the body rather than remembered, so a body that has grown or shrunk is
        // still written with a matching size.
        w.u32(uint32_t(8 + d.body.size()));
        w.u32(d.format);
        w.bytes(d.body);
    }
}

// Takes the runs as they stand. Whether their counts add up to the number of samples is left to
// validateSampleTable, since the sizes may not have been read yet.
Status readStts(ReadContext& ctx, ByteReader& r) {
    uint32_t count = 0;
    if (Status s = readCount(ctx, r, 8, count); !s)
        return s;
    auto& entries = table(ctx).timeToSample;
    entries.resize(count);
    for (TimeToSample& e : entries) {
        e.count = r.u32();
        e.delta = r.u32();
    }
    return Status::success();
}

void writeStts(const WriteContext& ctx, ByteWriter& w) {
    const auto& entries = table(ctx).timeToSample;
    writeCount(ctx, w, entries.size());
    for (const TimeToSample& e : entries) {
        w.u32(e.count);
        w.u32(e.delta);
    }
}

// Version 0 stores unsigned offsets and version 1 signed ones; both are kept as the same bits.
Status readCtts(ReadContext& ctx, ByteReader& r) {
    SampleTable& t = table(ctx);
    uint32_t count = 0;
    if (Status s = readCount(ctx, r, 8, count); !s)
        return s;
    // The version is the top byte and moves into the model, leaving only the flags in the form:
    // 0x01000000 becomes version 1 and flags 0. It must be taken before the mask below clears it.
    t.compositionVersion = uint8_t(ctx.form->versionFlags >> 24);
    ctx.form->versionFlags &= 0xFFFFFF;
    t.compositionOffsets.resize(count);
    for (CompositionOffset& e : t.compositionOffsets) {
        e.count = r.u32();
        // The bits 0xFFFFFFF6 become -10 here, and the cast in writeCtts turns them back into
        // 0xFFFFFFF6.
        e.offset = r.s32();
    }
    return Status::success();
}

void writeCtts(const WriteContext& ctx, ByteWriter& w) {
    const SampleTable& t = table(ctx);
    // Puts the version back above the flags, which is why writeCount is not used here. The version
    // comes from the model, so changing compositionVersion changes what is written.
    w.u32(uint32_t(t.compositionVersion) << 24 | keptVersionFlags(ctx));
    w.u32(uint32_t(t.compositionOffsets.size()));
    for (const CompositionOffset& e : t.compositionOffsets) {
        w.u32(e.count);
        w.u32(uint32_t(e.offset));
    }
}

Status readStss(ReadContext& ctx, ByteReader& r) {
    SampleTable& t = table(ctx);
    uint32_t count = 0;
    if (Status s = readCount(ctx, r, 4, count); !s)
        return s;
    // Set even when the table has no entries: an empty table means that no sample is a sync
    // sample, while an absent one means that all are.
    t.hasSyncTable = true;
    t.syncSamples.resize(count);
    for (uint32_t& n : t.syncSamples)
        n = r.u32();
    return Status::success();
}

void writeStss(const WriteContext& ctx, ByteWriter& w) {
    const auto& samples = table(ctx).syncSamples;
    writeCount(ctx, w, samples.size());
    for (uint32_t n : samples)
        w.u32(n);
}

Status readStsc(ReadContext& ctx, ByteReader& r) {
    uint32_t count = 0;
    // An entry is three 32-bit words, 12 bytes.
    if (Status s = readCount(ctx, r, 12, count); !s)
        return s;
    auto& entries = table(ctx).sampleToChunk;
    entries.resize(count);
    for (SampleToChunk& e : entries) {
        // Chunk and description numbers stay 1-based as stored; SampleLocator converts the chunk
        // numbers when it reads them.
        e.firstChunk = r.u32();
        e.samplesPerChunk = r.u32();
        e.descriptionIndex = r.u32();
    }
    return Status::success();
}

void writeStsc(const WriteContext& ctx, ByteWriter& w) {
    const auto& entries = table(ctx).sampleToChunk;
    writeCount(ctx, w, entries.size());
    for (const SampleToChunk& e : entries) {
        w.u32(e.firstChunk);
        w.u32(e.samplesPerChunk);
        w.u32(e.descriptionIndex);
    }
}

// Does not go through readCount, because the constant size stands between the flags and the count,
// and the count need not be followed by entries.
Status readStsz(ReadContext& ctx, ByteReader& r) {
    SampleTable& t = table(ctx);
    ctx.form->versionFlags = r.u32();
    t.constantSampleSize = r.u32();
    t.sampleCount = r.u32();
    if (r.failed())
        return atomError(fourcc("stsz"), "is cut off");
    // With a constant size no list follows, so the count cannot be held against the atom's length.
    // SampleLocator then never looks at sampleSizes.
    if (t.constantSampleSize != 0)
        return Status::success();
    // Each size takes 4 bytes, so a count of 1000 needs 4000 bytes left in the atom.
    if (!countFits(r, t.sampleCount, 4))
        return atomError(fourcc("stsz"),
                         "claims " + std::to_string(t.sampleCount) + " samples, more than it holds");
    t.sampleSizes.resize(t.sampleCount);
    for (uint32_t& size : t.sampleSizes)
        size = r.u32();
    return Status::success();
}

void writeStsz(const WriteContext& ctx, ByteWriter& w) {
    const SampleTable& t = table(ctx);
    w.u32(keptVersionFlags(ctx));
    w.u32(t.constantSampleSize);
    // With a constant size sampleCount is the only record of how many samples there are. Otherwise
    // the count is the list's length, so the two agree in the written atom.
    if (t.constantSampleSize != 0) {
        w.u32(t.sampleCount);
        return;
    }
    w.u32(uint32_t(t.sampleSizes.size()));
    for (uint32_t size : t.sampleSizes)
        w.u32(size);
}

Status readStco(ReadContext& ctx, ByteReader& r) {
    SampleTable& t = table(ctx);
    uint32_t count = 0;
    if (Status s = readCount(ctx, r, 4, count); !s)
        return s;
    // Records which of the two offset atoms was read, as both fill the same 64-bit vector and the
    // values alone would not tell.
    t.chunkOffsets64 = false;
    t.chunkOffsets.resize(count);
    for (uint64_t& offset : t.chunkOffsets)
        offset = r.u32();
    return Status::success();
}

void writeStco(const WriteContext& ctx, ByteWriter& w) {
    const auto& offsets = table(ctx).chunkOffsets;
    writeCount(ctx, w, offsets.size());
    // Keeps the low 32 bits of each offset, so this form is only for offsets below 4 GiB:
    // 0x100000010 would come out as 0x10. writeCo64 is the form for larger ones.
    for (uint64_t offset : offsets)
        w.u32(uint32_t(offset));
}

Status readCo64(ReadContext& ctx, ByteReader& r) {
    SampleTable& t = table(ctx);
    uint32_t count = 0;
    // Entries are 8 bytes wide here, against 4 in 'stco', so the same count needs twice the room.
    if (Status s = readCount(ctx, r, 8, count); !s)
        return s;
    t.chunkOffsets64 = true;
    t.chunkOffsets.resize(count);
    for (uint64_t& offset : t.chunkOffsets)
        offset = r.u64();
    return Status::success();
}

void writeCo64(const WriteContext& ctx, ByteWriter& w) {
    const auto& offsets = table(ctx).chunkOffsets;
    writeCount(ctx, w, offsets.size());
    for (uint64_t offset : offsets)
        w.u64(offset);
}

}  // namespace mov
