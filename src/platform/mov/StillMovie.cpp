/*
 * Builds the model of a movie with one video track and one sample, and can write an uncompressed
 * picture to disk as such a movie. writeStillMovie checks the picture, then lays out the file
 * start and the mdat header, because the sample's offset is the length of those bytes. stillMovie
 * puts that offset into the model, which is serialised and placed after the picture data. The
 * caller's model is replaced once the file is written.
 */
#include "platform/mov/StillMovie.h"

#include <algorithm>

#include "platform/mov/ByteIO.h"
#include "platform/mov/FileIO.h"
#include "platform/mov/MovieAtom.h"
#include "platform/mov/TopLevelAtoms.h"

namespace mov {
namespace {

constexpr uint32_t timeScale = 600;

// An image description of one frame of 24-bit colour at 72 dpi: the 78 bytes after size and
// format. Both kinds of still are lossless.
SampleDescription imageDescription(FourCC format, int32_t width, int32_t height) {
    ByteWriter w;
    w.zeros(6);
    w.u16(1);    // data reference index
    w.zeros(4);  // version, revision
    w.u32(fourcc("appl"));
    w.u32(0);      // temporal quality
    w.u32(0x400);  // spatial quality: lossless
    w.u16(uint16_t(width));
    w.u16(uint16_t(height));
    // Resolution is 16.16 fixed point, so 72 dpi is 72 << 16.
    w.u32(72 << 16);
    w.u32(72 << 16);
    w.u32(0);     // data size
    w.u16(1);     // frames per sample
    // The field has a fixed width; a different length would shift the depth and colour table
    // fields behind it.
    w.zeros(32);  // compressor name
    w.u16(24);
    w.u16(0xFFFF);  // no colour table
    return SampleDescription{format, w.take()};
}

}  // namespace

Movie stillMovie(const StillSample& sample, int32_t trackWidth, int32_t trackHeight, uint32_t duration) {
    Movie movie;
    if (sample.inMovieFile)
        movie.path = sample.file;
    movie.header.timeScale = timeScale;
    movie.header.duration = duration;
    movie.header.nextTrackId = 2;

    Track t;
    t.header.trackId = 1;
    t.header.duration = duration;
    t.header.width = trackWidth << 16;
    t.header.height = trackHeight << 16;
    // One edit covers the whole movie from media time 0 at rate 1.0 (0x10000). Movie and media
    // share one time scale, so the same duration serves the headers, the edit and the sample.
    t.edits.push_back(Edit{duration, 0, 0x10000});
    t.hasEditList = true;

    Media& m = t.media;
    m.timeScale = timeScale;
    m.duration = duration;
    m.handler.componentType = fourcc("mhlr");
    m.handler.subtype = fourcc("vide");
    m.dataHandler.componentType = fourcc("dhlr");
    m.dataHandler.subtype = fourcc("alis");
    m.infoHeader.type = fourcc("vmhd");
    m.infoHeader.versionFlags = 1;
    m.infoHeader.graphicsMode = 0x40;  // dither copy, as a new video track gets
    DataReference data;
    data.flags = sample.inMovieFile ? uint32_t(DataReference::SelfReference) : 0u;
    data.resolvedPath = sample.file;
    m.dataReferences.push_back(data);

    SampleTable& s = m.samples;
    s.descriptions.push_back(imageDescription(sample.format, sample.width, sample.height));
    s.timeToSample.push_back({1, duration});
    s.sampleCount = 1;
    s.constantSampleSize = sample.size;
    s.chunkOffsets.push_back(sample.offset);
    // First chunk, samples per chunk and description index; chunks and descriptions count from 1.
    s.sampleToChunk.push_back({1, 1, 1});
    movie.tracks.push_back(std::move(t));
    return movie;
}

Status writeStillMovie(const std::string& path, const StillPicture& picture, int32_t trackWidth,
                       int32_t trackHeight, Movie& movie) {
    // Picture sides must fit the 16-bit fields of the image description. Track sides are shifted
    // left by 16 into a signed 32-bit value, so 32767 is the largest that fits.
    if (picture.width < 1 || picture.height < 1 || picture.width > 0xFFFF || picture.height > 0xFFFF ||
        !picture.rgb || picture.rowBytes < size_t(picture.width) * 3 || trackWidth < 0 || trackHeight < 0 ||
        trackWidth > 32767 || trackHeight > 32767)
        return Status::error(paramErr, "The still picture has no size a movie can hold.");
    const size_t row = size_t(picture.width) * 3;
    const uint64_t dataSize = uint64_t(row) * uint64_t(picture.height);
    // The mdat size field has 32 bits and counts its own 8-byte header as well.
    if (dataSize + 8 > 0xFFFFFFFFu)
        return Status::error(paramErr, "The still picture is too large for one frame.");
    ByteWriter head;
    head.bytes(fileStart(Movie{}));
    head.u32(uint32_t(8 + dataSize));
    head.u32(fourcc("mdat"));
    // head already ends with the mdat header, so its size is the file offset of the first picture
    // byte.
    Movie built = stillMovie(
        {fourcc("raw "), picture.width, picture.height, path, true, head.size(), uint32_t(dataSize)},
        trackWidth, trackHeight, 1);
    const Bytes moov = writeMovieAtom(built);

    // The picture in one piece: the file is unbuffered.
    Bytes rows;
    const uint8_t* data = picture.rgb;
    // Rows with padding are packed first, since the sample size counts none: at width 3 a row is 9
    // bytes, and with rowBytes 12 the last 3 of each are left out.
    if (picture.rowBytes != row) {
        rows.resize(static_cast<size_t>(dataSize));
        for (int32_t y = 0; y < picture.height; ++y)
            std::copy_n(picture.rgb + size_t(y) * picture.rowBytes, row,
                        rows.begin() + ptrdiff_t(size_t(y) * row));
        data = rows.data();
    }
    if (Status st = writeFilePieces(
            path,
            {{head.buffer().data(), head.size()}, {data, size_t(dataSize)}, {moov.data(), moov.size()}});
        !st)
        return st;
    movie = std::move(built);
    return Status::success();
}

}  // namespace mov
