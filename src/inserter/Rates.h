#pragma once
// The inserter's frame rates: the names its pop-ups store, what each counts per second and in
// which media time scale, the highest timecode frame of each, and the frame count that the
// entered start value stands for.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "inserter/InserterSettings.h"

namespace inserter {

struct CountingRate {
    float rate = 0;          // frames a second
    uint32_t timeScale = 0;  // of the text media: 1000 units a frame
};
// The rate of a rate name of either pop-up ("29.97", "29.97nd", "29.97d", ...); nothing for
// any other name.
std::optional<CountingRate> CountingRateOf(const QString& rateName);
// Media units of one counting sample.
inline constexpr uint32_t UnitsPerFrame = 1000;
// The static text's media time scale.
inline constexpr uint32_t StaticTextTimeScale = 60;

// The highest frame label of a timecode rate name: 23, 24, 29 or 59; 0 for another name.
int32_t HighestTimecodeFrame(const QString& rateName);

// The timecode pop-up's rate names and entries (11), and those of the three other pop-ups (7).
const QStringList& TimecodeRateNames();
const QStringList& TimecodeRateItems();
const QStringList& PlainRateNames();
const QStringList& PlainRateItems();
// The entry of a stored rate name; a name that is not in the list selects "24" (entry 1).
int RateEntryOf(const QStringList& names, const QString& rateName);

// The frame count the mode's entered start value stands for (0 for static text and for a
// timecode rate outside the list).
int64_t StartValue(const Settings& settings);

// The text of counting sample `frame` in the mode.
std::string CounterText(const Settings& settings, int64_t frame);
// The same as a function of the frame alone, for the many samples of one track.
std::function<std::string(int64_t frame)> CounterTextOf(const Settings& settings);

// The timecode entry of a detected rate (time scale / frame duration) and drop flag, matched
// with a tolerance of 0.01 fps; nothing for a rate the pop-up does not offer.
std::optional<int> DetectedRateEntry(double rate, bool dropFrame);

}  // namespace inserter
