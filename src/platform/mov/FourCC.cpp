/*
 * Turns a code into readable text, highest byte first: 0x6D646174 gives "mdat".
 */
#include "platform/mov/FourCC.h"

namespace mov {

std::string fourccText(FourCC code) {
    std::string text(4, '?');
    for (int i = 0; i < 4; ++i) {
        const char c = char(code >> (24 - 8 * i));
        if (c >= 0x20 && c <= 0x7E)
            text[size_t(i)] = c;
    }
    return text;
}

}  // namespace mov
