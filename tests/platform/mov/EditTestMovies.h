#pragma once
// Small movies built in memory for the editing tests.

#include <cstdint>

#include "platform/mov/ByteIO.h"
#include "platform/mov/Model.h"

namespace edit_test {

// A video track of `samples` frames of `delta` units at media time scale `mediaScale`, no edit
// list; its description says avc1, 160 x 120, 24 bit.
inline mov::Track videoTrack(uint32_t id, uint32_t samples, uint32_t delta, uint32_t mediaScale,
                             uint32_t movieScale = 600) {
    mov::Track t;
    t.header.trackId = id;
    t.header.width = 160 << 16;
    t.header.height = 120 << 16;
    t.media.timeScale = mediaScale;
    t.media.duration = uint64_t(samples) * delta;
    t.header.duration = t.media.duration * movieScale / mediaScale;
    t.media.handler.componentType = mov::fourcc("mhlr");
    t.media.handler.subtype = mov::fourcc("vide");
    mov::ByteWriter w;
    w.zeros(6);
    w.u16(1);
    w.zeros(16);
    w.u16(160);
    w.u16(120);
    w.zeros(46);
    w.u16(24);
    w.u16(0xFFFF);
    t.media.samples.descriptions.push_back({mov::fourcc("avc1"), w.take()});
    t.media.samples.timeToSample.push_back({samples, delta});
    t.media.samples.sampleToChunk.push_back({1, samples, 1});
    t.media.samples.sampleCount = samples;
    t.media.samples.constantSampleSize = 100;
    t.media.samples.chunkOffsets.push_back(4096);
    mov::DataReference self;
    self.resolvedPath = "/media/source.mov";
    t.media.dataReferences.push_back(self);
    return t;
}

inline mov::Movie movieWith(mov::Track track, uint32_t movieScale = 600) {
    mov::Movie m;
    m.header.timeScale = movieScale;
    m.header.duration = track.header.duration;
    m.header.nextTrackId = track.header.trackId + 1;
    m.path = "/media/source.mov";
    m.tracks.push_back(std::move(track));
    return m;
}

}  // namespace edit_test
