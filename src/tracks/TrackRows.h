#pragma once
// The rows under which the import and remove windows list a movie's tracks, one per track in
// track order, and the import's refusals of a chosen track.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tracks {

// "Video Track", "Audio Track" or "Text Track" for "vide", "soun" and "text"; any other media
// type as it stands, without trailing blanks ("tmcd", "MPEG", "m2s").
QString TrackRowText(const std::string& mediaType);
QStringList TrackRows(const std::vector<std::string>& mediaTypes);

// The message that refuses importing a track of `mediaType` into a movie of `trackCount`
// tracks when a movie may hold `maxTracks`, or nothing when the import may go on. The track
// limit is looked at first.
std::optional<QString> ImportRefusal(int32_t trackCount, int32_t maxTracks, const std::string& mediaType);

}  // namespace tracks
