/*
 * Writes a frame count as film feet plus leftover frames, or as a plain padded number, keeping the
 * sign apart from the digits.
 */
#include "state/FrameTexts.h"

#include <cstdlib>

#include "state/NumberText.h"

namespace app {

std::string framesToFF(int32_t frames, int32_t format) {
    // Widening to 64 bits first keeps the absolute value of the lowest int32_t representable.
    const int64_t n = std::llabs(int64_t(frames));
    const int64_t perFoot = format == FilmFormat::Film35mm4Perf ? 16
                            : format == FilmFormat::Film16mm    ? 40
                                                                : 0;
    // In the 16-frame format, -20 gives 1 foot and 4 frames, written "-001+04"; the minus sign
    // takes the place of one padding digit.
    const int64_t feet = perFoot ? n / perFoot : 0;
    const int64_t rest = perFoot ? n % perFoot : n;
    const std::string feetPart = frames < 0 ? "-" + PaddedDecimal(feet, 3) : PaddedDecimal(feet, 4);
    return feetPart + "+" + PaddedDecimal(rest, 2);
}

std::string framesToFN(int32_t frames) {
    const int64_t n = std::llabs(int64_t(frames));
    return frames < 0 ? "-" + PaddedDecimal(n, 5) : PaddedDecimal(n, 6);
}

}  // namespace app
