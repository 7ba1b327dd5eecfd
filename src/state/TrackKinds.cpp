/*
 * Sorts tracks into kinds by the text of their media type and derives counts and display names
 * from that. The counts go through KindOfMediaType, while the names test the type text directly,
 * so a further video code there would change the counts but not which tracks are called Video.
 * Nothing is stored: each result is worked out anew from the list passed in.
 */
#include "state/TrackKinds.h"

#include <algorithm>
#include <stdexcept>

#include "state/TextCase.h"

namespace app {
namespace {

// Trailing blanks are cut from mediaType only, so code must be given without them: "m2s " becomes
// "m2s" and matches. An empty or all-blank type matches none of the codes used here.
bool isType(std::string_view mediaType, std::string_view code) {
    const size_t end = mediaType.find_last_not_of(' ');
    return EqualIgnoringCase(mediaType.substr(0, end == std::string_view::npos ? 0 : end + 1), code);
}

int32_t countOf(const std::vector<std::string>& mediaTypes, TrackKind kind) {
    return int32_t(std::ranges::count_if(
        mediaTypes, [kind](const std::string& t) { return KindOfMediaType(t) == kind; }));
}

}  // namespace

TrackKind KindOfMediaType(std::string_view mediaType) {
    if (isType(mediaType, "vide") || isType(mediaType, "MPEG") || isType(mediaType, "m2s"))
        return TrackKind::Video;
    if (isType(mediaType, "soun"))
        return TrackKind::Sound;
    if (isType(mediaType, "text"))
        return TrackKind::Text;
    if (isType(mediaType, "tmcd"))
        return TrackKind::Timecode;
    return TrackKind::Other;
}

int32_t VideoTrackCount(const std::vector<std::string>& mediaTypes) {
    return countOf(mediaTypes, TrackKind::Video);
}

int32_t AudioTrackCount(const std::vector<std::string>& mediaTypes) {
    return countOf(mediaTypes, TrackKind::Sound);
}

std::vector<std::string> TrackNames(const std::vector<std::string>& mediaTypes) {
    // Only "vide" tracks are called Video, though MPEG tracks count as video: one "vide"
    // and one "MPEG" track are Video1 and MPEG.
    const bool oneVideo = VideoTrackCount(mediaTypes) == 1;
    const bool oneAudio = AudioTrackCount(mediaTypes) == 1;
    // The numbers count "vide" tracks only: "vide", "MPEG", "vide" gives Video1, MPEG, Video2.
    int videoNumber = 0, audioNumber = 0;
    std::vector<std::string> names;
    for (const std::string& type : mediaTypes) {
        if (isType(type, "vide"))
            names.push_back(oneVideo ? "Video" : "Video" + std::to_string(++videoNumber));
        else if (isType(type, "soun"))
            names.push_back(oneAudio ? "Audio" : "Audio" + std::to_string(++audioNumber));
        else
            names.push_back(type);
    }
    return names;
}

// Builds the names of all tracks to return one; at() throws for a number past the last track.
std::string GetTrackName(const std::vector<std::string>& mediaTypes, int32_t track) {
    if (track < 1)
        throw std::out_of_range("track number below 1");
    return TrackNames(mediaTypes).at(size_t(track) - 1);
}

}  // namespace app
