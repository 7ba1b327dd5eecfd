/*
 * Converts between clip regions and bitmaps, and gets and sets a track's clip and matte. A region
 * is either a bare rectangle (data empty) or a list of rows of 16-bit values whose x ranges flip
 * the state of the line above; regionToBitmap replays the flips and bitmapToRegion derives them.
 * trackClipMask and setTrackClipMask wrap these for a track, with the size taken from its header.
 * No value there means no clip, which differs from an empty clip that shows nothing.
 */
#include "platform/mov/ClipMask.h"

#include <algorithm>

#include "platform/mov/ByteIO.h"

namespace mov {

namespace {

constexpr int16_t endMark = 0x7FFF;

// Flips a half-open range, so 3 to 7 flips pixels 3 to 6. Clamping lets a range run past the
// bitmap; the part outside is dropped.
void toggle(std::vector<uint8_t>& line, int32_t from, int32_t to) {
    from = std::clamp(from, 0, int32_t(line.size()));
    to = std::clamp(to, 0, int32_t(line.size()));
    for (int32_t x = from; x < to; ++x)
        line[size_t(x)] ^= 1;
}

void fillRows(Bitmap& out, const std::vector<uint8_t>& line, int32_t fromY, int32_t toY) {
    fromY = std::clamp(fromY, 0, out.height);
    toY = std::clamp(toY, 0, out.height);
    for (int32_t y = fromY; y < toY; ++y)
        std::copy(line.begin(), line.end(), out.bits.begin() + ptrdiff_t(size_t(y) * size_t(out.width)));
}

// Rounds 16.16 fixed point to the nearest pixel: 0x00018000 (1.5) plus 0x8000 is 0x00020000, which
// gives 2.
int32_t pixels(int32_t fixed) {
    return (fixed + 0x8000) >> 16;
}

}  // namespace

Status regionToBitmap(const ClipRegion& region, int32_t width, int32_t height, Bitmap& out) {
    // One byte a pixel: a damaged track size must not ask for gigabytes.
    constexpr int64_t largestMask = int64_t(1) << 28;
    if (int64_t(std::max(width, 0)) * std::max(height, 0) > largestMask)
        return Status::error(memFullErr, "The track is too large for its clip region.");
    out = Bitmap(std::max(width, 0), std::max(height, 0));
    std::vector<uint8_t> line(size_t(out.width), 0);
    if (region.data.empty()) {
        toggle(line, region.left, region.right);
        fillRows(out, line, region.top, region.bottom);
        return Status::success();
    }
    ByteReader r(region.data);
    int32_t rowStart = INT32_MIN;
    for (;;) {
        const int16_t y = r.s16();
        if (r.failed())
            return Status::error(invalidMedia, "The clip region's data is cut short.");
        if (y == endMark)
            break;
        if (y < rowStart)
            return Status::error(invalidMedia, "The clip region's rows are out of order.");
        if (rowStart != INT32_MIN)
            fillRows(out, line, rowStart, y);
        rowStart = y;
        for (;;) {
            // Not tested for failure here: a failed read gives 0, not the end mark, and the test
            // after the next read catches it.
            const int16_t from = r.s16();
            if (from == endMark)
                break;
            const int16_t to = r.s16();
            if (r.failed() || to == endMark || to < from)
                return Status::error(invalidMedia, "The clip region's inversion points are damaged.");
            toggle(line, from, to);
        }
    }
    // The last row closes the region: every line after it is empty again.
    if (std::any_of(line.begin(), line.end(), [](uint8_t b) { return b != 0; }))
        return Status::error(invalidMedia, "The clip region is not closed.");
    return Status::success();
}

ClipRegion bitmapToRegion(const Bitmap& mask) {
    ClipRegion region;
    int32_t left = mask.width, right = 0, top = mask.height, bottom = 0;
    size_t set = 0;
    for (int32_t y = 0; y < mask.height; ++y)
        for (int32_t x = 0; x < mask.width; ++x)
            if (mask.at(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
                ++set;
            }
    if (set == 0)
        return region;  // the empty region
    region.left = int16_t(left);
    region.right = int16_t(right);
    region.top = int16_t(top);
    region.bottom = int16_t(bottom);
    if (set == size_t(right - left) * size_t(bottom - top))
        return region;  // a rectangle

    ByteWriter w;
    auto pixel = [&](int32_t x, int32_t y) { return y >= 0 && y < mask.height && mask.at(x, y); };
    for (int32_t y = top; y <= bottom; ++y) {
        bool inRun = false, wroteRow = false;
        // x goes up to right itself, where differs is false, so a run still open at the edge gets
        // its end.
        for (int32_t x = left; x <= right; ++x) {
            const bool differs = x < right && pixel(x, y) != pixel(x, y - 1);
            if (differs == inRun)
                continue;
            if (!wroteRow) {
                w.u16(uint16_t(y));
                wroteRow = true;
            }
            w.u16(uint16_t(x));
            inRun = differs;
        }
        if (wroteRow)
            w.u16(uint16_t(endMark));
    }
    w.u16(uint16_t(endMark));
    region.data = w.take();
    return region;
}

Status trackClipMask(const Track& track, std::optional<Bitmap>& mask) {
    mask.reset();
    if (!track.clip)
        return Status::success();
    Bitmap bitmap;
    if (Status st =
            regionToBitmap(*track.clip, pixels(track.header.width), pixels(track.header.height), bitmap);
        !st)
        return st;
    mask = std::move(bitmap);
    return Status::success();
}

std::optional<PixelBox> keptTrackBox(const Track& track) {
    if (!track.clip)
        return std::nullopt;
    // Works from the clip's bounds and ignores its inversion data, so the box may be larger than
    // the visible area. A clip wholly outside the track gives an empty box rather than no value.
    const ClipRegion& clip = *track.clip;
    PixelBox box{std::max<int32_t>(clip.left, 0), std::max<int32_t>(clip.top, 0),
                 std::min<int32_t>(clip.right, pixels(track.header.width)),
                 std::min<int32_t>(clip.bottom, pixels(track.header.height))};
    if (box.right <= box.left || box.bottom <= box.top)
        return PixelBox{};
    return box;
}

Status setTrackClipMask(Track& track, const std::optional<Bitmap>& mask) {
    if (!mask) {
        track.clip.reset();
        return Status::success();
    }
    if (mask->width != pixels(track.header.width) || mask->height != pixels(track.header.height))
        return Status::error(paramErr, "A clip mask must have the track's size.");
    ClipRegion region = bitmapToRegion(*mask);
    // At most 65525 bytes of region data pass. track.clip has not been touched yet, so a refused
    // mask leaves the old clip in place.
    if (region.data.size() > 0xFFFF - 10)
        return Status::error(paramErr, "The clip mask is too complex for a region.");
    if (track.clip)
        region.kept = track.clip->kept;
    track.clip = std::move(region);
    return Status::success();
}

Status trackMatte(const Track& track, std::optional<Matte>& matte) {
    matte.reset();
    if (!track.matte)
        return Status::success();
    ByteReader r(track.matte->payload);
    while (r.remaining() >= 8) {
        const uint32_t size = r.u32();
        const FourCC type = r.u32();
        if (size < 8 || size - 8 > r.remaining())
            break;
        if (type != fourcc("kmat")) {
            r.skip(size - 8);
            continue;
        }
        ByteReader k(r.current(), size - 8);
        k.u32();  // version and flags
        const uint32_t descSize = k.u32();
        // descSize counts its own 4 bytes, already read, hence the minus 4. The minimum of 86
        // keeps the fixed offsets read below inside the description.
        if (k.failed() || descSize < 86 || descSize - 4 > k.remaining())
            break;
        Matte m;
        m.description = k.bytes(descSize - 4);
        // Puts the size back in front, so that the description is whole and offsets count from its
        // start: format at 4, width at 32, height at 34, depth at 82.
        m.description.insert(m.description.begin(), {uint8_t(descSize >> 24), uint8_t(descSize >> 16),
                                                     uint8_t(descSize >> 8), uint8_t(descSize)});
        ByteReader d(m.description);
        d.skip(4);
        m.format = d.u32();
        d.skip(24);
        m.width = d.u16();
        m.height = d.u16();
        d.skip(46);
        m.depth = d.s16();
        m.data = k.bytes(k.remaining());
        matte = std::move(m);
        return Status::success();
    }
    return Status::error(invalidMedia, "The track's matte is damaged.");
}

std::optional<PixelBox> visibleBox(const Bitmap& mask) {
    const auto visible = [](uint8_t bit) { return bit != 0; };
    PixelBox box{mask.width, mask.height, 0, 0};
    for (int32_t y = 0; y < mask.height; ++y) {
        const uint8_t* row = mask.bits.data() + size_t(y) * size_t(mask.width);
        const uint8_t* first = std::find_if(row, row + mask.width, visible);
        if (first == row + mask.width)
            continue;
        // Searches backwards from the row's end; base() of the result points one past the last set
        // pixel, the exclusive right edge. For pixels 2 and 5, first is at 2 and last at 6.
        const uint8_t* last = std::find_if(std::make_reverse_iterator(row + mask.width),
                                           std::make_reverse_iterator(row), visible)
                                  .base();
        box.left = std::min(box.left, int32_t(first - row));
        box.right = std::max(box.right, int32_t(last - row));
        box.top = std::min(box.top, y);
        box.bottom = y + 1;
    }
    if (box.right <= box.left)
        return std::nullopt;
    return box;
}

}  // namespace mov
