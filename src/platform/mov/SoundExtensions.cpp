/*
 * Walks the size-prefixed atoms behind a sound description and decodes the nested descriptors of
 * an 'esds' payload. The atom the search returns is what the descriptor reader takes; it points
 * into the caller's buffer, which must outlive it. Malformed sizes end the search, and a failed
 * read yields no descriptor.
 */
#include "platform/mov/SoundExtensions.h"

#include "platform/mov/ByteIO.h"
#include "platform/mov/FourCC.h"

namespace mov {

namespace {

// An MPEG-4 descriptor header: its tag and the length of its body.
bool descriptorHeader(ByteReader& r, uint8_t& tag, uint32_t& length) {
    tag = r.u8();
    length = 0;
    for (int i = 0; i < 4; ++i) {
        const uint8_t b = r.u8();
        // Seven bits per byte, high part first, a set top bit announcing another byte: 0x81 0x00
        // gives (1 << 7) | 0 = 128.
        length = (length << 7) | (b & 0x7F);
        if (!(b & 0x80))
            break;
    }
    return !r.failed() && length <= r.remaining();
}

}  // namespace

size_t soundFixedPartSize(uint16_t version) {
    // Version 1 adds four 32-bit fields: 28 + 16 = 44.
    return version == 0 ? 28 : version == 1 ? 44 : version == 2 ? 64 : 0;
}

std::optional<ExtensionAtom> findSoundExtension(const uint8_t* data, size_t size, FourCC type) {
    size_t pos = 0;
    while (pos + 8 <= size) {
        ByteReader r(data + pos, size - pos);
        const uint32_t atomSize = r.u32();
        const FourCC atomType = r.u32();
        // A size below 8 would wrap the payload size, and 0 would never advance pos.
        if (atomSize < 8 || atomSize > size - pos)
            break;  // also the terminator inside 'wave'
        const ExtensionAtom atom{atomType, data + pos + 8, atomSize - 8};
        if (atomType == type)
            return atom;
        // Without a match inside, the walk goes on behind the 'wave' atom.
        if (atomType == fourcc("wave"))
            if (auto inner = findSoundExtension(atom.payload, atom.size, type))
                return inner;
        pos += atomSize;
    }
    return std::nullopt;
}

std::optional<EsDescriptor> readEsds(const ExtensionAtom& esds) {
    ByteReader r(esds.payload, esds.size);
    r.u32();  // version and flags
    uint8_t tag = 0;
    uint32_t length = 0;
    if (!descriptorHeader(r, tag, length) || tag != 3)
        return std::nullopt;
    r.u16();  // ES_ID
    const uint8_t flags = r.u8();
    if (flags & 0x80)
        r.u16();
    if (flags & 0x40)
        r.skip(r.u8());
    if (flags & 0x20)
        r.u16();
    // Tag 4 lies within tag 3's body, right after the optional fields.
    if (!descriptorHeader(r, tag, length) || tag != 4)
        return std::nullopt;
    EsDescriptor descriptor;
    descriptor.objectType = r.u8();
    r.skip(12);  // stream type, buffer size, bit rates
    if (r.failed())
        return std::nullopt;
    // Many streams (MP3, for one) end with their decoder configuration.
    if (r.remaining() > 0 && descriptorHeader(r, tag, length) && tag == 5)
        descriptor.config = r.bytes(length);
    return r.failed() ? std::nullopt : std::optional<EsDescriptor>(std::move(descriptor));
}

}  // namespace mov
