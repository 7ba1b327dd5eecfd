/*
 * Turns times in seconds or movie units into calls on one MoviePicture, which draws the pictures
 * and also supplies the sample orders used for stepping. Times outside the movie are turned away
 * here, before the renderer is asked.
 */
#include "platform/av/FrameServices.h"

#include <cmath>

#include "platform/mov/MovieQueries.h"

namespace av {

namespace {

// The showing orders the picture keeps, so that stepping does not sort the samples again.
mov::ShowingOrderOf ordersKeptBy(MoviePicture& picture) {
    // Holds the picture by reference, so the function must not outlive it.
    return [&picture](const mov::Track& track) { return picture.indexOf(track); };
}

}  // namespace

// The movie is kept by reference and must outlive this object.
FrameServices::FrameServices(const mov::Movie& movie, MoviePicture::Settings settings)
    : movie_(movie), picture_(settings) {}

// At a time scale of 100, 0.29 seconds multiplies to just under 29; the tolerance makes the result
// 29 instead of 28.
int64_t FrameServices::secondsToMovieTime(double seconds) const {
    // A hair of tolerance so that a time given as frames / rate lands on its frame.
    return int64_t(std::floor(seconds * movie_.header.timeScale + 1e-6));
}

std::optional<double> FrameServices::movieTimeOf(double seconds) const {
    const double movieTime = seconds * movie_.header.timeScale;
    // Written as a negation so that NaN is refused as well. The end is exclusive: a time equal to
    // the duration gives none.
    if (!(movieTime >= 0) || movieTime >= double(movie_.header.duration))
        return std::nullopt;
    return movieTime;
}

std::optional<QImage> FrameServices::pictureAt(double seconds, QSize size, bool highQuality) {
    const auto movieTime = movieTimeOf(seconds);
    if (!movieTime)
        return std::nullopt;
    return picture_.render(movie_, *movieTime, size, highQuality);
}

FramePtr FrameServices::videoFrameAt(const mov::Track& track, double seconds) {
    const auto movieTime = movieTimeOf(seconds);
    return movieTime ? picture_.videoFrameAt(movie_, track, *movieTime) : nullptr;
}

std::optional<QImage> FrameServices::pictureAtTime(int64_t movieTime, QSize size, bool highQuality) {
    if (movieTime < 0 || uint64_t(movieTime) >= movie_.header.duration)
        return std::nullopt;
    return picture_.render(movie_, movieTime, size, highQuality);
}

std::optional<int64_t> FrameServices::nextInterestingTime(int64_t movieTime) {
    return mov::nextInterestingTime(movie_, movieTime, ordersKeptBy(picture_));
}

std::optional<int64_t> FrameServices::previousInterestingTime(int64_t movieTime) {
    return mov::previousInterestingTime(movie_, movieTime, ordersKeptBy(picture_));
}

}  // namespace av
