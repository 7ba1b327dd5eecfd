/*
 * Reads facts about one movie track, and sets its clip mask, by looking the track up by ID in the
 * movie on each call instead of keeping a pointer to it. The reading members go through track(),
 * which throws when the ID is gone, while SetTrackClipMask reports that case as an error code.
 */
#include "platform/kits/MBS.h"

#include <stdexcept>

#include "platform/mov/MovieQueries.h"
#include "platform/mov/TrackTime.h"

namespace kits {

const mov::Track& QTTrackMBS::track() const {
    const mov::Track* t = mov::trackWithId(movie_, id_);
    if (!t)
        throw std::out_of_range("the track is no longer in the movie");
    return *t;
}

std::string QTTrackMBS::MediaType() const {
    return mov::fourccText(mov::mediaType(track()));
}

std::optional<QTTrackMBS::SampleDescription> QTTrackMBS::MediaSampleDescription(int32_t index) const {
    const mov::Track& t = track();
    // Index 2 gives nothing even when the media has two descriptions, since only the first is
    // read.
    if (index != 1 || t.media.samples.descriptions.empty())
        return std::nullopt;
    const mov::SampleDescriptionInfo info = mov::firstSampleDescriptionInfo(t);
    return SampleDescription{info.codecType,    info.width,      info.height,    info.depth,
                             info.channelCount, info.sampleSize, info.sampleRate};
}

std::optional<mov::Bitmap> QTTrackMBS::TrackClipMask() const {
    std::optional<mov::Bitmap> mask;
    if (!mov::trackClipMask(track(), mask))
        return std::nullopt;
    return mask;
}

int32_t QTTrackMBS::SetTrackClipMask(const std::optional<mov::Bitmap>& mask) {
    mov::Track* t = mov::trackWithId(movie_, id_);
    return t ? mov::setTrackClipMask(*t, mask).code : mov::invalidTrack;
}

std::optional<QTTrackMBS> GetTrackIndexMBS(mov::Movie& movie, int32_t index) {
    const mov::Track* t = index > 0 ? mov::trackAt(movie, size_t(index)) : nullptr;
    if (!t)
        return std::nullopt;
    // The result refers to the movie, which must therefore outlive it.
    return QTTrackMBS(movie, t->header.trackId);
}

}  // namespace kits
