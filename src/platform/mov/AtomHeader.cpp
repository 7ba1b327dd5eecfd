/*
 * Turns the size and type fields at the front of an atom into an AtomHeader checked against the
 * span, and writes the same three size forms back: 32-bit, 64-bit and size 0. Writing comes in
 * pairs: beginAtom returns the header's offset, the payload follows, and endAtom patches the size
 * at that offset. Both calls must get the same largeSize, since it decides whether bytes 8 to 15
 * are a size field or payload.
 */
#include "platform/mov/AtomHeader.h"

namespace mov {

Status atomError(FourCC type, const std::string& what) {
    return Status::error(badPublicMovieAtom, "The '" + fourccText(type) + "' atom " + what + ".");
}

Status readAtomHeader(const uint8_t* span, size_t spanSize, size_t pos, bool allowSizeToEnd,
                      const std::string& where, AtomHeader& header) {
    // pos must not exceed spanSize, or this unsigned subtraction wraps to a huge length.
    const size_t left = spanSize - pos;
    const std::string in = " in '" + where + "'";
    if (left < 8)
        return Status::error(badPublicMovieAtom,
                             "An atom header" + in + " is cut off after " + std::to_string(left) + " bytes.");
    ByteReader r(span + pos, left);
    uint32_t size32 = r.u32();
    header.type = r.u32();
    header.headerSize = 8;
    header.largeSize = size32 == 1;
    header.sizeToEnd = size32 == 0;
    if (header.largeSize) {
        header.size = r.u64();
        header.headerSize = 16;
        if (r.failed())
            return atomError(header.type, "has a cut-off 64-bit size" + in);
    } else if (header.sizeToEnd) {
        if (!allowSizeToEnd)
            return atomError(header.type, "has size 0" + in + ", where only a last top-level atom may");
        header.size = left;
    } else {
        header.size = size32;
    }
    // A size below the header's own length, such as 4 with an 8-byte header, would make
    // payloadSize() wrap around.
    if (header.size < header.headerSize)
        return atomError(header.type, "has an impossible size of " + std::to_string(header.size) + in);
    if (header.size > left)
        return atomError(header.type, "is " + std::to_string(header.size) + " bytes long but only " +
                                          std::to_string(left) + " are left" + in);
    return Status::success();
}

size_t beginAtom(ByteWriter& w, FourCC type, bool largeSize) {
    size_t start = w.size();
    w.u32(largeSize ? 1 : 0);
    w.u32(type);
    if (largeSize)
        w.u64(0);
    return start;
}

void endAtom(ByteWriter& w, size_t start, bool largeSize, bool sizeToEnd) {
    if (sizeToEnd) {
        w.patchU32(start, 0);
    } else if (largeSize) {
        uint64_t size = w.size() - start;
        w.patchU32(start + 8, uint32_t(size >> 32));
        w.patchU32(start + 12, uint32_t(size));
    } else {
        w.endAtom(start);
    }
}

}  // namespace mov
