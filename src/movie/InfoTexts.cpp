/*
 * Turns movie values into the strings that the information window displays. InfoTrackRows builds
 * the list cells and uses InfoKindText for the kind, while the size and rate functions each fill a
 * single field.
 */
#include "movie/InfoTexts.h"

#include "state/ClockText.h"
#include "state/CodecString.h"
#include "platform/mov/FourCC.h"
#include "platform/mov/TrackGeometry.h"
#include "platform/mov/TrackTime.h"

namespace movie {

QString InfoSizeText(const mov::Movie& movie) {
    const mov::PixelSize size = mov::shownMovieSize(movie);
    // Only the height decides: a width with zero height still reads "no video".
    if (size.height == 0)
        return QStringLiteral("no video");
    return QStringLiteral("%1 x %2").arg(size.width).arg(size.height);
}

QString InfoFrameRateText(float fps) {
    // Rates are snapped or rounded to hundredths, so three places hold every one.
    QString text = QString::number(double(fps), 'f', 3);
    // "25.000" shrinks to "25." here and the point goes next. The point also ends the loop, so
    // "30.000" gives "30" and not "3".
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

QString InfoKindText(const std::string& mediaType) {
    if (mediaType == "vide")
        return QStringLiteral("Video");
    if (mediaType == "soun")
        return QStringLiteral("Audio");
    return QString::fromStdString(mediaType);
}

std::vector<QStringList> InfoTrackRows(mov::Movie& movie) {
    std::vector<QStringList> rows;
    // Track numbers start at 1, and the same number goes to GetCodecString below.
    for (size_t i = 1; i <= mov::trackCount(movie); ++i) {
        const mov::Track& track = *mov::trackAt(movie, i);
        rows.push_back(
            {QString::number(mov::trackId(track)), InfoKindText(mov::fourccText(mov::mediaType(track))),
             QString::number(mov::trackTimeScale(movie)), QString::number(mov::trackTimeDuration(track)),
             QString::number(mov::trackOffset(movie, track)),
             QString::fromStdString(app::secTOhmmss(mov::trackDurationSeconds(movie, track))),
             Globals::GetCodecString(movie, int32_t(i))});
    }
    return rows;
}

}  // namespace movie
