#pragma once
// The media library's functions that the program calls by name, mapped onto the movie engine.
// Handles are plain values: a movie is the engine's movie, a track names its movie and its
// track ID (so it stays valid while other tracks come and go), a media is its track's media.
// Results are the media library's error codes, 0 for success.

#include <cstdint>
#include <string>

#include "platform/mov/Model.h"

namespace kits {

using QTMovie = mov::Movie*;

struct QTTrack {
    mov::Movie* movie = nullptr;
    uint32_t id = 0;
    // The engine's track, or null when the movie no longer has it.
    mov::Track* get() const;
    explicit operator bool() const { return get() != nullptr; }
};

struct QTMedia {
    QTTrack track;
    mov::Media* get() const;
    explicit operator bool() const { return get() != nullptr; }
};

QTTrack GetMovieTrack(QTMovie movie, uint32_t trackId);
// The track at a 1-based index.
QTTrack GetMovieIndTrack(QTMovie movie, int32_t index);
QTMedia GetTrackMedia(const QTTrack& track);
// How many tracks a reference of this type ("chap", "tmcd") of the track names.
int32_t GetTrackReferenceCount(const QTTrack& track, const std::string& referenceType);

int32_t ScaleTrackSegment(const QTTrack& track, int64_t start, int64_t oldDuration, int64_t newDuration);
void GetTrackMatrix(const QTTrack& track, mov::Matrix& matrix);
void TranslateMatrix(mov::Matrix& matrix, int32_t dx, int32_t dy);
void SetTrackMatrix(const QTTrack& track, const mov::Matrix& matrix);
// Width and height in 16.16 fixed point.
void GetTrackDimensions(const QTTrack& track, int32_t& width, int32_t& height);
int32_t SetTrackDimensions(const QTTrack& track, int32_t width, int32_t height);

int32_t GetMediaSampleCount(const QTMedia& media);
// The media's data reference at a 1-based index and its type.
int32_t GetMediaDataRef(const QTMedia& media, int32_t index, mov::DataReference& dataRef, mov::FourCC& type);

// A new, empty track in `movie` with the settings of `source`. The data reference is that of
// the source's media: the engine gives the new track its reference when a segment of the
// source is inserted (InsertTrackSegment), so none is stored here.
int32_t AddEmptyTrackToMovie(const QTTrack& source, QTMovie movie, const mov::DataReference& dataRef,
                             mov::FourCC dataRefType, QTTrack& newTrack);
// Takes the track out of its movie.
void DisposeMovieTrack(const QTTrack& track);
int32_t InsertTrackSegment(const QTTrack& source, const QTTrack& destination, int64_t sourceStart,
                           int64_t sourceDuration, int64_t destinationStart);

int32_t RemoveMovieApertureModeDimensions(QTMovie movie);

}  // namespace kits
