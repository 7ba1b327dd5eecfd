#pragma once
// The full-screen keys that stand in for the hidden sync console: Tab arms the one track that
// the step keys act on, key 4 cycles the offset unit, key 5 the step width, and the step keys
// first make sure that exactly one track is armed. The movie window shows what they give back.

#include <cstdint>
#include <optional>

#include "platform/fw/Message.h"
#include "sync/Notice.h"

namespace tracksync {

// Arms track `track` (from 1, an existing track) alone; the notice names it.
Notice SelectTrack(int32_t track);

// The track that Tab arms: the next one after the only armed track (the previous one with
// `previous`), wrapping around; the lowest armed track when several are; track 1 when none is.
// Nothing in a movie without tracks.
std::optional<int32_t> TabTarget(bool previous);

// Nothing when exactly one track is armed; otherwise the dialog that says why the step keys
// cannot act.
std::optional<fw::Message> OneArmedTrackProblem();

// Key 4: the next offset unit with its default step; the notice names the step.
Notice NextUnit();

// Key 5: the next step width of the current unit, wrapping around; a step that is not in the
// unit's list goes to the first one. Nothing for a unit outside the lists.
std::optional<Notice> NextStep();

}  // namespace tracksync
