#include "combine/Segments.h"

#include <cmath>

#include "platform/mov/MovieTracks.h"

namespace combine {

double DurationSeconds(const mov::Movie& movie) {
    return movie.header.timeScale ? double(movie.header.duration) / movie.header.timeScale : 0;
}

SegmentUnits UnitsOf(const mov::Movie& movie, const InOut& points) {
    const InOut held = ClampToMovie(points, DurationSeconds(movie));
    const double scale = movie.header.timeScale;
    const int64_t end = int64_t(movie.header.duration);
    const int64_t start = std::min<int64_t>(std::llround(held.in * scale), end);
    const int64_t stop = std::min<int64_t>(std::llround(held.out * scale), end);
    return {start, std::max<int64_t>(stop - start, 0)};
}

mov::Status JoinSegments(const std::vector<Segment>& segments, mov::Movie& joined, size_t& failed) {
    mov::Movie result;
    if (!segments.empty() && segments.front().movie)
        result.header.timeScale = segments.front().movie->header.timeScale;
    for (size_t i = 0; i < segments.size(); ++i) {
        failed = i;
        if (!segments[i].movie)
            return mov::Status::error(mov::invalidMovie, "There is no movie for this segment.");
        const mov::Movie& source = *segments[i].movie;
        const SegmentUnits units = UnitsOf(source, segments[i].points);
        if (units.length == 0)
            continue;
        const double scale = source.header.timeScale;
        const double start = double(units.start) / scale;
        const double length = double(units.start + units.length) / scale - start;
        if (mov::Status status = mov::insertMovie(result, source, start, length); !status)
            return status;
    }
    joined = std::move(result);
    return mov::Status::success();
}

}  // namespace combine
