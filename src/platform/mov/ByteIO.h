#pragma once
// Big-endian reading with bounds checks, and big-endian writing into a growing buffer.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace mov {

// Reads from a fixed span. Reading past the end sets `failed` and yields zeros, so parsers can
// read a whole structure and check once.
class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    explicit ByteReader(const std::vector<uint8_t>& bytes) : ByteReader(bytes.data(), bytes.size()) {}

    uint8_t u8();
    uint16_t u16();
    uint32_t u24();
    uint32_t u32();
    uint64_t u64();
    int16_t s16() { return int16_t(u16()); }
    int32_t s32() { return int32_t(u32()); }
    int64_t s64() { return int64_t(u64()); }
    std::vector<uint8_t> bytes(size_t n);
    std::string text(size_t n);
    void skip(size_t n);

    size_t position() const { return pos_; }
    size_t remaining() const { return size_ - pos_; }
    bool failed() const { return failed_; }
    const uint8_t* current() const { return data_ + pos_; }

private:
    bool take(size_t n);
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    bool failed_ = false;
};

class ByteWriter {
public:
    void u8(uint8_t v) { out_.push_back(v); }
    void u16(uint16_t v);
    void u24(uint32_t v);
    void u32(uint32_t v);
    void u64(uint64_t v);
    void bytes(const std::vector<uint8_t>& b) { out_.insert(out_.end(), b.begin(), b.end()); }
    void bytes(const uint8_t* p, size_t n) { out_.insert(out_.end(), p, p + n); }
    void text(const std::string& s) { out_.insert(out_.end(), s.begin(), s.end()); }
    void zeros(size_t n) { out_.insert(out_.end(), n, 0); }

    // Starts an atom of the given type; endAtom() fills in its size (64-bit when it needs it).
    size_t beginAtom(uint32_t type);
    void endAtom(size_t start);

    size_t size() const { return out_.size(); }
    std::vector<uint8_t>& buffer() { return out_; }
    std::vector<uint8_t> take() { return std::move(out_); }
    void patchU32(size_t at, uint32_t v);

private:
    std::vector<uint8_t> out_;
};

}  // namespace mov
