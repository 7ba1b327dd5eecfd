/*
 * Turns what a video track reports into a single usable frame rate. A measurement from samples or
 * from a fixed-point value is checked and narrowed to float, then VideoTrackFrameRate snaps it.
 * When there is no usable result, the user is told and the time scale supplies a guess.
 */
#include "state/FrameRate.h"

#include <array>
#include <cmath>
#include <limits>

#include "platform/fw/Message.h"

namespace app {
namespace {

bool usable(double rate) {
    return std::isfinite(rate) && rate > 0;
}

struct SnapWindow {
    double low, high;
    float rate;
};

constexpr std::array<SnapWindow, 7> snapWindows{{
    {23.973, 23.979, 23.976f},
    {23.997, 24.003, 24.0f},
    {24.997, 25.003, 25.0f},
    {29.967, 29.973, 29.97f},
    {29.997, 30.003, 30.0f},
    {59.937, 59.943, 59.94f},
    {59.997, 60.003, 60.0f},
}};

// A rate held in single precision, as Globals.emMovieFPS holds it, when that is usable.
std::optional<float> positive(double rate) {
    // The range is tested before narrowing because converting a double too large for float is
    // undefined. The test after it catches tiny positive values that become 0 as a float.
    if (!usable(rate) || rate > std::numeric_limits<float>::max() || !usable(float(rate)))
        return std::nullopt;
    return float(rate);
}

}  // namespace

std::optional<float> MeasuredRateFromSamples(int64_t sampleCount, int64_t trackDuration,
                                             int32_t trackTimeScale) {
    // Dividing as doubles makes a zero duration give infinity or NaN, which positive() rejects,
    // instead of an integer division fault. 2997 samples over 60000 units at scale 600 last 100
    // seconds, giving 29.97.
    return positive(double(sampleCount) / (double(trackDuration) / double(trackTimeScale)));
}

std::optional<float> MeasuredRateFromFixed(int32_t fixed16_16) {
    return positive(fixed16_16 / 65536.0);
}

float SnapFrameRate(float measured) {
    const float thousandths = float(std::round(double(measured) * 1000) / 1000);
    for (const SnapWindow& w : snapWindows)
        if (double(thousandths) >= w.low && double(thousandths) <= w.high)
            return w.rate;
    return float(std::round(double(thousandths) * 100) / 100);
}

float FallbackFrameRate(int32_t trackTimeScale) {
    const float s = float(trackTimeScale);
    float rate = 0;
    // The bands bring common scales near a frame rate: 2997 is divided by 100, 25000 by 1000. A
    // scale of 600 gives 6, which the last line replaces with 25.
    if (s > 32000)
        rate = 0;
    else if (s > 3200)
        rate = s / 1000;
    else if (s > 320)
        rate = s / 100;
    else if (s > 32)
        rate = s / 10;
    else if (s > 3)
        rate = s;
    return rate > 22 && rate < 31 ? rate : NoVideoFrameRate;
}

float VideoTrackFrameRate(std::optional<float> measured, int32_t trackTimeScale) {
    if (measured && usable(*measured)) {
        // Snapping can turn a small positive rate into 0: 0.004 has no hundredths left. The result
        // is therefore tested again.
        const float snapped = SnapFrameRate(*measured);
        if (usable(snapped))
            return snapped;
    }
    fw::MsgBox(QStringLiteral("Couldn't determine the exact frame rate of the movie.") + fw::EndOfLine +
               fw::EndOfLine + QStringLiteral("The frame rate displayed in the Info window could be wrong."));
    return FallbackFrameRate(trackTimeScale);
}

}  // namespace app
