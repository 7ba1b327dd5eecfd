#pragma once
// The texts of the information window, from the movie under edit.

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/mov/Model.h"

namespace movie {

// "640 x 480", or "no video" when the base height is 0.
QString InfoSizeText(const mov::Movie& movie);
// The frame rate as a plain number without trailing zeros: "25", "29.97", "23.976".
QString InfoFrameRateText(float fps);
// "Video" for "vide", "Audio" for "soun", the media type itself for any other kind.
QString InfoKindText(const std::string& mediaType);
// The seven cells of each track's row: ID, kind, time scale, duration in that scale, offset,
// duration as a clock text and format.
std::vector<QStringList> InfoTrackRows(mov::Movie& movie);

}  // namespace movie
