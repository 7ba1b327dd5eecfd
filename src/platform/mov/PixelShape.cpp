/*
 * Overwrites the two numbers of an existing 'pasp' atom in place, so no description changes
 * length. The ratio combines the track header's dimensions with the coded size held in each
 * description's body. The extension atoms after the fixed fields are walked by their own sizes
 * until one does not fit.
 */
#include "platform/mov/PixelShape.h"

#include <algorithm>
#include <numeric>

namespace mov {
namespace {

// In the description's body, which starts after the entry's size and format.
constexpr size_t codedWidthAt = 24, codedHeightAt = 26, extensionsAt = 78;

uint32_t be32(const Bytes& b, size_t at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

void putBe32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + size_t(i)] = uint8_t(v >> (24 - 8 * i));
}

}  // namespace

void fitPixelAspectToTrack(Track& track) {
    // Header dimensions are 16.16 fixed point, and adding 0x8000 rounds to the nearest whole
    // pixel: 0x02800000 gives 640. A negative value counts as 0, which leaves the track alone.
    const uint64_t width = uint64_t(std::max(track.header.width, 0) + 0x8000) >> 16;
    const uint64_t height = uint64_t(std::max(track.header.height, 0) + 0x8000) >> 16;
    if (width == 0 || height == 0)
        return;
    for (SampleDescription& d : track.media.samples.descriptions) {
        Bytes& b = d.body;
        if (b.size() < extensionsAt)
            continue;
        const uint64_t codedWidth = uint64_t(b[codedWidthAt]) << 8 | b[codedWidthAt + 1];
        const uint64_t codedHeight = uint64_t(b[codedHeightAt]) << 8 | b[codedHeightAt + 1];
        if (codedWidth == 0 || codedHeight == 0)
            continue;
        for (size_t at = extensionsAt; at + 8 <= b.size();) {
            const uint32_t size = be32(b, at);
            // A size under 8 cannot cover the atom's own header, and 0 would keep the loop on the
            // same spot for ever.
            if (size < 8 || size > b.size() - at)
                break;
            if (be32(b, at + 4) == fourcc("pasp") && size >= 16) {
                // From width / height = (codedWidth * h) / (codedHeight * v). Coded 720x576 shown
                // as 1024x576 gives 1024:720, which reduces to 64:45.
                uint64_t h = width * codedHeight, v = height * codedWidth;
                const uint64_t common = std::gcd(h, v);
                h /= common;
                v /= common;
                if (h <= UINT32_MAX && v <= UINT32_MAX) {
                    putBe32(b, at + 8, uint32_t(h));
                    putBe32(b, at + 12, uint32_t(v));
                }
            }
            at += size;
        }
    }
}

}  // namespace mov
