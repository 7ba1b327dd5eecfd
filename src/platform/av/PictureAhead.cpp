#include "platform/av/PictureAhead.h"

#include <algorithm>
#include <cmath>

#include "platform/mov/EditMap.h"
#include "platform/mov/MovieQueries.h"

namespace av {

namespace {

// Pictures made and not yet taken. With the one shown they fill two of the converter's buffers,
// as drawing on the spot does; at 4K each holds 33 MB. A second one waiting took that much more
// memory and let no fewer frames go by.
constexpr size_t mostReady = 1;

}  // namespace

PictureAhead::PictureAhead() = default;

PictureAhead::~PictureAhead() {
    end();
}

void PictureAhead::start(const mov::Movie& movie, const mov::Track& track, double movieTime, QSize size,
                         bool highQuality, MoviePicture::Decoding decoding) {
    end();
    movie_.header = movie.header;
    movie_.path = movie.path;
    movie_.tracks.assign(1, track);
    from_ = movieTime;
    size_ = size;
    highQuality_ = highQuality;
    decoding_ = std::move(decoding);
    // Each frame is shown once: none is kept for stepping back.
    decoding_.frames->setKeptFrames(1);
    wanted_ = movieTime;
    worker_ = std::thread([this] { run(); });
}

MoviePicture::Decoding PictureAhead::end() {
    if (!worker_.joinable())
        return {};
    {
        std::lock_guard lock(mutex_);
        ending_ = true;
    }
    room_.notify_all();
    worker_.join();
    ending_ = false;
    ready_.clear();
    making_.reset();
    wakeWanted_ = false;
    movie_.tracks.clear();
    return std::move(decoding_);
}

PictureAhead::Answer PictureAhead::take(const mov::Track& track, uint32_t sample, QSize size,
                                        bool highQuality, double movieTime, QImage& picture) {
    if (!running() || size != size_ || highQuality != highQuality_ || !decoding_.frames->matches(track))
        return Answer::Missing;
    std::lock_guard lock(mutex_);
    wanted_ = movieTime;
    const auto found =
        std::find_if(ready_.begin(), ready_.end(), [&](const Made& m) { return m.sample == sample; });
    Answer answer = Answer::Missing;
    if (found != ready_.end()) {
        picture = found->image;
        ready_.erase(ready_.begin(), found + 1);
        answer = Answer::Ready;
    } else {
        // Made in showing order: all before the one wanted are past.
        ready_.clear();
        if (making_ == sample) {
            wakeWanted_ = true;
            answer = Answer::Coming;
        }
    }
    room_.notify_all();
    return answer;
}

bool PictureAhead::waitForRoom(std::optional<int64_t> end, bool& late) {
    std::unique_lock lock(mutex_);
    room_.wait(lock, [this] { return ending_ || ready_.size() < mostReady; });
    late = end && double(*end) <= wanted_;
    return !ending_;
}

void PictureAhead::run() {
    const mov::Track& track = movie_.tracks.front();
    TrackFrames& frames = *decoding_.frames;
    const mov::PresentationIndex& index = frames.index();
    const mov::ShowingOrderOf orderOf = [&index](const mov::Track&) { return &index; };
    const mov::EditMap edits(track, movie_.header.timeScale);
    auto sampleAt = [&](double t) -> std::optional<size_t> {
        const auto mediaTime = edits.mediaTimeAt(t);
        return mediaTime ? index.shownAt(*mediaTime) : std::nullopt;
    };
    auto nextTime = [&](int64_t t) {
        const auto next = mov::nextInterestingTime(movie_, t, orderOf);
        return next && uint64_t(*next) < movie_.header.duration ? next : std::nullopt;
    };

    const auto first = sampleAt(from_);
    std::optional<uint32_t> last = first ? std::optional(index[*first].sample) : std::nullopt;
    auto next = nextTime(int64_t(std::floor(from_)));
    while (const auto at = next) {
        next = nextTime(*at);
        const auto position = sampleAt(double(*at));
        if (!position || index[*position].sample == last)
            continue;
        const uint32_t sample = index[*position].sample;
        last = sample;
        bool late = false;
        if (!waitForRoom(next, late))
            return;
        if (!late) {
            std::lock_guard lock(mutex_);
            making_ = sample;
        }
        // A picture whose time went by is decoded all the same, for the ones after it, but not
        // converted; one frame at a time, so that the thread ends soon when asked.
        FramePtr frame = frames.frameAt(track, *position);
        if (late)
            continue;
        QImage image = frame ? opaque(decoding_.converter->convert(*frame, highQuality_, size_)) : QImage();
        bool wake = false;
        {
            std::lock_guard lock(mutex_);
            making_.reset();
            ready_.push_back({sample, std::move(image)});
            wake = std::exchange(wakeWanted_, false);
        }
        if (wake)
            emit pictureReady();
    }
    // The last picture is made: the thread waits to be ended.
    std::unique_lock lock(mutex_);
    room_.wait(lock, [this] { return ending_; });
}

}  // namespace av
