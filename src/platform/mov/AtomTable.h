#pragma once
// The table of modelled atoms: for each (container, four-character code) the reader and writer
// of that atom's payload, and the generic walk over a container's children that uses it.

#include <cstddef>

#include "platform/mov/ByteIO.h"
#include "platform/mov/Model.h"
#include "platform/mov/Status.h"

namespace mov {

// Where a reader puts what it reads. `form` is the form of the atom being read; `track` and
// `clip` are set inside a 'trak' and a 'clip'.
struct ReadContext {
    Movie& movie;
    Track* track = nullptr;
    ClipRegion* clip = nullptr;
    AtomForm* form = nullptr;
};

struct WriteContext {
    const Movie& movie;
    const Track* track = nullptr;
    const ClipRegion* clip = nullptr;
    const AtomForm* form = nullptr;
};

struct AtomHandler {
    FourCC parent;
    FourCC type;
    // Atoms of one slot fill one field ('stco' and 'co64'; 'vmhd', 'smhd' and 'gmhd'): a second
    // atom for a filled slot is kept raw. Repeated atoms ('trak') each fill a new item.
    FourCC slot;
    bool repeated;
    // Reads the payload (after the header); bytes it leaves unread are kept as the tail.
    Status (*read)(ReadContext& ctx, ByteReader& r);
    // Writes the payload of item `index` (0 unless repeated).
    void (*write)(const WriteContext& ctx, ByteWriter& w, size_t index);
    // How many of these atoms the model holds (0 or 1 unless repeated).
    size_t (*count)(const WriteContext& ctx);
};

const AtomHandler* findAtomHandler(FourCC parent, FourCC type);

// Reads the children of container `parent` from `r` into the model and `kept`. Stops before
// trailing bytes too short to be an atom if they are zeros (the caller keeps them as the tail).
Status readChildren(ReadContext& ctx, FourCC parent, ByteReader& r, KeptChildren& kept);

// Writes the children of `parent`: in the file's order, then modelled children not in the file.
void writeChildren(const WriteContext& ctx, FourCC parent, ByteWriter& w, const KeptChildren& kept);

// Writes one modelled atom (header, payload, tail) in the form recorded in `forms`.
void writeModelledAtom(const WriteContext& ctx, const AtomHandler& handler, size_t index,
                       const std::vector<AtomForm>& forms, ByteWriter& w);

// Reads one modelled atom whose header has been parsed; records its form in `forms` when needed.
Status readModelledAtom(ReadContext& ctx, const AtomHandler& handler, uint32_t occurrence,
                        const uint8_t* payload, size_t payloadSize, bool largeSize,
                        std::vector<AtomForm>& forms);

// A count of entries of `entrySize` bytes that the reader's bytes cannot hold is absurd.
bool countFits(const ByteReader& r, uint64_t count, size_t entrySize);

// The version and flags a table atom was read with (0 when none were recorded).
uint32_t keptVersionFlags(const WriteContext& ctx);

}  // namespace mov
