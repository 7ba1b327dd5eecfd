#pragma once
// Writes the movie file that holds the inserter's text track: one sample per frame of the
// movie counting from the start value, or one sample of static text, styled and placed as the
// settings say.

#include <QString>
#include <cstdint>
#include <string>

#include "inserter/BoxGeometry.h"
#include "inserter/InserterSettings.h"
#include "platform/mov/Model.h"
#include "platform/mov/Status.h"
#include "platform/mov/TextMedia.h"

namespace inserter {

// The static text a build shows: the preview shows an empty text as one space.
QString StaticTextShown(const Settings& settings, Purpose purpose);

// The description, boxes, time scales and drawing mode of the track.
mov::TextTrackSettings TextTrackSettingsOf(const Settings& settings, const TrackBoxes& boxes);

struct TrackRequest {
    Purpose purpose = Purpose::Create;
    double movieSeconds = 0;   // the movie's duration
    int64_t currentFrame = 0;  // the player's frame at the track's rate
};
// The track's samples: Insert counts from the start value (less the current frame when the
// mode starts there) over the movie's duration, both ends included; the preview shows only
// the start value.
void AddSamples(const Settings& settings, const TrackRequest& request, mov::TextTrackBuilder& builder);

// Writes the file; `written` receives its movie. Nothing is left behind on failure.
mov::Status WriteTextTrack(const Settings& settings, const TrackBoxes& boxes, const TrackRequest& request,
                           const std::string& path, mov::Movie& written);

}  // namespace inserter
