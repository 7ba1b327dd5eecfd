#pragma once
// Clip masks: a track's clip region ('clip' > 'crgn', a QuickDraw region in the track's
// coordinates) seen as a 1-bit bitmap of the track's size whose set pixels stay visible.
// Also the track's matte ('matt' > 'kmat').

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/mov/Model.h"
#include "platform/mov/Status.h"

namespace mov {

struct Bitmap {
    int32_t width = 0, height = 0;
    std::vector<uint8_t> bits;  // one byte per pixel, row by row: 1 visible, 0 hidden

    Bitmap() = default;
    Bitmap(int32_t w, int32_t h) : width(w), height(h), bits(size_t(w) * size_t(h), 0) {}
    bool at(int32_t x, int32_t y) const { return bits[size_t(y) * size_t(width) + size_t(x)] != 0; }
    void set(int32_t x, int32_t y, bool on) { bits[size_t(y) * size_t(width) + size_t(x)] = on ? 1 : 0; }
    bool operator==(const Bitmap&) const = default;
};

// A box of pixels: columns left up to right and rows top up to bottom, the far edges excluded.
struct PixelBox {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    int32_t width() const { return right - left; }
    int32_t height() const { return bottom - top; }
    bool operator==(const PixelBox&) const = default;
};

// The smallest box that holds every visible pixel of the mask; nothing when none is visible.
std::optional<PixelBox> visibleBox(const Bitmap& mask);

// The region drawn into a bitmap of the given size (pixels outside it are dropped).
// invalidMedia when the region data is damaged.
Status regionToBitmap(const ClipRegion& region, int32_t width, int32_t height, Bitmap& out);
// The smallest region that covers exactly the set pixels: a rectangle when they form one.
ClipRegion bitmapToRegion(const Bitmap& mask);

// The track's clip mask at the track's size in whole pixels; nullopt when it has none.
Status trackClipMask(const Track& track, std::optional<Bitmap>& mask);
// The part of the track's rectangle that its clip keeps: the clip region's bounds cut to the
// track's (0, 0, width, height) in whole pixels, empty when it keeps nothing; nullopt without a
// clip.
std::optional<PixelBox> keptTrackBox(const Track& track);
// Sets the track's clip region from the mask; nullopt removes it. The mask must have the
// track's size (paramErr otherwise).
Status setTrackClipMask(Track& track, const std::optional<Bitmap>& mask);

// A track's matte: the image description of 'kmat' and the compressed matte image.
struct Matte {
    FourCC format = 0;
    int32_t width = 0, height = 0;
    int32_t depth = 0;
    Bytes description;  // the whole image description, its size included
    Bytes data;
};
// nullopt when the track has no matte; invalidMedia when the atom is damaged.
Status trackMatte(const Track& track, std::optional<Matte>& matte);

}  // namespace mov
