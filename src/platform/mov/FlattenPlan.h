#pragma once
// The layout of a self-contained movie: which source bytes go where in the new file, and the
// movie atom that describes them. Planning reads no sample data, so a plan can be tested on
// movies far larger than the disk.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/mov/Model.h"
#include "platform/mov/Status.h"

namespace mov {

// A run of bytes copied unchanged from a source file into the new file's media data.
struct CopyRange {
    uint32_t source = 0;  // index into FlattenPlan::sources
    uint64_t offset = 0;  // in the source file
    uint64_t size = 0;
};

struct FlattenPlan {
    Movie movie;                       // the new movie: self references, new chunks and offsets
    std::vector<std::string> sources;  // files the samples are read from
    std::vector<CopyRange> copies;     // in the order they are written, back to back
    Bytes head;                        // ftyp, kept top-level atoms and the mdat header
    uint64_t mediaBytes = 0;           // the sum of the copies
};

// Chunks hold about this much time; chunks of all tracks are interleaved by it.
constexpr double kInterleaveSeconds = 0.5;

// Plans `movie` saved self-contained as `target`. Only the samples that the edits need are copied
// (see ShownSamples.h); the media times and the edits follow them.
Status planFlatten(const Movie& movie, const std::string& target, FlattenPlan& plan);

}  // namespace mov
