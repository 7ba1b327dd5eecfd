#pragma once
// Taking over the timecode that the movie's own timecode track shows.

#include <QString>
#include <optional>

#include "platform/mov/Model.h"
#include "platform/mov/Timecode.h"

namespace inserter {

struct Detection {
    mov::TimecodeRecord record;
    double rate = 0;               // time scale / frame duration
    std::optional<int> rateEntry;  // of the timecode rate pop-up; nothing when not offered
    // "TimeCode detected: 01:00:00:00" and "TimeCode Format detected: 25" (" Drop" for drop frame).
    QString Lines() const;
};

// The timecode at `seconds` of the movie's first timecode track; nothing when the movie has
// none, or its track shows no timecode there or gives no frame rate. From the movie's end on,
// the timecode of its last frame.
std::optional<Detection> DetectTimecode(const mov::Movie& movie, double seconds);

}  // namespace inserter
