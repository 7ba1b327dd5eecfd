#pragma once
// The arithmetic of the playback-speed window: the measured speed, the three linked inputs
// (new speed, new length, new length as a percentage) and the checks of what the user types.
// A speed, length or percentage of 0 or less is refused: it would scale the movie to nothing
// or divide by zero.

#include <QString>
#include <cstdint>
#include <optional>

namespace tracks {

// Frames per second of `frames` over the first video track's span from its end and offset
// (movie units) at the movie's time scale, rounded to thousandths; nothing when there is no
// frame or no span.
std::optional<double> ActualFps(int64_t frames, int64_t trackEnd, int64_t trackOffset, int32_t timeScale);

// Which input the user changed last.
enum class Trigger { None, Speed, Length, Percent };

// What a recalculation gives: the new speed and the texts of the inputs it rewrites (the
// input the user typed into is not rewritten).
struct LinkedInputs {
    double newfps = 0;
    std::optional<QString> speedText;
    std::optional<QString> lengthText;
    std::optional<QString> percentText;
};

// From the measured speed and length (seconds) and the value just entered (a speed in frames
// per second, a length in seconds or a percentage of the current length). Nothing when the
// speed is not measured yet, for Trigger::None, and for a value that gives no positive,
// finite new speed.
std::optional<LinkedInputs> Recalculate(Trigger trigger, double actualfps, double actualLengthSeconds,
                                        double entered);

// The new length in seconds at the new speed, rounded to thousandths, as a clock text.
QString LengthText(double actualfps, double newfps, double actualLengthSeconds);
// A percentage with one to three decimals and no sign: 96 gives "96.0", 95.8333 "95.833".
QString PercentText(double percent);

// The checks of the speed and percentage fields (their class has already made the text
// numeric): true rejects a value of 0 or less.
bool RejectsSpeedOrPercent(const QString& text);
// The first check of the length field: true rejects a text that is not a number once its
// first two ":" are taken out.
bool RejectsLengthForm(const QString& text);
// The length that the text names: seconds, minutes:seconds or hours:minutes:seconds, empty
// parts read as 0; nothing for a part that is not a number, for more than three parts and for
// a length of 0 or less.
std::optional<double> LengthSeconds(const QString& text);

}  // namespace tracks
