/*
 * Builds, in memory only, a movie whose single sample is an entire picture file. The file is not
 * opened here: the data reference carries its path, and the sample table describes one chunk at
 * offset 0 holding one sample of the given size. Movie and media share time scale 600, so the same
 * duration number serves the headers, the edit and the sample.
 */
#include "platform/mov/PictureMovie.h"

#include "platform/mov/ByteIO.h"

namespace mov {
namespace {

// An image description of one frame of 24-bit colour at 72 dpi.
Bytes imageDescription(int32_t width, int32_t height) {
    ByteWriter w;
    w.zeros(6);
    // Refers to the one data reference that pictureMovie adds.
    w.u16(1);     // data reference index
    w.zeros(16);  // version, revision, vendor, temporal and spatial quality
    w.u16(uint16_t(width));
    w.u16(uint16_t(height));
    // Resolutions are 16.16 fixed point, as are the track header's width and height, where 640
    // becomes 0x02800000.
    w.u32(72 << 16);
    w.u32(72 << 16);
    w.u32(0);     // data size
    w.u16(1);     // frames per sample
    w.zeros(32);  // compressor name
    w.u16(24);
    w.u16(0xFFFF);  // no colour table
    return w.take();
}

}  // namespace

Movie pictureMovie(const std::string& picturePath, FourCC format, uint32_t size, int32_t width,
                   int32_t height, uint32_t duration) {
    Movie movie;
    movie.header.timeScale = 600;
    movie.header.duration = duration;
    movie.header.nextTrackId = 2;

    Track t;
    t.header.trackId = 1;
    t.header.duration = duration;
    t.header.width = width << 16;
    t.header.height = height << 16;
    // Plays the media from its time 0 at rate 1.0, which is 0x10000 in 16.16.
    t.edits.push_back(Edit{duration, 0, 0x10000});
    t.hasEditList = true;

    Media& m = t.media;
    m.timeScale = 600;
    m.duration = duration;
    m.handler.componentType = fourcc("mhlr");
    m.handler.subtype = fourcc("vide");
    m.dataHandler.componentType = fourcc("dhlr");
    m.dataHandler.subtype = fourcc("alis");
    m.infoHeader.type = fourcc("vmhd");
    m.infoHeader.versionFlags = 1;
    m.infoHeader.graphicsMode = 0x40;  // dither copy
    DataReference picture;
    picture.flags = 0;
    picture.resolvedPath = picturePath;
    m.dataReferences.push_back(picture);

    SampleTable& s = m.samples;
    s.descriptions.push_back(SampleDescription{format, imageDescription(width, height)});
    s.timeToSample.push_back({1, duration});
    s.sampleCount = 1;
    s.constantSampleSize = size;
    s.chunkOffsets.push_back(0);
    // From chunk 1 on, one sample per chunk, using description 1.
    s.sampleToChunk.push_back({1, 1, 1});
    movie.tracks.push_back(std::move(t));
    return movie;
}

}  // namespace mov
