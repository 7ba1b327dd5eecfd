#pragma once
// The timecode text the inserter writes into each sample of a timecode track.

#include <cstdint>
#include <string>
#include <string_view>

namespace app {

// Hours, minutes, seconds and frames of a frame count for one of the rate names "23.976",
// "24", "25", "29.97nd", "30nd", "29.97d", "30d", "59.94nd", "60nd", "59.94d", "60d"
// (any case). Drop-frame rates skip frame labels and write ";" before the frames. A negative
// count is written as "-" and the timecode of its absolute value. Another rate name shows a
// message and gives zero fields with no separator before the frames.
std::string framesToTC(int32_t frames, std::string_view rateName);

}  // namespace app
