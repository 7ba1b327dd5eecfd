#pragma once
// Offset units, their step lists and the conversions between movie time-scale units and
// the unit the user edits in. The movie's time scale and frame rate are passed in, so the
// conversions need no open movie.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace app {

// The values of Globals.offsetunit and of the unit argument of the conversions.
namespace OffsetUnit {
constexpr int32_t Frames = 0;
constexpr int32_t Milliseconds = 1;
constexpr int32_t TimeScaleUnits = 2;
}  // namespace OffsetUnit

// Globals.steps and Globals.stepsdesc, indexed by unit: "*"-separated step widths and the
// words shown for them, field for field.
struct StepLists {
    std::array<std::string, 3> steps;
    std::array<std::string, 3> stepsdesc;
};

// The fixed step lists of all three units.
StepLists StepsDim();

// The step in field stepIndex + 1 (fields counted from 1) of the unit's step list, as
// Globals.SetOffsetStepAndOffsetUnit reads DefaultOffsetStep. Nothing for a unit outside
// 0 to 2, a field the list lacks or a field that is not a number.
std::optional<float> OffsetStepFromList(const StepLists& lists, int32_t unit, int32_t stepIndex);

// Movie time-scale units to the unit: frames to the nearest half frame, milliseconds and
// time-scale units to a whole number. Another unit shows a message and gives 0. Frames or
// milliseconds of a movie whose time scale or frame rate is not positive and finite give 0.
double timescaleTOunit(double value, int32_t unit, int32_t timeScale, float frameRate);

// Movie time-scale units to the unit as they are, not rounded to the unit's grid, so that
// unitTOtimescale gives the same units back. Nothing for another unit (no message) or for
// frames or milliseconds of a movie whose time scale or frame rate is not positive and finite.
std::optional<double> timescaleTOunitUnrounded(double value, int32_t unit, int32_t timeScale, float frameRate);

// A value in the unit to whole movie time-scale units, rounded. Another unit shows a message
// and gives 0. Nothing (a rejected edit) when the result does not fit a 32-bit integer, the
// value is not a number, or frames or milliseconds are asked of a movie whose time scale or
// frame rate is not positive and finite.
std::optional<int32_t> unitTOtimescale(double value, int32_t unit, int32_t timeScale, float frameRate);

}  // namespace app
