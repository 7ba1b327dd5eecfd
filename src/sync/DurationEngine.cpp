/*
 * Changes track lengths in two steps: a value in the offset unit becomes an end in movie time
 * units, then the track's segment is scaled to reach it. PossibleEnd guards each route before
 * Scale runs, and the callers of Scale, not Scale itself, mark the movie changed.
 */
#include "sync/DurationEngine.h"

#include <cmath>
#include <utility>
#include <vector>

#include "platform/fw/Message.h"
#include "platform/mov/TrackTime.h"
#include "state/ChangeSnapshot.h"
#include "state/Globals.h"
#include "state/MovieInfo.h"
#include "state/QuickTimeLibrary.h"
#include "sync/ArmedTracks.h"
#include "sync/TrackTimes.h"

namespace tracksync {
namespace {

// Dereferences the movie and the track unchecked, so callers make sure that both exist.
mov::Track& TrackAt(int32_t track) {
    return *mov::trackAt(*Globals::em, size_t(track));
}

// A track keeps at least one unit of length.
bool PossibleEnd(int64_t end, int32_t track) {
    // TrackExists comes first, so the start of a missing track is not asked for.
    return TrackExists(track) && end > TrackStart(track) && end <= MaxTrackTime;
}

// Scales the track's segment without marking the movie; the media library's refusal is told.
bool Scale(int64_t newEnd, int32_t track) {
    const int64_t start = TrackStart(track);
    const kits::QTTrack native = QuickTimeLibrary::GetMovieTrack(Globals::em.get(), TrackAt(track).header.trackId);
    // The library takes a start and two lengths, so both ends are reduced by the start: a track
    // from 600 to 1800 with a new end of 2100 goes from 1200 to 1500.
    const int32_t result =
        QuickTimeLibrary::ScaleTrackSegment(native, start, TrackEnd(track) - start, newEnd - start);
    if (result == 0)
        return true;
    fw::MsgBox(QStringLiteral("Can't change the duration of the track \"%1\".")
                   .arg(Globals::GetTrackName(*Globals::em, track)) +
               fw::EndOfLine + fw::EndOfLine +
               QStringLiteral("Its media can't be scaled to that length (error %1). The track keeps its duration.")
                   .arg(result));
    return false;
}

}  // namespace

std::optional<int64_t> EndFor(double value, int32_t track) {
    const std::optional<int32_t> end = Globals::unitTOtimescale(value, Globals::offsetunit);
    if (!end || !PossibleEnd(*end, track))
        return std::nullopt;
    return *end;
}

std::optional<int64_t> EndForChange(double change, int32_t track) {
    if (!TrackExists(track))
        return std::nullopt;
    const std::optional<int32_t> units = Globals::unitTOtimescale(change, Globals::offsetunit);
    if (!units)
        return std::nullopt;
    // Counts from the reference duration, not the present one, so repeating a change does not add
    // up. Start 600, reference 1200 and a change of 300 units give 2100, whatever the current end.
    const int64_t end = TrackStart(track) + std::llround(Globals::emTracksOriginalDuration(track)) + *units;
    if (!PossibleEnd(end, track))
        return std::nullopt;
    return end;
}

bool ScaleTrackToEnd(int64_t newEnd, int32_t track) {
    if (!PossibleEnd(newEnd, track))
        return false;
    const std::vector<mov::Edit> before = mov::effectiveEdits(*Globals::em, TrackAt(track));
    if (!Scale(newEnd, track))
        return false;
    // Scaling to the length the track already has can leave the edits equal, and then the movie is
    // not marked.
    if (mov::effectiveEdits(*Globals::em, TrackAt(track)) != before)
        Globals::Changes_MarkEdited();
    return true;
}

bool MoveArmedEnds(double amount) {
    if (!ReadyForArmedEdit())
        return false;
    const std::optional<int32_t> d = Globals::unitTOtimescale(amount, Globals::offsetunit);
    if (!d)
        return false;
    // Each armed track with the edits it has now, to give them back should one refuse.
    std::vector<std::pair<int32_t, std::vector<mov::Edit>>> armed;
    const std::vector<bool> flags = ArmedFlags();
    for (int32_t i = 1; i <= int32_t(flags.size()); ++i)
        if (flags[size_t(i - 1)]) {
            // Every armed track is tested before the first is scaled, so an impossible end leaves
            // the loop with nothing to undo.
            if (!PossibleEnd(TrackEnd(i) + *d, i))
                return false;
            armed.emplace_back(i, mov::effectiveEdits(*Globals::em, TrackAt(i)));
        }
    bool changed = false;
    for (size_t k = 0; k < armed.size(); ++k) {
        const int32_t i = armed[k].first;
        if (!Scale(TrackEnd(i) + *d, i)) {
            // Gives back the edits of the tracks scaled before this one. With tracks 1 and 3 armed
            // and 3 refusing, track 1 is restored. The movie is not marked, as that happens only
            // after the loop.
            for (size_t done = 0; done < k; ++done)
                mov::replaceEdits(*Globals::em, TrackAt(armed[done].first), armed[done].second);
            return false;
        }
        changed = changed || mov::effectiveEdits(*Globals::em, TrackAt(i)) != armed[k].second;
    }
    if (changed)
        Globals::Changes_MarkEdited();
    Globals::Infoupdate();
    // Also true when no edits changed, as with an amount of 0.
    return true;
}

void SetTrackEnd(double value, int32_t track) {
    if (const std::optional<int64_t> end = EndFor(value, track))
        ScaleTrackToEnd(*end, track);
    // Runs even when the value was refused, so the information window is refreshed either way.
    Globals::Infoupdate();
}

}  // namespace tracksync
