/*
 * Goes through a movie's tracks, asks the codec maps about the sample descriptions of the video
 * and sound ones, and turns each refusal into one sentence for the user.
 */
#include "platform/av/TrackDecoders.h"

#include "platform/av/SoundCodecMap.h"
#include "platform/av/VideoCodecMap.h"
#include "platform/mov/TrackTime.h"

namespace av {
namespace {

// Why no decoder reads the track's samples; empty when one does. A video track may change
// descriptions; a sound track plays with its first.
std::string missingDecoder(const mov::Track& track) {
    const auto& descriptions = track.media.samples.descriptions;
    std::string error;
    if (track.media.type() == mov::fourcc("vide")) {
        // The first description refused gives the reason; later ones are not looked at.
        for (const mov::SampleDescription& d : descriptions)
            if (!videoCodecFor(d, error))
                return error;
    } else if (!descriptions.empty() && !soundCodecFor(descriptions.front(), error)) {
        return error;
    }
    return {};
}

}  // namespace

std::vector<std::string> tracksWithoutDecoder(const mov::Movie& movie, mov::FourCC mediaType) {
    std::vector<std::string> lines;
    for (size_t i = 0; i < movie.tracks.size(); ++i) {
        const mov::Track& track = movie.tracks[i];
        const mov::FourCC type = track.media.type();
        const bool picture = type == mov::fourcc("vide");
        // A mediaType of 0 lets both video and sound through.
        if (!(picture || type == mov::fourcc("soun")) || (mediaType && type != mediaType) ||
            !mov::trackEnabled(track))
            continue;
        // The number is the track's place in the whole movie, skipped tracks included: a text
        // track followed by an unreadable sound track gives "track 2".
        if (std::string why = missingDecoder(track); !why.empty())
            lines.push_back(std::string("Korvel can't ") + (picture ? "show" : "play") + " track " +
                            std::to_string(i + 1) + ": " + why + ".");
    }
    return lines;
}

}  // namespace av
