/*
 * Reads the track count and times from Globals::em on each call and keeps no copy, so callers see
 * an edit at once.
 */
#include "sync/TrackTimes.h"

#include "state/Globals.h"
#include "platform/mov/TrackTime.h"

namespace tracksync {
namespace {

const mov::Track& TrackAt(int32_t track) {
    return *mov::trackAt(*Globals::em, size_t(track));
}

}  // namespace

int32_t TrackCount() {
    return Globals::em ? int32_t(mov::trackCount(*Globals::em)) : 0;
}

bool TrackExists(int32_t track) {
    // Without a movie the count is 0, so every track number is refused.
    return track >= 1 && track <= TrackCount();
}

int64_t TrackStart(int32_t track) {
    return int64_t(mov::trackOffset(*Globals::em, TrackAt(track)));
}

int64_t TrackEnd(int32_t track) {
    return int64_t(mov::trackTimeDuration(TrackAt(track)));
}

}  // namespace tracksync
