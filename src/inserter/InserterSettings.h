#pragma once
// What the inserter builds a text track from: the chosen mode with its start values, rates and
// start choices, the text style and the box position. The window keeps one of these and the
// track builder reads nothing else.

#include <QString>
#include <array>
#include <cstdint>

#include "platform/fw/Color.h"

namespace inserter {

enum class Mode { TC, FF354, FF16, ST, FN };

// "TC", "FF354", "FF16", "ST", "FN"; any other name (any case) is the timecode mode.
Mode ModeFromName(const QString& name);
QString ModeName(Mode mode);
// The mode of the mode pop-up's entry, and back (0 TC, 1 FF354, 2 FF16, 3 ST, 4 FN).
Mode ModeOfIndex(int index);
int IndexOfMode(Mode mode);

// Whether the build is the one inserted into the movie or the window's one-frame preview.
enum class Purpose { Create, Preview };

struct Settings {
    Mode ModeNr = Mode::TC;
    std::array<int32_t, 4> TC{};     // hours, minutes, seconds, frames
    std::array<int32_t, 2> FF354{};  // feet, frames
    std::array<int32_t, 2> FF16{};
    int32_t FN = 0;
    QString ST;
    QString FrameRateTC, FramerateFF354, FrameRateFF16, FrameRateFN;
    // "Start" or "Current".
    QString StartTC, StartFF354, StartFF16, StartFN;
    QString Font;
    int32_t FontSize = 0;
    bool FontBold = false, FontItalic = false;
    std::array<fw::Color, 2> FontColor{};  // text, background
    int32_t TransparencyMode = 0;          // 0 opaque box, 1 blend, 2 transparent box
    int32_t TransparencyBlend = 0;         // 0 to 8
    int32_t hpos = 0, vpos = 0;            // the box's corner in the visible picture
};

// The rate name of the mode (empty for static text).
QString RateNameOf(const Settings& settings);
// Whether the mode's counter starts at the movie's current frame.
bool StartsAtCurrentFrame(const Settings& settings);

}  // namespace inserter
