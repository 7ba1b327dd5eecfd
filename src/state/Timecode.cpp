#include "state/Timecode.h"

#include <array>
#include <cstdlib>

#include "state/NumberText.h"
#include "state/TextCase.h"
#include "platform/fw/Message.h"

namespace app {
namespace {

struct TimecodeRate {
    std::string_view name;
    int64_t framesPerSecond;
    bool dropFrame;
    bool hoursWrapAt24;
};

constexpr std::array<TimecodeRate, 11> rates{{
    {"23.976", 24, false, true},
    {"24", 24, false, false},
    {"25", 25, false, false},
    {"29.97nd", 30, false, true},
    {"30nd", 30, false, false},
    {"29.97d", 30, true, true},
    {"30d", 30, true, true},
    {"59.94nd", 60, false, true},
    {"60nd", 60, false, false},
    {"59.94d", 60, true, true},
    {"60d", 60, true, true},
}};

const TimecodeRate* findRate(std::string_view name) {
    for (const TimecodeRate& rate : rates)
        if (EqualIgnoringCase(rate.name, name))
            return &rate;
    return nullptr;
}

// Drop frame skips the first labels of every minute but every tenth: 2 at 30 frames a second,
// 4 at 60. Turns a frame count into the count of labels it runs through.
int64_t dropFrameLabels(int64_t n, int64_t framesPerSecond) {
    const int64_t skippedPerMinute = framesPerSecond / 15;
    const int64_t framesPerMinute = framesPerSecond * 60 - skippedPerMinute;
    const int64_t framesPerTenMinutes = framesPerSecond * 600 - 9 * skippedPerMinute;
    const int64_t tens = n / framesPerTenMinutes;
    const int64_t rest = n % framesPerTenMinutes;
    int64_t labels = n + 9 * skippedPerMinute * tens;
    if (rest >= skippedPerMinute)
        labels += skippedPerMinute * ((rest - skippedPerMinute) / framesPerMinute);
    return labels;
}

}  // namespace

std::string framesToTC(int32_t frames, std::string_view rateName) {
    const TimecodeRate* rate = findRate(rateName);
    if (!rate)
        fw::MsgBox(QStringLiteral("Error No.99: Change Programmer. - Globals, framesToTC"));

    // 64-bit, so that the absolute value of the lowest 32-bit count fits.
    int64_t n = std::llabs(int64_t(frames));
    int64_t frameField = 0, seconds = 0, minutes = 0, hours = 0;
    if (rate) {
        const int64_t r = rate->framesPerSecond;
        if (rate->dropFrame)
            n = dropFrameLabels(n, r);
        frameField = n % r;
        seconds = n / r % 60;
        minutes = n / (60 * r) % 60;
        hours = n / (3600 * r);
        if (rate->hoursWrapAt24)
            hours %= 24;
    }
    // Written in place: a track holds one of these per frame of the movie.
    std::string text;
    if (frames < 0)
        text += '-';
    AppendPaddedDecimal(text, hours, 2);
    text += ':';
    AppendPaddedDecimal(text, minutes, 2);
    text += ':';
    AppendPaddedDecimal(text, seconds, 2);
    if (rate)
        text += rate->dropFrame ? ';' : ':';
    AppendPaddedDecimal(text, frameField, 2);
    return text;
}

}  // namespace app
