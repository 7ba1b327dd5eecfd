#pragma once
// The checks a build makes before it writes anything, with the messages that refuse it.

#include <QString>
#include <cstdint>
#include <optional>

#include "inserter/InserterSettings.h"

namespace inserter {

// The most tracks a movie may have before a text track is added to it.
inline constexpr int32_t TrackLimit = 21;

// The refusal of an Insert into a movie of `trackCount` tracks; nothing below the limit.
std::optional<QString> TrackLimitRefusal(Mode mode, int32_t trackCount);

// The refusal of the settings: values out of range, no static text (Insert only), a font
// that is not installed, equal colours. Nothing when they pass.
std::optional<QString> SettingsRefusal(const Settings& settings, Purpose purpose, bool fontInstalled);

// The question asked when the track's rate and the movie's differ at a thousandth; nothing
// when they agree or the mode counts nothing.
struct RateQuestion {
    QString message;
    QString explanation;
};
std::optional<RateQuestion> RateMismatch(const Settings& settings, float movieFPS);

}  // namespace inserter
