/*
 * Reads the armed flags from Globals afresh on every call and guards operations on armed tracks;
 * ReadyForArmedEdit is the test to make before such an operation changes anything.
 */
#include "sync/ArmedTracks.h"

#include <algorithm>

#include "state/Globals.h"
#include "platform/fw/Message.h"
#include "sync/TrackTimes.h"

namespace tracksync {

// Tracks count from 1 but the vector from 0, so track i is at [i - 1].
std::vector<bool> ArmedFlags() {
    std::vector<bool> flags;
    for (int32_t i = 1; i <= TrackCount(); ++i)
        flags.push_back(Globals::emTracksArmed(i));
    return flags;
}

int32_t ArmedTrackCount() {
    const std::vector<bool> flags = ArmedFlags();
    return int32_t(std::count(flags.begin(), flags.end(), true));
}

bool ReadyForArmedEdit() {
    // Counted first, as every call does, also when editing is not allowed.
    const int32_t armed = ArmedTrackCount();
    // Refuses silently; the message below is only for a user who may edit but has armed nothing.
    if (!Globals::Syncready || !Globals::em)
        return false;
    if (armed == 0) {
        fw::MsgBox(QStringLiteral("No track enabled for editing.") + fw::EndOfLine + fw::EndOfLine +
                   QStringLiteral("CLICK on the Track's Name (e.g. 'Video') to enable it."));
        return false;
    }
    return true;
}

}  // namespace tracksync
