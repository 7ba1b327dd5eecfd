#pragma once
// Questions about a movie's tracks that the windows ask: sample counts, frame stepping,
// chapter tracks and what the first sample description says.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/mov/Model.h"
#include "platform/mov/PresentationIndex.h"

namespace mov {

uint32_t mediaSampleCount(const Track& track);

// Video and text tracks draw a picture; others do not.
bool isVisual(const Track& track);

// A track's samples in showing order, for the two functions below: callers that step often keep
// the orders between calls and hand them out here (null for a track that shows nothing); without
// one the functions build each order anew.
using ShowingOrderOf = std::function<const PresentationIndex*(const Track&)>;

// The first movie time after `time` (movie units) at which an enabled visual track starts showing
// another sample, in showing order through its edits, or starts or stops showing at an edit
// boundary. None when there is no such time before the movie's end.
std::optional<int64_t> nextInterestingTime(const Movie& movie, int64_t time,
                                           const ShowingOrderOf& orderOf = {});
// The last such time before `time` (the start of the sample showing just before `time`); none
// before the first.
std::optional<int64_t> previousInterestingTime(const Movie& movie, int64_t time,
                                               const ShowingOrderOf& orderOf = {});

// What was found damaged when the movie was read, one line a track: a media whose sample table
// cannot be read, with the atoms found where it belongs, e.g. "Track 1: its sample table cannot
// be read (found 'minF' where 'minf' belongs); the track is kept as it was, without samples."
std::vector<std::string> damageFound(const Movie& movie);

// True when some other track of the movie names this track in a 'chap' reference.
bool isChapterTrack(const Movie& movie, const Track& track);

// What the first sample description says; fields the description's kind does not have are 0.
struct SampleDescriptionInfo {
    std::string codecType;  // four characters, empty without a description
    int32_t width = 0, height = 0, depth = 0;
    int32_t channelCount = 0, sampleSize = 0;
    double sampleRate = 0;
};
SampleDescriptionInfo firstSampleDescriptionInfo(const Track& track);

}  // namespace mov
