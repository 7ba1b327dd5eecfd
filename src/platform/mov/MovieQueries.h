#pragma once
// Questions about a movie's tracks that the windows ask: sample counts, frame stepping,
// chapter tracks and what the first sample description says.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/mov/Model.h"

namespace mov {

uint32_t mediaSampleCount(const Track& track);

// The next movie time after `time` (movie units) at which the first video track shows a new
// sample: the next sample boundary inside the current edit, else the start of the next edit
// that plays media. nullopt when there is none (or no video track).
std::optional<uint64_t> nextInterestingTime(const Movie& movie, uint64_t time);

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
