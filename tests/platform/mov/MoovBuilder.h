/*
 * Turns integers, strings and lists of byte vectors into nested atoms, with the high byte of each
 * number first. Containers are built from the inside out, because a size field can be filled in
 * once its payload is complete. MoviePieces keeps the leaf atoms as plain fields and assembles the
 * containers anew at each call, so a test swaps a field, then calls moov(), and the enclosing
 * sizes follow.
 */
#pragma once
// Builds small movie atoms byte by byte, for tests of odd and damaged input.

#include <cstdint>
#include <initializer_list>
#include <string>

#include "platform/mov/Model.h"

namespace movtest {

using mov::Bytes;

inline Bytes u8(uint8_t v) {
    return {v};
}
inline Bytes u16(uint16_t v) {
    return {uint8_t(v >> 8), uint8_t(v)};
}
inline Bytes u32(uint32_t v) {
    return {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
}
inline Bytes u64(uint64_t v) {
    Bytes b = u32(uint32_t(v >> 32)), lo = u32(uint32_t(v));
    b.insert(b.end(), lo.begin(), lo.end());
    return b;
}
inline Bytes zeros(size_t n) {
    return Bytes(n, 0);
}
inline Bytes text(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

inline Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The size counts the 8 header bytes too: vmhd below has 4 + 8 payload bytes and gets size 20. The
// type must be exactly four characters, since the size assumes it.
inline Bytes atom(const std::string& type, std::initializer_list<Bytes> parts) {
    Bytes payload = cat(parts);
    return cat({u32(uint32_t(8 + payload.size())), text(type), payload});
}

// A 32-bit size of 1 says that the real size follows the type as 64 bits, which makes the header
// 16 bytes long.
inline Bytes largeAtom(const std::string& type, std::initializer_list<Bytes> parts) {
    Bytes payload = cat(parts);
    return cat({u32(1), text(type), u64(16 + payload.size()), payload});
}

// The parts of a one-track movie: one video sample description, three samples in two chunks,
// the second a sync sample. Tests change a part and build the whole.
struct MoviePieces {
    Bytes mvhd =
        atom("mvhd", {u32(0), u32(0), u32(0), u32(600), u32(300), u32(0x10000), u16(0x100), zeros(10),
                      u32(0x10000), zeros(12), u32(0x10000), zeros(12), u32(0x40000000), zeros(24), u32(2)});
    Bytes tkhd =
        atom("tkhd", {u32(3), zeros(8), u32(1), zeros(4), u32(300), zeros(16), u32(0x10000), zeros(12),
                      u32(0x10000), zeros(12), u32(0x40000000), u32(160 << 16), u32(120 << 16)});
    // Empty unless a test fills it, and then it adds whole atoms right after tkhd.
    Bytes trakExtra;
    Bytes mdhd = atom("mdhd", {u32(0), zeros(8), u32(25), u32(3), u16(0), u16(0)});
    Bytes hdlr = atom("hdlr", {u32(0), text("mhlrvide"), zeros(12), u8(5), text("Video")});
    Bytes vmhd = atom("vmhd", {u32(1), zeros(8)});
    Bytes dinf = atom("dinf", {atom("dref", {u32(0), u32(1), atom("url ", {u32(1)})})});
    Bytes stsd = atom("stsd", {u32(0), u32(1), atom("avc1", {zeros(6), u16(1), zeros(70)})});
    Bytes stts = atom("stts", {u32(0), u32(1), u32(3), u32(1)});
    Bytes stss = atom("stss", {u32(0), u32(2), u32(1), u32(3)});
    // Each entry is first chunk, samples per chunk, description number. Chunk 1 holds two samples
    // and chunk 2 one, matching the three in stts and stsz.
    Bytes stsc = atom("stsc", {u32(0), u32(2), u32(1), u32(2), u32(1), u32(2), u32(1), u32(1)});
    Bytes stsz = atom("stsz", {u32(0), u32(0), u32(3), u32(100), u32(20), u32(30)});
    // With the sizes in stsz, sample 1 lies at 1000, sample 2 at 1100 and sample 3 at 5000.
    Bytes stco = atom("stco", {u32(0), u32(2), u32(1000), u32(5000)});
    Bytes stblExtra;
    Bytes moovExtra;

    Bytes stbl() const { return atom("stbl", {stsd, stts, stss, stsc, stsz, stco, stblExtra}); }
    Bytes trak() const {
        return atom("trak",
                    {tkhd, trakExtra, atom("mdia", {mdhd, hdlr, atom("minf", {vmhd, dinf, stbl()})})});
    }
    Bytes moov() const { return atom("moov", {mvhd, trak(), moovExtra}); }
};

}  // namespace movtest
