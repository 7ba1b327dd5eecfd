/*
 * Provides the media library's track and media calls as free functions over small handles. A
 * handle's get() searches the movie by track ID at each use, so a track that was removed shows up
 * as null. The functions then return an error code, a zero or an empty handle, or do nothing,
 * according to what they can return. Where the engine wants or reports a track's position instead
 * of its ID, the code here converts between the two.
 */
#include "platform/kits/QuickTime.h"

#include <algorithm>

#include "platform/mov/EditList.h"
#include "platform/mov/MovieQueries.h"
#include "platform/mov/MovieTracks.h"
#include "platform/mov/TrackGeometry.h"
#include "platform/mov/TrackTime.h"

namespace kits {
namespace {

// The track's position counted from 1, found by comparing IDs; 0 means not found.
size_t IndexOf(const QTTrack& track) {
    for (size_t i = 1; i <= mov::trackCount(*track.movie); ++i)
        if (mov::trackAt(*track.movie, i)->header.trackId == track.id)
            return i;
    return 0;
}

}  // namespace

mov::Track* QTTrack::get() const {
    return movie ? mov::trackWithId(*movie, id) : nullptr;
}

mov::Media* QTMedia::get() const {
    mov::Track* t = track.get();
    // This points into the track itself, so it is valid no longer than the track is.
    return t ? &t->media : nullptr;
}

QTTrack GetMovieTrack(QTMovie movie, uint32_t trackId) {
    // An unknown ID gives an empty handle, not one that would start to work if a track with that
    // ID were added later.
    if (!movie || !mov::trackWithId(*movie, trackId))
        return {};
    return {movie, trackId};
}

QTTrack GetMovieIndTrack(QTMovie movie, int32_t index) {
    const mov::Track* t = movie && index > 0 ? mov::trackAt(*movie, size_t(index)) : nullptr;
    return t ? QTTrack{movie, t->header.trackId} : QTTrack{};
}

QTMedia GetTrackMedia(const QTTrack& track) {
    return track ? QTMedia{track} : QTMedia{};
}

int32_t GetTrackReferenceCount(const QTTrack& track, const std::string& referenceType) {
    const mov::Track* t = track.get();
    // A type is exactly four bytes, so text of another length can match nothing.
    if (!t || referenceType.size() != 4)
        return 0;
    // The first character goes into the top byte: "chap" becomes 0x63686170. The casts to uint8_t
    // keep a character above 127 from spreading its sign over the other bytes.
    const mov::FourCC type =
        (mov::FourCC(uint8_t(referenceType[0])) << 24) | (mov::FourCC(uint8_t(referenceType[1])) << 16) |
        (mov::FourCC(uint8_t(referenceType[2])) << 8) | mov::FourCC(uint8_t(referenceType[3]));
    int32_t count = 0;
    // References of the same type are added up: two that name one and two tracks give 3. The IDs
    // are counted without a check that the movie has those tracks.
    for (const mov::TrackReference& ref : t->references)
        if (ref.type == type)
            count += int32_t(ref.trackIds.size());
    return count;
}

int32_t ScaleTrackSegment(const QTTrack& track, int64_t start, int64_t oldDuration, int64_t newDuration) {
    mov::Track* t = track.get();
    if (!t)
        return mov::invalidTrack;
    return mov::scaleTrackSegment(*track.movie, *t, start, oldDuration, newDuration).code;
}

void GetTrackMatrix(const QTTrack& track, mov::Matrix& matrix) {
    // Without a track the matrix keeps what the caller had in it.
    if (const mov::Track* t = track.get())
        matrix = mov::trackMatrix(*t);
}

void TranslateMatrix(mov::Matrix& matrix, int32_t dx, int32_t dy) {
    // The offsets are added in the unit the matrix stores, without conversion. The track itself
    // changes only when the matrix is handed to SetTrackMatrix.
    matrix.tx += dx;
    matrix.ty += dy;
}

void SetTrackMatrix(const QTTrack& track, const mov::Matrix& matrix) {
    if (mov::Track* t = track.get())
        mov::setTrackMatrix(*t, matrix);
}

void GetTrackDimensions(const QTTrack& track, int32_t& width, int32_t& height) {
    // Zeroed first, so a missing track reads as 0 by 0.
    width = height = 0;
    if (const mov::Track* t = track.get()) {
        const mov::Dimensions d = mov::trackDimensions(*t);
        width = d.width;
        height = d.height;
    }
}

int32_t SetTrackDimensions(const QTTrack& track, int32_t width, int32_t height) {
    mov::Track* t = track.get();
    if (!t)
        return mov::invalidTrack;
    return mov::setTrackDimensions(*t, {width, height}).code;
}

int32_t GetMediaSampleCount(const QTMedia& media) {
    const mov::Track* t = media.track.get();
    // The engine's count is compared as unsigned and capped at INT32_MAX, so a larger one cannot
    // turn negative in the cast.
    return t ? int32_t(std::min<uint32_t>(mov::mediaSampleCount(*t), INT32_MAX)) : 0;
}

int32_t GetMediaDataRef(const QTMedia& media, int32_t index, mov::DataReference& dataRef, mov::FourCC& type) {
    const mov::Media* m = media.get();
    if (!m)
        return mov::invalidMedia;
    // With two references, 1 and 2 pass while 0 and 3 are refused; dataRef and type are then left
    // as they were.
    if (index < 1 || size_t(index) > m->dataReferences.size())
        return mov::badDataRefIndex;
    dataRef = m->dataReferences[size_t(index) - 1];
    type = dataRef.type;
    return mov::noErr;
}

int32_t AddEmptyTrackToMovie(const QTTrack& source, QTMovie movie, const mov::DataReference& /*dataRef*/,
                             mov::FourCC /*dataRefType*/, QTTrack& newTrack) {
    // Cleared before anything can fail, so an error leaves an empty handle. The source is read
    // after this, so the two arguments must be different objects.
    newTrack = {};
    const mov::Track* src = source.get();
    if (!src || !movie)
        return mov::invalidTrack;
    size_t index = 0;
    const mov::Status status = mov::addEmptyTrackToMovie(*src, *movie, index);
    if (!status)
        return status.code;
    // The engine reports a position, which shifts when an earlier track is deleted; the handle
    // keeps the ID instead.
    newTrack = {movie, mov::trackAt(*movie, index)->header.trackId};
    return mov::noErr;
}

void DisposeMovieTrack(const QTTrack& track) {
    // IndexOf dereferences the movie, hence the test before it. Position 0 skips the delete, so
    // disposing of a track that is already gone does nothing.
    if (const size_t index = track.movie ? IndexOf(track) : 0)
        mov::deleteTrack(*track.movie, index);
}

int32_t InsertTrackSegment(const QTTrack& source, const QTTrack& destination, int64_t sourceStart,
                           int64_t sourceDuration, int64_t destinationStart) {
    const mov::Track* src = source.get();
    mov::Track* dst = destination.get();
    if (!src || !dst)
        return mov::invalidTrack;
    return mov::insertTrackSegment(*source.movie, *src, sourceStart, sourceDuration, *destination.movie, *dst,
                                   destinationStart)
        .code;
}

int32_t RemoveMovieApertureModeDimensions(QTMovie movie) {
    if (!movie)
        return mov::invalidMovie;
    mov::removeMovieApertureModeDimensions(*movie);
    return mov::noErr;
}

}  // namespace kits
