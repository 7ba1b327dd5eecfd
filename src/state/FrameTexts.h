#pragma once
// The feet+frames and frame-number texts the inserter writes, one per frame.

#include <cstdint>
#include <string>

namespace app {

// Film format codes of framesToFF.
namespace FilmFormat {
constexpr int32_t Film35mm4Perf = 354;  // 16 frames a foot
constexpr int32_t Film16mm = 16;        // 40 frames a foot
}  // namespace FilmFormat

// Feet in at least four digits ("-" and at least three when negative), "+", and the frames
// of the last foot in at least two. Another format code has no feet: the whole count is
// written as frames.
std::string framesToFF(int32_t frames, int32_t format);

// The frame number in at least six digits, or "-" and at least five when negative.
std::string framesToFN(int32_t frames);

}  // namespace app
