/*
 * Carries out importing, deleting and speed changes on the movie in Globals::em, and reports
 * failures in message boxes. Import and delete judge success by comparing the track count before
 * and after, and only then pass the changed track on to InfoupdateAFTER. A speed change is planned
 * in full before any track is scaled; the state that depends on it is updated once all tracks have
 * been scaled. Globals::em is dereferenced unchecked, so a movie must be open.
 */
#include "tracks/TrackOperations.h"

#include <algorithm>

#include "movie/Mov.h"
#include "platform/fw/Message.h"
#include "platform/mov/TrackTime.h"
#include "state/ChangeSnapshot.h"
#include "state/Globals.h"
#include "state/MovieInfo.h"
#include "state/MovieOpening.h"
#include "state/MovieTracks.h"
#include "state/QuickTimeLibrary.h"
#include "state/WindowLookup.h"
#include "sync/console/Con.h"
#include "tracks/SpeedChange.h"
#include "tracks/TrackRows.h"

namespace tracks {
namespace {

int32_t TrackCount() {
    return int32_t(mov::trackCount(*Globals::em));
}

QString SpeedRefusalText(const SpeedRefusal& refusal) {
    const QString title = QStringLiteral("The playback speed can't be changed.\n\n");
    switch (refusal.reason) {
        // This message stands alone, without the common title.
        case SpeedRefusal::Reason::NoVideo:
            return QStringLiteral("Error determinating Number Of Frames.");
        case SpeedRefusal::Reason::BadSpeed:
            return title + QStringLiteral("The new speed must be more than 0 fps.");
        // Leaves the switch for the return below, the one text that needs the track number.
        case SpeedRefusal::Reason::OutOfRange:
            break;
    }
    return title + QStringLiteral(
                       "At this speed track %1 would be shorter than one time unit or longer "
                       "than a movie can hold.")
                       .arg(refusal.track);
}

// The state that follows the speed: the reference durations scale with their tracks, so the
// console's relative display shows the user's own changes and not the new speed; the frame rate
// is measured again on the scaled video.
void FollowTheNewSpeed(const SpeedPlan& plan, int64_t frames) {
    // Only tracks in the plan were scaled; those of no span are not in it and keep their reference
    // durations.
    for (const TrackScale& scaled : plan.tracks) {
        const int32_t track = int32_t(scaled.track);
        Globals::emTracksOriginalDuration(
            track, ScaledReferenceDuration(Globals::emTracksOriginalDuration(track), plan.factor));
    }
    // The loop stops at the first video track because plan.newVideoSpan belongs to that one.
    for (const mov::Track& track : Globals::em->tracks)
        if (mov::mediaType(track) == mov::fourcc("vide")) {
            Globals::emMovieFPS = FrameRateAfter(frames, plan.newVideoSpan, mov::movieTimeScale(*Globals::em),
                                                 int32_t(track.media.timeScale));
            break;
        }
}

}  // namespace

void ImportIt(mov::Movie& source, int32_t n) {
    if (n == 0)
        return;
    const int32_t before = TrackCount();
    // A negative n finds no track. It goes on with a null pointer and ends at the handle check
    // below, unless the track limit refuses it first.
    const mov::Track* chosen = n > 0 ? mov::trackAt(source, size_t(n)) : nullptr;
    const std::string type = chosen ? mov::fourccText(mov::mediaType(*chosen)) : std::string();
    if (const std::optional<QString> refusal = ImportRefusal(before, Globals::MaxTracks, type)) {
        fw::MsgBox(*refusal);
        return;
    }
    const kits::QTTrack handle =
        chosen ? QuickTimeLibrary::GetMovieTrack(&source, mov::trackId(*chosen)) : kits::QTTrack{};
    // A missing track has only a default handle and stops here, so chosen can be dereferenced
    // below.
    if (!handle) {
        fw::MsgBox(QStringLiteral("TrackImport failed.\n\nimporttrackhandle = nil"));
        return;
    }
    // From time 0 to the track's own end, which keeps its offset and length: a track that ends
    // before its movie (a sound a little shorter than the picture) has no segment to give past
    // its end, and asking for the whole movie would refuse it.
    const int64_t sourceEnd =
        int64_t(std::min(mov::movieTimeDuration(source), mov::trackTimeDuration(*chosen)));
    if (!Globals::AddTrack(handle, Globals::em.get(), 0, sourceEnd, 0)) {
        fw::MsgBox(QStringLiteral("TrackImport failed."));
        return;
    }
    // A success reported by AddTrack is not enough; the movie must really hold one more track.
    if (TrackCount() <= before) {
        fw::MsgBox(QStringLiteral("Trackimport failed.\n\nTrackCount has not increased."));
        return;
    }
    // The new count serves as the number of the added track.
    Globals::InfoupdateAFTER(QStringLiteral("add"), TrackCount());
}

void DeleteIt(int32_t n) {
    if (n == 0)
        return;
    const int32_t before = TrackCount();
    Globals::DeleteTrack(*Globals::em, n);
    // The count is the only sign of success used here. On failure the per-track state is left
    // alone, so it still matches the movie.
    if (TrackCount() < before)
        Globals::InfoupdateAFTER(QStringLiteral("delete"), n);
    else
        fw::MsgBox(QStringLiteral("Track Remove failed.\n\nTrackCount has not decreased."));
}

bool ChangeMovieDuration(int64_t frames, double newfps) {
    const SpeedPlanResult planned = PlanSpeedChange(*Globals::em, frames, newfps);
    // A result without a plan is taken to carry a refusal, which is dereferenced unchecked.
    if (!planned.plan) {
        fw::MsgBox(SpeedRefusalText(*planned.refusal));
        return false;
    }
    if (const std::optional<ScaleFailure> failure = ApplySpeedPlan(*Globals::em, *planned.plan)) {
        fw::MsgBox(QStringLiteral("The playback speed can't be changed.\n\nTrack %1 could not be scaled: %2\n"
                                  "The movie was left as it was.")
                       .arg(failure->track)
                       .arg(QString::fromStdString(failure->status.message)));
        return false;
    }
    // Has to follow the scaling: it must not run for a failed change, whose tracks are back at
    // their old spans.
    FollowTheNewSpeed(*planned.plan, frames);
    Globals::Changes_MarkEdited();
    Globals::Infoupdate();
    // The console is refreshed only if it is already open.
    if (Globals::IsWindowOpen(QStringLiteral("con")))
        fw::Instance<Con>().offsetrefresh();
    fw::Instance<Mov>().Refresh();
    return true;
}

}  // namespace tracks
