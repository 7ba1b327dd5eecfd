#include "sync/DurationEngine.h"

#include "state/ChangeSnapshot.h"
#include "state/Globals.h"
#include "state/MovieInfo.h"
#include "state/QuickTimeLibrary.h"
#include "platform/mov/TrackTime.h"
#include "sync/ArmedTracks.h"
#include "sync/TrackTimes.h"

namespace tracksync {

void ScaleTrackToEnd(int64_t newEnd, int32_t track) {
    if (!TrackExists(track))
        return;
    mov::Track& t = *mov::trackAt(*Globals::em, size_t(track));
    const std::vector<mov::Edit> editsBefore = mov::effectiveEdits(*Globals::em, t);
    const bool enabledBefore = mov::trackEnabled(t);

    const int64_t start = TrackStart(track);
    if (newEnd <= MaxTrackTime) {
        // The media library refuses a new length of 0 or less and keeps the track as it was;
        // the refreshed displays show that, so its result needs no message.
        const kits::QTTrack native = QuickTimeLibrary::GetMovieTrack(Globals::em.get(), t.header.trackId);
        QuickTimeLibrary::ScaleTrackSegment(native, start, TrackEnd(track) - start, newEnd - start);
    }
    mov::setTrackEnabled(t, true);

    if (mov::effectiveEdits(*Globals::em, t) != editsBefore || !enabledBefore)
        Globals::Changes_MarkEdited();
}

bool MoveArmedEnds(float amount) {
    if (!ReadyForArmedEdit())
        return false;
    const std::optional<int32_t> d = Globals::unitTOtimescale(amount, Globals::offsetunit);
    if (!d)
        return false;
    const std::vector<bool> armed = ArmedFlags();
    for (size_t i = 0; i < armed.size(); ++i)
        if (armed[i])
            ScaleTrackToEnd(TrackEnd(int32_t(i + 1)) + *d, int32_t(i + 1));
    Globals::Infoupdate();
    return true;
}

void SetTrackEnd(float value, int32_t track) {
    if (const std::optional<int32_t> end = Globals::unitTOtimescale(value, Globals::offsetunit))
        ScaleTrackToEnd(*end, track);
    Globals::Infoupdate();
}

}  // namespace tracksync
