/*
 * Assembles and splits big-endian integers byte by byte, so the host's byte order plays no part.
 * Reads go through take(), which either grants n bytes or puts the reader in a lasting failed
 * state that the caller can test once at the end. Writes append to one vector, and atom sizes are
 * patched in afterwards at the offset that beginAtom returned.
 */
#include "platform/mov/ByteIO.h"

#include <stdexcept>

namespace mov {

bool ByteReader::take(size_t n) {
    // Compares with the bytes left rather than adding n to pos_, which could overflow. On failure
    // pos_ jumps to the end, so remaining() is 0 and loops on it stop.
    if (failed_ || n > size_ - pos_) {
        failed_ = true;
        pos_ = size_;
        return false;
    }
    return true;
}

uint8_t ByteReader::u8() {
    if (!take(1)) return 0;
    return data_[pos_++];
}

uint16_t ByteReader::u16() {
    if (!take(2)) return 0;
    uint16_t v = uint16_t(data_[pos_] << 8 | data_[pos_ + 1]);
    pos_ += 2;
    return v;
}

uint32_t ByteReader::u24() {
    if (!take(3)) return 0;
    uint32_t v = uint32_t(data_[pos_]) << 16 | uint32_t(data_[pos_ + 1]) << 8 | data_[pos_ + 2];
    pos_ += 3;
    return v;
}

uint32_t ByteReader::u32() {
    if (!take(4)) return 0;
    uint32_t v = uint32_t(data_[pos_]) << 24 | uint32_t(data_[pos_ + 1]) << 16 | uint32_t(data_[pos_ + 2]) << 8 |
                 data_[pos_ + 3];
    pos_ += 4;
    return v;
}

uint64_t ByteReader::u64() {
    // The high half needs its own statement: in one expression the order of the two reads would be
    // unspecified.
    uint64_t hi = u32();
    return hi << 32 | u32();
}

std::vector<uint8_t> ByteReader::bytes(size_t n) {
    if (!take(n)) return {};
    std::vector<uint8_t> b(data_ + pos_, data_ + pos_ + n);
    pos_ += n;
    return b;
}

std::string ByteReader::text(size_t n) {
    if (!take(n)) return {};
    std::string s(reinterpret_cast<const char*>(data_ + pos_), n);
    pos_ += n;
    return s;
}

void ByteReader::skip(size_t n) {
    if (take(n)) pos_ += n;
}

void ByteWriter::u16(uint16_t v) {
    out_.push_back(uint8_t(v >> 8));
    out_.push_back(uint8_t(v));
}

void ByteWriter::u24(uint32_t v) {
    out_.push_back(uint8_t(v >> 16));
    out_.push_back(uint8_t(v >> 8));
    out_.push_back(uint8_t(v));
}

void ByteWriter::u32(uint32_t v) {
    u16(uint16_t(v >> 16));
    u16(uint16_t(v));
}

void ByteWriter::u64(uint64_t v) {
    u32(uint32_t(v >> 32));
    u32(uint32_t(v));
}

size_t ByteWriter::beginAtom(uint32_t type) {
    size_t start = out_.size();
    u32(0);
    u32(type);
    return start;
}

void ByteWriter::endAtom(size_t start) {
    uint64_t size = out_.size() - start;
    if (size <= 0xFFFFFFFFu) {
        patchU32(start, uint32_t(size));
        return;
    }
    // Too big for a 32-bit size: insert the 64-bit extended size after the type.
    size += 8;
    uint8_t ext[8];
    for (int i = 0; i < 8; ++i) ext[i] = uint8_t(size >> (56 - 8 * i));
    // The insert moves the payload by 8, so offsets noted inside this atom go stale, while those
    // of enclosing atoms, which start earlier, still hold.
    out_.insert(out_.begin() + long(start) + 8, ext, ext + 8);
    patchU32(start, 1);
}

void ByteWriter::patchU32(size_t at, uint32_t v) {
    if (at + 4 > out_.size()) throw std::out_of_range("ByteWriter::patchU32");
    out_[at] = uint8_t(v >> 24);
    out_[at + 1] = uint8_t(v >> 16);
    out_[at + 2] = uint8_t(v >> 8);
    out_[at + 3] = uint8_t(v);
}

}  // namespace mov
