#pragma once
// Preferences whose stored value can lie outside what the program offers (only an edited file
// holds such a value). The program's readers take them through these, so that no such value
// reaches their arithmetic.

#include <cstdint>

namespace prefs {

inline constexpr int32_t kZeroKeySecondsMax = 3600;

// Seconds the movie window shuttles per key press: 2 to 9.
int32_t ShuttleSpeedInUse();
// Seconds the "0" key moves the movie in full screen: 1 to 3600.
int32_t ZeroKeySecondsInUse();
// Opaqueness of the full-screen overlays in percent: 0 to 100.
int32_t OverlayOpaquenessInUse();

}  // namespace prefs
