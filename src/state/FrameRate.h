#pragma once
// The movie's frame rate (Globals.emMovieFPS) from what its first video track reports:
// measured, rounded to thousandths, snapped to a standard rate, and derived from the track's
// time scale when it cannot be measured. Every rate given out here is positive and finite,
// so the frame conversions can divide by it.

#include <cstdint>
#include <optional>

namespace app {

// The rate of a movie without a video track, and the last resort of the fallback.
constexpr float NoVideoFrameRate = 25;

// Samples per second of track time of a "vide" track; nothing when that is not a positive,
// finite number (no samples, or a track of zero duration).
std::optional<float> MeasuredRateFromSamples(int64_t sampleCount, int64_t trackDuration,
                                             int32_t trackTimeScale);

// The rate of an "MPEG" track from its media handler's 16.16 fixed-point "orat" value;
// nothing when it is not positive.
std::optional<float> MeasuredRateFromFixed(int32_t fixed16_16);

// A measured rate rounded to thousandths and snapped to 23.976, 24, 25, 29.97, 30, 59.94 or
// 60 when within 0.003, else rounded to hundredths.
float SnapFrameRate(float measured);

// The rate derived from a video track's time scale when its rate cannot be measured:
// 2997 gives 29.97, 25000 gives 25, 30 gives 30; one outside 22 to 31 gives 25.
float FallbackFrameRate(int32_t trackTimeScale);

// Globals.emMovieFPS of a movie whose first video track measured `measured` (nothing when
// the measurement failed or the media type has no measure). A measurement that fails, or
// that snaps to 0, shows the message that the rate could be wrong and takes the fallback.
float VideoTrackFrameRate(std::optional<float> measured, int32_t trackTimeScale);

}  // namespace app
