#include "platform/av/UnplayableTracks.h"

#include <optional>

#include "platform/av/SoundCodecMap.h"
#include "platform/av/VideoCodecMap.h"
#include "platform/mov/TrackTime.h"

namespace av {
namespace {

// The first file holding samples of the track that cannot be found; none when all are there.
std::optional<std::string> missingFile(const mov::Track& track) {
    if (track.media.samples.sampleCount == 0)
        return std::nullopt;
    const auto& references = track.media.dataReferences;
    for (const mov::SampleDescription& d : track.media.samples.descriptions) {
        const uint16_t index = d.dataReferenceIndex();
        if (index >= 1 && index <= references.size() && references[index - 1].resolvedPath.empty())
            return references[index - 1].namedPath;
    }
    return std::nullopt;
}

// Why the track's samples cannot be shown or played; empty when they can. A video track may
// change descriptions; a sound track plays with its first.
std::string unplayable(const mov::Track& track) {
    if (auto file = missingFile(track))
        return "its media file cannot be found" + (file->empty() ? std::string() : ": " + *file);
    const auto& descriptions = track.media.samples.descriptions;
    std::string error;
    if (track.media.type() == mov::fourcc("vide")) {
        for (const mov::SampleDescription& d : descriptions)
            if (!videoCodecFor(d, error))
                return error;
    } else if (!descriptions.empty() && !soundCodecFor(descriptions.front(), error)) {
        return error;
    }
    return {};
}

}  // namespace

std::vector<std::string> unplayableTracks(const mov::Movie& movie, mov::FourCC mediaType) {
    std::vector<std::string> lines;
    for (size_t i = 0; i < movie.tracks.size(); ++i) {
        const mov::Track& track = movie.tracks[i];
        const mov::FourCC type = track.media.type();
        const bool picture = type == mov::fourcc("vide");
        if (!(picture || type == mov::fourcc("soun")) || (mediaType && type != mediaType) ||
            !mov::trackEnabled(track))
            continue;
        if (std::string why = unplayable(track); !why.empty())
            lines.push_back(std::string("Korvel can't ") + (picture ? "show" : "play") + " track " +
                            std::to_string(i + 1) + ": " + why + ".");
    }
    return lines;
}

}  // namespace av
