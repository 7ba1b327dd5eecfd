#pragma once
// Frame services of a movie: its picture at a time in seconds, and the times at which its
// picture changes, for stepping one frame forward or back.

#include <QImage>
#include <cstdint>
#include <optional>

#include "platform/av/MoviePicture.h"
#include "platform/mov/Model.h"

namespace av {

class FrameServices {
  public:
    explicit FrameServices(const mov::Movie& movie, MoviePicture::Settings settings = {});

    // The picture at `seconds`; none when the time lies outside the movie or nothing shows.
    std::optional<QImage> pictureAt(double seconds, QSize size = {}, bool highQuality = false);
    // The same at a time in movie units.
    std::optional<QImage> pictureAtTime(int64_t movieTime, QSize size = {}, bool highQuality = false);
    // The decoded frame that a video track shows at `seconds`; null outside the movie or when
    // the track shows nothing there.
    FramePtr videoFrameAt(const mov::Track& track, double seconds);

    // The first movie time after `movieTime` at which a visual track starts showing another
    // sample (or starts or stops showing through its edits); none after the last.
    std::optional<int64_t> nextInterestingTime(int64_t movieTime);
    // The last such time before `movieTime`; none before the first.
    std::optional<int64_t> previousInterestingTime(int64_t movieTime);

    int64_t secondsToMovieTime(double seconds) const;

    // The renderer behind these services, for callers that draw at times of their own.
    MoviePicture& picture() { return picture_; }

  private:
    std::optional<double> movieTimeOf(double seconds) const;

    const mov::Movie& movie_;
    MoviePicture picture_;
};

}  // namespace av
