#pragma once
// Where sound decoding reports what it could not do (a damaged sample, a track without a
// decoder). Playback goes on in silence; the report is for the log.

#include <functional>
#include <string>

namespace av {

using SoundErrorHandler = std::function<void(const std::string& message)>;

// Replaces the handler (the default writes to standard error) and returns the previous one.
SoundErrorHandler setSoundErrorHandler(SoundErrorHandler handler);

void reportSoundError(const std::string& message);

}  // namespace av
