#pragma once
// Atom headers: parsing one from a span and writing one in the form it was read.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/mov/ByteIO.h"
#include "platform/mov/FourCC.h"
#include "platform/mov/Status.h"

namespace mov {

struct AtomHeader {
    FourCC type = 0;
    size_t headerSize = 8;  // 8, or 16 with a 64-bit size
    uint64_t size = 0;      // whole atom, header included
    bool largeSize = false;
    bool sizeToEnd = false;  // size 0 in the file
    uint64_t payloadSize() const { return size - headerSize; }
};

// Parses the header of the atom at `pos` of a span of `spanSize` bytes and checks that the atom
// fits in the span. Size 0 (the atom runs to the end of the span) is accepted only where
// `allowSizeToEnd` is set: the file's top level. `where` names the enclosing atom for messages.
Status readAtomHeader(const uint8_t* span, size_t spanSize, size_t pos, bool allowSizeToEnd,
                      const std::string& where, AtomHeader& header);

// Starts an atom, with a 64-bit size field when `largeSize`; endAtom fills the size in.
size_t beginAtom(ByteWriter& w, FourCC type, bool largeSize);
void endAtom(ByteWriter& w, size_t start, bool largeSize, bool sizeToEnd = false);

Status atomError(FourCC type, const std::string& what);

}  // namespace mov
