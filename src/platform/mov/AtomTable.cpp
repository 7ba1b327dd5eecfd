/*
 * Drives the reading and writing of nested atoms from one static table, so that a file read and
 * written again keeps its order, raw atoms and odd header forms. readChildren walks a container,
 * looks up a handler by parent and type, and either runs it through readModelledAtom or stores the
 * atom raw; KeptChildren records the order, the raw atoms and the forms. writeChildren replays
 * that record against the current model, then appends what the model has beyond it. Counts are
 * asked at write time, so edits to the model decide which modelled atoms appear.
 */
#include "platform/mov/AtomTable.h"

#include <algorithm>
#include <map>

#include "platform/mov/AtomHeader.h"
#include "platform/mov/AtomReaders.h"

namespace mov {
namespace {

// Adapts a writer without an index to the table's write signature. F is a template argument, so
// each instance is a plain function whose address fits the pointer in AtomHandler.
template <void (*F)(const WriteContext&, ByteWriter&)>
void single(const WriteContext& ctx, ByteWriter& w, size_t) {
    F(ctx, w);
}

size_t one(const WriteContext&) {
    return 1;
}
size_t oneIf(bool present) {
    return present ? 1 : 0;
}

constexpr FourCC same = 0;  // slot: the atom's own type

// Whether the container of the sample table is written: always, except where the file had none
// readable and the media still has no samples (its atoms are then kept as they were).
bool writesTable(const Media& media, const KeptChildren& parent, const char (&type)[5]) {
    // A media read without a usable table and still without samples gets no new 'minf' or 'stbl',
    // unless that type stands in the kept order. Adding one sample makes the second test true, and
    // both containers appear.
    return !media.sampleTableMissing || media.samples.sampleCount > 0 ||
           std::find(parent.order.begin(), parent.order.end(), fourcc(type)) != parent.order.end();
}

// In each container the order of the rows is the order in which modelled children that were
// not in the file are appended.
const AtomHandler table[] = {
    {fourcc("moov"), fourcc("mvhd"), same, false, readMvhd, single<writeMvhd>, one},
    {fourcc("moov"), fourcc("clip"), same, false, readClip, single<writeClip>,
     [](const WriteContext& c) { return oneIf(c.movie.clip.has_value()); }},
    {fourcc("moov"), fourcc("trak"), same, true, readTrak, writeTrak,
     [](const WriteContext& c) { return c.movie.tracks.size(); }},
    {fourcc("moov"), fourcc("udta"), same, false, readUdta, single<writeUdta>,
     [](const WriteContext& c) { return oneIf(c.movie.userData.has_value()); }},

    {fourcc("trak"), fourcc("tkhd"), same, false, readTkhd, single<writeTkhd>, one},
    {fourcc("trak"), fourcc("tapt"), same, false, readTapt, single<writeTapt>,
     [](const WriteContext& c) { return oneIf(c.track->aperture.has_value()); }},
    {fourcc("trak"), fourcc("clip"), same, false, readClip, single<writeClip>,
     [](const WriteContext& c) { return oneIf(c.track->clip.has_value()); }},
    {fourcc("trak"), fourcc("matt"), same, false, readMatt, single<writeMatt>,
     [](const WriteContext& c) { return oneIf(c.track->matte.has_value()); }},
    {fourcc("trak"), fourcc("edts"), same, false, readEdts, single<writeEdts>,
     [](const WriteContext& c) { return oneIf(c.track->hasEditList || !c.track->keptEdts.unknown.empty()); }},
    {fourcc("trak"), fourcc("tref"), same, false, readTref, single<writeTref>,
     [](const WriteContext& c) { return oneIf(!c.track->references.empty()); }},
    {fourcc("trak"), fourcc("load"), same, false, readLoad, single<writeLoad>,
     [](const WriteContext& c) { return oneIf(c.track->load.has_value()); }},
    {fourcc("trak"), fourcc("mdia"), same, false, readMdia, single<writeMdia>, one},
    {fourcc("trak"), fourcc("udta"), same, false, readUdta, single<writeUdta>,
     [](const WriteContext& c) { return oneIf(c.track->userData.has_value()); }},

    {fourcc("edts"), fourcc("elst"), same, false, readElst, single<writeElst>,
     [](const WriteContext& c) { return oneIf(c.track->hasEditList); }},

    {fourcc("clip"), fourcc("crgn"), same, false, readCrgn, single<writeCrgn>, one},

    {fourcc("mdia"), fourcc("mdhd"), same, false, readMdhd, single<writeMdhd>, one},
    {fourcc("mdia"), fourcc("hdlr"), same, false, readMediaHdlr, single<writeMediaHdlr>,
     [](const WriteContext& c) { return oneIf(c.track->media.handler.present); }},
    {fourcc("mdia"), fourcc("minf"), same, false, readMinf, single<writeMinf>,
     [](const WriteContext& c) { return oneIf(writesTable(c.track->media, c.track->media.keptMdia, "minf")); }},

    {fourcc("minf"), fourcc("vmhd"), fourcc("vmhd"), false, readVmhd, single<writeVmhd>,
     [](const WriteContext& c) { return oneIf(c.track->media.infoHeader.type == fourcc("vmhd")); }},
    {fourcc("minf"), fourcc("smhd"), fourcc("vmhd"), false, readSmhd, single<writeSmhd>,
     [](const WriteContext& c) { return oneIf(c.track->media.infoHeader.type == fourcc("smhd")); }},
    {fourcc("minf"), fourcc("gmhd"), fourcc("vmhd"), false, readGmhd, single<writeGmhd>,
     [](const WriteContext& c) { return oneIf(c.track->media.infoHeader.type == fourcc("gmhd")); }},
    {fourcc("minf"), fourcc("hdlr"), same, false, readDataHdlr, single<writeDataHdlr>,
     [](const WriteContext& c) { return oneIf(c.track->media.dataHandler.present); }},
    {fourcc("minf"), fourcc("dinf"), same, false, readDinf, single<writeDinf>,
     [](const WriteContext& c) {
         // A 'dinf' without data references is still written if it holds unknown children, which
         // would otherwise be lost with it.
         const Media& m = c.track->media;
         return oneIf(!m.dataReferences.empty() || !m.keptDinf.unknown.empty());
     }},
    {fourcc("minf"), fourcc("stbl"), same, false, readStbl, single<writeStbl>,
     [](const WriteContext& c) { return oneIf(writesTable(c.track->media, c.track->media.keptMinf, "stbl")); }},

    {fourcc("gmhd"), fourcc("gmin"), same, false, readGmin, single<writeGmin>,
     [](const WriteContext& c) { return oneIf(c.track->media.infoHeader.hasBaseInfo); }},

    {fourcc("dinf"), fourcc("dref"), same, false, readDref, single<writeDref>, one},

    {fourcc("stbl"), fourcc("stsd"), same, false, readStsd, single<writeStsd>, one},
    {fourcc("stbl"), fourcc("stts"), same, false, readStts, single<writeStts>, one},
    {fourcc("stbl"), fourcc("ctts"), same, false, readCtts, single<writeCtts>,
     [](const WriteContext& c) { return oneIf(!c.track->media.samples.compositionOffsets.empty()); }},
    {fourcc("stbl"), fourcc("stss"), same, false, readStss, single<writeStss>,
     [](const WriteContext& c) { return oneIf(c.track->media.samples.hasSyncTable); }},
    {fourcc("stbl"), fourcc("stsc"), same, false, readStsc, single<writeStsc>, one},
    {fourcc("stbl"), fourcc("stsz"), same, false, readStsz, single<writeStsz>, one},
    {fourcc("stbl"), fourcc("stco"), fourcc("stco"), false, readStco, single<writeStco>,
     [](const WriteContext& c) { return oneIf(!c.track->media.samples.chunkOffsets64); }},
    {fourcc("stbl"), fourcc("co64"), fourcc("stco"), false, readCo64, single<writeCo64>,
     [](const WriteContext& c) { return oneIf(c.track->media.samples.chunkOffsets64); }},
};

// Gives 'stco' for both 'stco' and 'co64', so whichever comes first in a 'stbl' blocks the other;
// a row with slot 0 blocks just its own type.
FourCC slotOf(const AtomHandler& h) {
    return h.slot == same ? h.type : h.slot;
}

bool allZero(const uint8_t* p, size_t n) {
    return std::all_of(p, p + n, [](uint8_t b) { return b == 0; });
}

}  // namespace

// Searches on both codes, as one type can have several rows: 'hdlr' has one under 'mdia' and
// another under 'minf'. Null tells readChildren to keep the atom raw.
const AtomHandler* findAtomHandler(FourCC parent, FourCC type) {
    for (const AtomHandler& h : table)
        if (h.parent == parent && h.type == type)
            return &h;
    return nullptr;
}

// Divides instead of multiplying, so a huge count cannot overflow; entrySize must not be 0. With
// 20 bytes left and 8-byte entries, 2 fits and 3 does not.
bool countFits(const ByteReader& r, uint64_t count, size_t entrySize) {
    return count <= r.remaining() / entrySize;
}

// The form is null for a new atom and for one read in the default form. Non-zero flags force a
// form to be stored, so 0 is exact in the second case too.
uint32_t keptVersionFlags(const WriteContext& ctx) {
    return ctx.form ? ctx.form->versionFlags : 0;
}

Status readModelledAtom(ReadContext& ctx, const AtomHandler& handler, uint32_t occurrence,
                        const uint8_t* payload, size_t payloadSize, bool largeSize,
                        std::vector<AtomForm>& forms) {
    AtomForm form;
    form.type = handler.type;
    form.occurrence = occurrence;
    form.largeSize = largeSize;
    // A copy, so the form set here, and a track or clip the reader sets in its context, do not
    // leak to the atom's siblings.
    ReadContext inner = ctx;
    inner.form = &form;
    ByteReader r(payload, payloadSize);
    Status status = handler.read(inner, r);
    if (!status)
        return status;
    if (r.failed())
        return atomError(handler.type, "is cut off");
    form.tail = r.bytes(r.remaining());
    // The default form is not stored: a missing entry already means a 32-bit size, zero version
    // and flags, and no tail.
    if (form.largeSize || form.versionFlags != 0 || !form.tail.empty())
        forms.push_back(std::move(form));
    return Status::success();
}

Status readChildren(ReadContext& ctx, FourCC parent, ByteReader& r, KeptChildren& kept) {
    kept = {};
    std::vector<FourCC> filledSlots;
    std::map<FourCC, uint32_t> occurrences;
    while (r.remaining() > 0) {
        // These bytes stay unread in r, so the caller can take them as a tail. A non-zero
        // remainder under 8 bytes goes on to readAtomHeader, which reports a cut-off header.
        if (r.remaining() < 8 && allZero(r.current(), r.remaining()))
            break;
        AtomHeader header;
        Status status = readAtomHeader(r.current(), r.remaining(), 0, false, fourccText(parent), header);
        if (!status)
            return status;
        const uint8_t* payload = r.current() + header.headerSize;
        const size_t payloadSize = size_t(header.payloadSize());
        const AtomHandler* handler = findAtomHandler(parent, header.type);
        // filledSlots lists the slots taken so far in this container. A second 'tkhd' in a 'trak'
        // finds its slot taken and is kept raw, so the first one wins.
        const bool slotFilled = handler && std::find(filledSlots.begin(), filledSlots.end(),
                                                     slotOf(*handler)) != filledSlots.end();
        if (handler && (handler->repeated || !slotFilled)) {
            // The counter covers modelled atoms of the type and not raw ones, so it matches the
            // index by which writeModelledAtom looks up the form.
            status = readModelledAtom(ctx, *handler, occurrences[header.type]++, payload, payloadSize,
                                      header.largeSize, kept.forms);
            if (!status)
                return status;
            filledSlots.push_back(slotOf(*handler));
        } else {
            kept.unknown.push_back({header.type, Bytes(payload, payload + payloadSize), header.largeSize});
        }
        kept.order.push_back(header.type);
        r.skip(size_t(header.size));
    }
    return Status::success();
}

void writeModelledAtom(const WriteContext& ctx, const AtomHandler& handler, size_t index,
                       const std::vector<AtomForm>& forms, ByteWriter& w) {
    auto found = std::find_if(forms.begin(), forms.end(), [&](const AtomForm& f) {
        return f.type == handler.type && f.occurrence == index;
    });
    const AtomForm* form = found == forms.end() ? nullptr : &*found;
    const bool largeSize = form && form->largeSize;
    size_t start = beginAtom(w, handler.type, largeSize);
    WriteContext inner = ctx;
    inner.form = form;
    handler.write(inner, w, index);
    // The tail goes in before endAtom, so that the size covers it.
    if (form)
        w.bytes(form->tail);
    endAtom(w, start, largeSize);
}

void writeChildren(const WriteContext& ctx, FourCC parent, ByteWriter& w, const KeptChildren& kept) {
    // A position holds a raw atom when as many raw atoms of its type remain as positions do:
    // the modelled atom of a type is always its first occurrence.
    std::map<FourCC, size_t> positionsLeft, rawLeft;
    for (FourCC type : kept.order)
        ++positionsLeft[type];
    for (const RawAtom& raw : kept.unknown)
        ++rawLeft[raw.type];
    // How many items each handler has written; the last loop starts from these numbers, so nothing
    // is written twice.
    std::map<const AtomHandler*, size_t> written;
    size_t nextRaw = 0;
    for (FourCC type : kept.order) {
        // Two 'tkhd' in a 'trak' give 2 positions and 1 raw atom. At the first position 1 differs
        // from 2, so the modelled atom goes there; then 1 position and 1 raw atom are left, so the
        // second is raw. For an unknown type the numbers are equal from the start.
        const bool isRaw = rawLeft[type] == positionsLeft[type];
        --positionsLeft[type];
        if (isRaw && nextRaw < kept.unknown.size()) {
            const RawAtom& raw = kept.unknown[nextRaw++];
            --rawLeft[raw.type];
            size_t start = beginAtom(w, raw.type, raw.largeSize);
            w.bytes(raw.payload);
            endAtom(w, start, raw.largeSize);
        } else if (const AtomHandler* handler = findAtomHandler(parent, type)) {
            size_t& done = written[handler];
            // An item the model no longer has leaves its position unused: with 2 tracks and 3
            // 'trak' positions, the third writes nothing.
            if (done < handler->count(ctx))
                writeModelledAtom(ctx, *handler, done++, kept.forms, w);
        }
    }
    // Items without a position come last, in table order. If the model moved from 32-bit to 64-bit
    // chunk offsets, 'stco' counted 0 above and 'co64' counts 1 here.
    for (const AtomHandler& handler : table) {
        if (handler.parent != parent)
            continue;
        for (size_t& done = written[&handler]; done < handler.count(ctx); ++done)
            writeModelledAtom(ctx, handler, done, kept.forms, w);
    }
}

}  // namespace mov
