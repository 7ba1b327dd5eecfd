/*
 * Converts an amount to time-scale units, works out the new offsets and writes those that differ
 * to the movie. A relative change is worked out on a copy of all offsets, so every check is over
 * before the first write. An absolute change touches a single track.
 */
#include "sync/OffsetEngine.h"

#include <algorithm>
#include <vector>

#include "state/ChangeSnapshot.h"
#include "state/Globals.h"
#include "state/MovieInfo.h"
#include "platform/mov/TrackTime.h"
#include "sync/ArmedTracks.h"
#include "sync/OffsetShift.h"
#include "sync/TrackTimes.h"

namespace tracksync {
namespace {

std::vector<int64_t> Offsets() {
    std::vector<int64_t> offsets;
    for (int32_t i = 1; i <= TrackCount(); ++i)
        offsets.push_back(TrackStart(i));
    return offsets;
}

void SetOffset(int32_t track, int64_t offset) {
    mov::setTrackOffset(*Globals::em, *mov::trackAt(*Globals::em, size_t(track)), offset);
    Globals::Changes_MarkEdited();
}

}  // namespace

std::optional<int64_t> OffsetFor(double value) {
    const std::optional<int32_t> offset = Globals::unitTOtimescale(value, Globals::offsetunit);
    if (!offset || *offset < 0)
        return std::nullopt;
    return *offset;
}

void ShiftArmedOffsets(double amount) {
    if (!ReadyForArmedEdit())
        return;
    const std::optional<int32_t> d = Globals::unitTOtimescale(amount, Globals::offsetunit);
    if (!d)
        return;
    // With offsets 0 and 100, the first track armed and d = 30, the shift gives 30 and 100, and
    // closing the gap gives 0 and 70, so both tracks are written.
    const std::vector<int64_t> before = Offsets();
    std::vector<int64_t> after = before;
    ShiftArmed(after, ArmedFlags(), *d);
    RemoveLeadingGap(after);
    if (std::any_of(after.begin(), after.end(), [](int64_t o) { return o > MaxTrackTime; }))
        return;
    for (size_t i = 0; i < after.size(); ++i)
        if (after[i] != before[i])
            SetOffset(int32_t(i + 1), after[i]);
    Globals::Infoupdate();
}

void SetTrackOffsetTo(double value, int32_t track) {
    // The track must be known to exist before TrackStart reads it below.
    if (Globals::Syncready && TrackExists(track)) {
        const std::optional<int64_t> offset = OffsetFor(value);
        if (offset && *offset != TrackStart(track))
            SetOffset(track, *offset);
    }
    Globals::Infoupdate();
}

}  // namespace tracksync
