/*
 * Turns the bytes of a movie atom into a Movie and back again. Reading checks the atom's own
 * header, resets the model, hands the payload to readChildren and then checks the tracks' sample
 * tables; writing mirrors it through writeChildren. Two records tie the directions together:
 * movieAtomForm, which holds how the atom's size was stored and the bytes left at its end, and
 * keptMoov, which holds the order of the children.
 */
#include "platform/mov/MovieAtom.h"

#include <algorithm>

#include "platform/mov/AtomHeader.h"
#include "platform/mov/AtomTable.h"
#include "platform/mov/SampleLocator.h"

namespace mov {
namespace {

bool contains(const std::vector<FourCC>& order, FourCC type) {
    return std::find(order.begin(), order.end(), type) != order.end();
}

// Stops at the first track whose table fails and keeps that status code, so callers can still tell
// the kinds of failure apart.
Status validateTracks(const Movie& movie) {
    for (size_t i = 0; i < movie.tracks.size(); ++i) {
        Status status = validateSampleTable(movie.tracks[i].media.samples);
        if (!status)
            return Status::error(status.code, "Track " + std::to_string(i + 1) + " (ID " +
                                                  std::to_string(movie.tracks[i].header.trackId) +
                                                  "): " + status.message);
    }
    return Status::success();
}

}  // namespace

Status readMovieAtom(const uint8_t* data, size_t size, Movie& movie) {
    AtomHeader header;
    if (Status s = readAtomHeader(data, size, 0, true, "file", header); !s)
        return s;
    if (header.type != fourcc("moov"))
        return Status::error(badPublicMovieAtom,
                             "Expected a movie atom but found '" + fourccText(header.type) + "'.");
    // Resetting waits until the type has matched, so data that is not a movie atom leaves the
    // movie as it was.
    movie.header = {};
    movie.clip.reset();
    movie.userData.reset();
    movie.tracks.clear();
    movie.movieAtomForm = {};
    movie.movieAtomForm.type = header.type;
    movie.movieAtomForm.largeSize = header.largeSize;
    movie.movieAtomForm.sizeToEnd = header.sizeToEnd;

    ByteReader r(data + header.headerSize, size_t(header.payloadSize()));
    ReadContext ctx{movie, nullptr, nullptr, &movie.movieAtomForm};
    if (Status s = readChildren(ctx, fourcc("moov"), r, movie.keptMoov); !s)
        return s;
    // Bytes that readChildren did not consume are kept, and writeMovieAtom puts them back after
    // the children.
    movie.movieAtomForm.tail = r.bytes(r.remaining());

    // Presence is judged by the recorded order, since movie.header holds default values when no
    // 'mvhd' was read.
    if (!contains(movie.keptMoov.order, fourcc("mvhd"))) {
        if (contains(movie.keptMoov.order, fourcc("cmov")))
            return Status::error(featureUnsupported,
                                 "The movie atom is compressed, which this program cannot read.");
        return Status::error(badPublicMovieAtom, "The movie atom has no movie header ('mvhd').");
    }
    return validateTracks(movie);
}

Bytes writeMovieAtom(const Movie& movie) {
    ByteWriter w;
    const AtomForm& form = movie.movieAtomForm;
    size_t start = beginAtom(w, fourcc("moov"), form.largeSize);
    WriteContext ctx{movie, nullptr, nullptr, &form};
    writeChildren(ctx, fourcc("moov"), w, movie.keptMoov);
    w.bytes(form.tail);
    endAtom(w, start, form.largeSize, form.sizeToEnd);
    return w.take();
}

}  // namespace mov
