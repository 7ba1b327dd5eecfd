// libFuzzer target: any bytes given to the movie-atom reader, and whatever it accepts through the
// sample-table checks, the locator and the writer, must neither crash nor read out of bounds.
// What the writer gives must read back and write again to the same bytes.
#include <cstdlib>

#include "platform/mov/MovieAtom.h"
#include "platform/mov/SampleLocator.h"

using namespace mov;

namespace {

// A few bytes can describe billions of samples of one constant size, and a movie many tracks of
// them; visiting them all would only measure patience. The budget is the movie's, so that no
// input takes long on a busy machine.
constexpr uint32_t samplesVisited = 20000;

void visitSamples(const Movie& movie) {
    uint32_t budget = samplesVisited;
    for (const Track& track : movie.tracks) {
        const SampleTable& table = track.media.samples;
        if (!validateSampleTable(table))
            continue;
        SampleLocator locator(table);
        uint64_t sum = 0;
        for (uint32_t i = 0; i < locator.count() && budget > 0; ++i, --budget) {
            const SampleLocation where = locator.locate(i);
            sum += where.offset + where.size + where.chunk + where.descriptionIndex;
            sum += uint64_t(locator.duration(i)) + uint64_t(locator.compositionOffset(i)) + locator.isSync(i);
            sum += locator.sampleAtDecodeTime(locator.decodeTime(i));
        }
        if (sum == 1)
            std::abort();  // keeps the calls from being optimised away
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Movie movie;
    if (!readMovieAtom(data, size, movie))
        return 0;
    visitSamples(movie);
    const Bytes written = writeMovieAtom(movie);
    Movie again;
    if (!readMovieAtom(written.data(), written.size(), again))
        std::abort();
    if (writeMovieAtom(again) != written)
        std::abort();
    return 0;
}
