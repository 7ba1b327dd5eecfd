/*
 * Answers questions about a movie already read, without changing it. For frame stepping, the two
 * public functions pass nextIn or previousIn to searchVisualTracks, which runs it on each enabled
 * visual track and keeps the nearest time found. Those searches walk the track's edit segments
 * through an EditMap, while a PresentationIndex gives the samples by showing time. The other
 * functions read chapter references, the first sample description and the traces a damaged sample
 * table left.
 */
#include "platform/mov/MovieQueries.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/mov/AacConfig.h"
#include "platform/mov/ByteIO.h"
#include "platform/mov/EditMap.h"

namespace mov {

namespace {

// Wider than isVisual: this picks the layout of a sample description, so an 'MPEG' track reports a
// size and depth although frame stepping passes over it.
bool isVideo(FourCC type) {
    return type == fourcc("vide") || type == fourcc("MPEG") || type == fourcc("m2s ");
}

bool showsPicture(const Track& track) {
    return (track.header.flags & TrackHeader::Enabled) && isVisual(track);
}

// The position of the last sample that started showing at or before the media time.
std::optional<size_t> lastAtOrBefore(const PresentationIndex& index, int64_t mediaTime) {
    // With samples starting at 0, 10 and 20 and a time of 15, firstAfter gives position 2 and the
    // result is 1. When nothing starts later, the last sample is the answer.
    auto after = index.firstAfter(mediaTime);
    size_t end = after ? *after : index.size();
    if (end == 0)
        return std::nullopt;
    return end - 1;
}

std::optional<int64_t> nextIn(const Movie& movie, const Track& track, const PresentationIndex& index,
                              int64_t movieTime) {
    const EditMap map(track, movie.header.timeScale);
    const auto& segments = map.segments();
    for (size_t i = 0; i < segments.size(); ++i) {
        const EditSegment& s = segments[i];
        // Past this test a segment either contains movieTime or lies wholly after it; its end is
        // exclusive.
        if (s.movieDuration <= 0 || s.movieEnd() <= movieTime)
            continue;
        // A later segment's start counts even when the segment is empty, because the picture
        // changes or vanishes there.
        if (s.movieStart > movieTime)
            return s.movieStart;
        if (s.empty())
            continue;
        if (auto next = index.firstAfter(map.mediaTimeIn(i, movieTime))) {
            const int64_t at = map.movieTimeIn(i, index[*next].time);
            // A sample starting at or past the segment's end is cut off by the edit and never
            // shows. The loop then goes on to the next segment, whose start becomes the answer.
            if (at < s.movieEnd())
                return at;
        }
    }
    return std::nullopt;
}

std::optional<int64_t> previousIn(const Movie& movie, const Track& track, const PresentationIndex& index,
                                  int64_t movieTime) {
    const EditMap map(track, movie.header.timeScale);
    const auto& segments = map.segments();
    for (size_t i = segments.size(); i-- > 0;) {
        const EditSegment& s = segments[i];
        if (s.movieDuration <= 0 || s.movieStart >= movieTime)
            continue;
        if (!s.empty()) {
            // The latest unit that is both inside the segment and before movieTime. Taking 1 off
            // makes the step strict: with samples at 0, 10 and 20, stepping back from 20 looks at
            // 19 and finds 10, while from 25 it looks at 24 and finds 20.
            const int64_t last = std::min(movieTime, s.movieEnd()) - 1;
            // The sample may have begun before the part of the media this edit plays, so the
            // result is held at the segment's start.
            if (auto shown = lastAtOrBefore(index, map.mediaTimeIn(i, last)))
                return std::max(s.movieStart, map.movieTimeIn(i, index[*shown].time));
        }
        return s.movieStart;
    }
    return std::nullopt;
}

using TrackSearch = std::optional<int64_t> (*)(const Movie&, const Track&, const PresentationIndex&, int64_t);

// The time `search` finds in each track that shows a picture, the one `better` prefers.
template <typename Better>
std::optional<int64_t> searchVisualTracks(const Movie& movie, int64_t time, const ShowingOrderOf& orderOf,
                                          TrackSearch search, Better better) {
    std::optional<int64_t> best;
    for (const Track& track : movie.tracks) {
        if (!showsPicture(track))
            continue;
        // Declared outside the next expression so that an index built here outlives the search
        // that uses its pointer.
        std::optional<PresentationIndex> built;
        const PresentationIndex* index = orderOf ? orderOf(track) : &built.emplace(track.media.samples);
        if (!index)
            continue;
        auto t = search(movie, track, *index, time);
        if (t && (!best || better(*t, *best)))
            best = t;
    }
    return best;
}

}  // namespace

uint32_t mediaSampleCount(const Track& track) {
    return track.media.samples.sampleCount;
}

bool isVisual(const Track& track) {
    const FourCC type = track.media.type();
    return type == fourcc("vide") || type == fourcc("text");
}

std::optional<int64_t> nextInterestingTime(const Movie& movie, int64_t time, const ShowingOrderOf& orderOf) {
    auto next = searchVisualTracks(movie, time, orderOf, nextIn, std::less<int64_t>());
    // A track can yield a time at or past the movie's end, which is no place to step to.
    if (next && uint64_t(*next) >= movie.header.duration)
        return std::nullopt;
    return next;
}

std::optional<int64_t> previousInterestingTime(const Movie& movie, int64_t time,
                                               const ShowingOrderOf& orderOf) {
    return searchVisualTracks(movie, time, orderOf, previousIn, std::greater<int64_t>());
}

bool isChapterTrack(const Movie& movie, const Track& track) {
    for (const Track& other : movie.tracks) {
        // Compares addresses, so `track` must be an element of movie.tracks and not a copy for its
        // own references to be passed over.
        if (&other == &track)
            continue;
        for (const TrackReference& r : other.references)
            if (r.type == fourcc("chap") &&
                std::find(r.trackIds.begin(), r.trackIds.end(), track.header.trackId) != r.trackIds.end())
                return true;
    }
    return false;
}

SampleDescriptionInfo firstSampleDescriptionInfo(const Track& track) {
    SampleDescriptionInfo info;
    if (track.media.samples.descriptions.empty())
        return info;
    const SampleDescription& d = track.media.samples.descriptions.front();
    info.codecType = d.format ? fourccText(d.format) : "";
    ByteReader r(d.body);
    r.skip(8);  // reserved, data reference index
    if (isVideo(track.media.type())) {
        r.skip(16);  // version, revision, vendor, qualities
        info.width = r.u16();
        info.height = r.u16();
        // Two resolutions (4 + 4), data size (4), frames per sample (2) and compressor name (32)
        // make 46.
        r.skip(46);
        info.depth = r.u16();
    } else if (track.media.type() == fourcc("soun")) {
        const uint16_t version = r.u16();
        r.skip(6);  // revision, vendor
        info.channelCount = r.u16();
        info.sampleSize = r.u16();
        r.skip(4);  // compression ID, packet size
        // The rate is 16.16 fixed point: 0xAC440000 / 65536 is 44100.
        info.sampleRate = r.u32() / 65536.0;
        // Version 2 stores the real rate, channel count and sample size further on, so they
        // replace the values just read.
        if (version == 2) {
            r.skip(4);  // size of the structure
            info.sampleRate = std::bit_cast<double>(r.u64());
            info.channelCount = int32_t(r.u32());
            r.skip(4);
            info.sampleSize = int32_t(r.u32());
        }
    }
    // A body too short for its layout yields no partial numbers; only the codec survives.
    if (r.failed()) {
        const std::string codec = info.codecType;
        info = {};
        info.codecType = codec;
    }
    // The decoder follows the stream's own configuration where the description has one.
    if (const int32_t configured = aacConfigChannels(d); configured > 0 && !r.failed())
        info.channelCount = configured;
    return info;
}

std::vector<std::string> damageFound(const Movie& movie) {
    std::vector<std::string> lines;
    for (size_t i = 0; i < movie.tracks.size(); ++i) {
        const Media& media = movie.tracks[i].media;
        if (!media.sampleTableMissing)
            continue;
        const auto& mdia = media.keptMdia.order;
        // Decides the level of the damage: without a 'minf' the stray atoms sit in the media atom,
        // otherwise they sit in 'minf' where 'stbl' should be.
        const bool noInfo = std::find(mdia.begin(), mdia.end(), fourcc("minf")) == mdia.end();
        const KeptChildren& parent = noInfo ? media.keptMdia : media.keptMinf;
        std::string found;
        for (const RawAtom& atom : parent.unknown)
            found += (found.empty() ? "'" : ", '") + fourccText(atom.type) + "'";
        lines.push_back("Track " + std::to_string(i + 1) + ": its sample table cannot be read (" +
                        (found.empty() ? std::string("nothing") : "found " + found) + " where '" +
                        (noInfo ? "minf" : "stbl") + "' belongs); the track is kept as it was, without samples.");
    }
    return lines;
}

}  // namespace mov
