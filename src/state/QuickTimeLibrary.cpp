/*
 * Forwards each call to the kits function of the same name, with arguments and results unchanged,
 * so error codes reach the caller as they are.
 */
#include "state/QuickTimeLibrary.h"

namespace QuickTimeLibrary {

kits::QTTrack GetMovieTrack(kits::QTMovie movie, uint32_t trackId) {
    return kits::GetMovieTrack(movie, trackId);
}
kits::QTMedia GetTrackMedia(const kits::QTTrack& track) {
    return kits::GetTrackMedia(track);
}
int32_t GetTrackReferenceCount(const kits::QTTrack& track, const std::string& referenceType) {
    return kits::GetTrackReferenceCount(track, referenceType);
}
int32_t ScaleTrackSegment(const kits::QTTrack& track, int64_t start, int64_t oldDuration,
                          int64_t newDuration) {
    return kits::ScaleTrackSegment(track, start, oldDuration, newDuration);
}
void GetTrackMatrix(const kits::QTTrack& track, mov::Matrix& matrix) {
    kits::GetTrackMatrix(track, matrix);
}
// Changes only the matrix passed in; to move a track, fetch its matrix first and hand the result
// to SetTrackMatrix.
void TranslateMatrix(mov::Matrix& matrix, int32_t dx, int32_t dy) {
    kits::TranslateMatrix(matrix, dx, dy);
}
void SetTrackMatrix(const kits::QTTrack& track, const mov::Matrix& matrix) {
    kits::SetTrackMatrix(track, matrix);
}

}  // namespace QuickTimeLibrary
