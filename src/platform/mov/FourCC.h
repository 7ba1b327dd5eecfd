#pragma once
// Four-character codes as the file stores them: big-endian 32-bit values.

#include <cstdint>
#include <string>

namespace mov {

using FourCC = uint32_t;

constexpr FourCC fourcc(const char (&s)[5]) {
    return (FourCC(uint8_t(s[0])) << 24) | (FourCC(uint8_t(s[1])) << 16) | (FourCC(uint8_t(s[2])) << 8) |
           FourCC(uint8_t(s[3]));
}

// The four characters, with bytes outside printable ASCII written as '?'.
std::string fourccText(FourCC code);

}  // namespace mov
