#pragma once
// The media library's functions that the movie objects do not offer, under the names the
// program calls them by.

#include <cstdint>
#include <string>

#include "platform/kits/QuickTime.h"

namespace QuickTimeLibrary {

kits::QTTrack GetMovieTrack(kits::QTMovie movie, uint32_t trackId);
kits::QTMedia GetTrackMedia(const kits::QTTrack& track);
int32_t GetTrackReferenceCount(const kits::QTTrack& track, const std::string& referenceType);
int32_t ScaleTrackSegment(const kits::QTTrack& track, int64_t start, int64_t oldDuration,
                          int64_t newDuration);
void GetTrackMatrix(const kits::QTTrack& track, mov::Matrix& matrix);
void TranslateMatrix(mov::Matrix& matrix, int32_t dx, int32_t dy);
void SetTrackMatrix(const kits::QTTrack& track, const mov::Matrix& matrix);

}  // namespace QuickTimeLibrary
