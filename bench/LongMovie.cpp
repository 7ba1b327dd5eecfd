/*
 * Lengthens a movie in memory by repeating its sample tables, so every copy refers to the same
 * media bytes in the file. twoHourMovie opens the short movie, works out how many repeats are
 * needed and hands it to repeatedMovie, which rebuilds one track at a time through repeatTable.
 * sampleSizePass then gives benches a baseline over the result.
 */
#include "LongMovie.h"

#include <algorithm>
#include <cstdio>

#include "Timing.h"
#include "platform/mov/MovieFile.h"

namespace {

using namespace mov;

template <typename T>
void repeat(std::vector<T>& v, uint32_t times) {
    // The length is fixed before growing, so only the original items are copied: {a, b} three
    // times gives a b a b a b.
    const size_t n = v.size();
    v.reserve(n * times);
    for (uint32_t k = 1; k < times; ++k)
        for (size_t i = 0; i < n; ++i)
            v.push_back(v[i]);
}

void repeatTable(SampleTable& s, uint32_t times) {
    const uint32_t samples = s.sampleCount;
    const uint32_t chunks = uint32_t(s.chunkOffsets.size());
    repeat(s.timeToSample, times);
    repeat(s.compositionOffsets, times);
    repeat(s.sampleSizes, times);
    repeat(s.chunkOffsets, times);
    const size_t syncs = s.syncSamples.size(), runs = s.sampleToChunk.size();
    for (uint32_t k = 1; k < times; ++k) {
        // Sync samples are numbered through the whole track, so copy k moves up by k times the
        // original count: with 50 samples, syncs 1 and 26 gain 51 and 76.
        for (size_t i = 0; i < syncs; ++i)
            s.syncSamples.push_back(s.syncSamples[i] + k * samples);
        for (size_t i = 0; i < runs; ++i) {
            SampleToChunk e = s.sampleToChunk[i];
            // Runs name their first chunk by number, so they shift by chunks, not samples.
            e.firstChunk += k * chunks;
            s.sampleToChunk.push_back(e);
        }
    }
    s.sampleCount = samples * times;
    s.kept = {};  // per-sample tables of the short movie would no longer match
}

}  // namespace

Movie repeatedMovie(const Movie& movie, uint32_t times) {
    Movie out = movie;
    out.tracks.clear();
    out.header.duration = 0;
    for (const Track& source : movie.tracks) {
        if (source.media.type() != fourcc("vide") && source.media.type() != fourcc("soun"))
            continue;
        Track t = source;
        t.references.clear();
        repeatTable(t.media.samples, times);
        t.media.duration *= times;
        // Media time of the first non-empty edit; stays 0 when there is none.
        int64_t start = 0;
        for (const Edit& e : source.edits)
            if (!e.empty()) {
                start = e.mediaTime;
                break;
            }
        uint64_t mediaLeft = t.media.duration - uint64_t(start);
        // Converts media units to movie units, multiplying first to limit rounding: 249000 left at
        // scale 25000 becomes 5976 at scale 600.
        uint64_t duration = mediaLeft * out.header.timeScale / t.media.timeScale;
        t.edits = {Edit{duration, start, 0x10000}};
        t.hasEditList = true;
        t.header.duration = duration;
        out.header.duration = std::max(out.header.duration, duration);
        out.tracks.push_back(std::move(t));
    }
    return out;
}

std::optional<TwoHourMovie> twoHourMovie(const char* shortMovie) {
    Movie source;
    if (Status s = openMovieFile(shortMovie, source); !s) {
        std::fprintf(stderr, "%s\n", s.message.c_str());
        return std::nullopt;
    }
    const double shortSeconds = double(source.header.duration) / source.header.timeScale;
    // Adding 0.5 rounds to the nearest whole repeat: a 7 s movie gives 1029 repeats, or 7203 s.
    TwoHourMovie two{repeatedMovie(source, uint32_t(7200 / shortSeconds + 0.5))};
    for (const Track& t : two.movie.tracks)
        two.samples += t.media.samples.sampleCount;
    return two;
}

double sampleSizePass(const Movie& movie, uint64_t& sink) {
    return best(20, [&] {
        for (const Track& t : movie.tracks)
            for (uint32_t size : t.media.samples.sampleSizes)
                sink += size;
    });
}
