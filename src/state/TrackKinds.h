#pragma once
// Track kinds by media type, and the short names under which the user sees the tracks.
// Media types are the four-character codes as text, compared ignoring case and trailing
// blanks (the engine writes the MPEG-2 system type as "m2s ").

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace app {

enum class TrackKind { Video, Sound, Text, Timecode, Other };

// "vide", "MPEG" and "m2s" are video, "soun" sound, "text" text, "tmcd" timecode.
TrackKind KindOfMediaType(std::string_view mediaType);

// Counts over the media types of a movie's tracks, in track order.
int32_t VideoTrackCount(const std::vector<std::string>& mediaTypes);
int32_t AudioTrackCount(const std::vector<std::string>& mediaTypes);

// The names of all tracks in track order: a "vide" track is "Video" when the movie has one
// video track, else "Video" and its number among the "vide" tracks; a sound track likewise
// "Audio" or "Audio" and its number; any other track its media type as given.
std::vector<std::string> TrackNames(const std::vector<std::string>& mediaTypes);

// The name of track `track`, counted from 1. A number outside the tracks throws
// std::out_of_range; every caller passes an existing track.
std::string GetTrackName(const std::vector<std::string>& mediaTypes, int32_t track);

}  // namespace app
