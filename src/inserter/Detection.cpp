/*
 * Reads the timecode record at a moment of the movie and prepares it for the inserter, as a rate,
 * a pop-up entry and a text for the user. The moment is first held inside the movie, then the
 * record is checked, and only a record with a usable rate is returned.
 */
#include "inserter/Detection.h"

#include <algorithm>

#include "inserter/Rates.h"

namespace inserter {
namespace {

QString TwoDigits(int32_t v) {
    return QString::number(v).rightJustified(2, u'0');
}

// Up to three decimals, without trailing zeros: 29.97, 23.976, 25.
QString RateText(double rate) {
    QString text = QString::number(rate, 'f', 3);
    // The three fixed decimals keep the whole part out of reach: "30.000" is cut to "30.", where
    // the loop stops, and then to "30".
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

}  // namespace

QString Detection::Lines() const {
    const mov::TimecodeRecord& r = record;
    return QStringLiteral("TimeCode detected: ") + TwoDigits(r.hours) + u':' + TwoDigits(r.minutes) + u':' +
           TwoDigits(r.seconds) + u':' + TwoDigits(r.frames) +
           QStringLiteral("\nTimeCode Format detected: ") + RateText(rate) +
           (r.dropFrame ? QStringLiteral(" Drop") : QString());
}

std::optional<Detection> DetectTimecode(const mov::Movie& movie, double seconds) {
    // At the movie's end the player shows its last frame, and that frame's timecode is asked for.
    if (movie.header.timeScale > 0 && movie.header.duration > 0)
        seconds = std::min(seconds, double(movie.header.duration - 1) / movie.header.timeScale);
    Detection d;
    // Both numbers must be positive before the division below: 30000 / 1001 gives about 29.97, a
    // frame duration of 0 gives no rate.
    if (!mov::timecodeAt(movie, seconds, d.record) || d.record.frameDuration <= 0 || d.record.timeScale <= 0)
        return std::nullopt;
    d.rate = double(d.record.timeScale) / double(d.record.frameDuration);
    d.rateEntry = DetectedRateEntry(d.rate, d.record.dropFrame);
    return d;
}

}  // namespace inserter
