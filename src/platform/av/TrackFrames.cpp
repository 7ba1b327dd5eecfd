#include "platform/av/TrackFrames.h"

#include <limits>

extern "C" {
#include <libavutil/frame.h>
}

#include "platform/av/VideoLog.h"

namespace av {

TrackFrames::TrackFrames(const mov::Track& track, int threads, size_t keptFrames)
    : TrackFrames(track, std::make_shared<const mov::PresentationIndex>(track.media.samples), threads,
                  keptFrames) {}

TrackFrames::TrackFrames(const mov::Track& track, std::shared_ptr<const mov::PresentationIndex> index,
                         int threads, size_t keptFrames)
    : index_(std::move(index)),
      trackId_(track.header.trackId),
      sampleCount_(track.media.samples.sampleCount),
      descriptionCount_(track.media.samples.descriptions.size()),
      threads_(threads),
      keptFrames_(keptFrames ? keptFrames : 1) {
    for (const mov::CompositionOffset& run : track.media.samples.compositionOffsets)
        if (run.count > 0 && run.offset != 0)
            storesOffsets_ = true;
}

TrackFrames::~TrackFrames() = default;

bool TrackFrames::matches(const mov::Track& track) const {
    return track.header.trackId == trackId_ && track.media.samples.sampleCount == sampleCount_ &&
           track.media.samples.descriptions.size() == descriptionCount_;
}

void TrackFrames::logOnce(const std::string& message) {
    if (message == lastLogged_)
        return;
    lastLogged_ = message;
    qCWarning(lcVideo).noquote() << "track" << trackId_ << ":" << QString::fromStdString(message);
}

bool TrackFrames::useDescription(const mov::Track& track, uint32_t descriptionIndex) {
    if (decoder_ && decoderDescription_ == descriptionIndex)
        return true;
    decoder_.reset();
    decoderDescription_ = 0;
    running_ = false;
    const auto& descriptions = track.media.samples.descriptions;
    if (descriptionIndex < 1 || descriptionIndex > descriptions.size()) {
        logOnce("sample description " + std::to_string(descriptionIndex) + " does not exist");
        return false;
    }
    std::string error;
    auto codec = videoCodecFor(descriptions[descriptionIndex - 1], error);
    if (codec)
        decoder_ = VideoDecoder::open(*codec, threads_, error);
    if (!decoder_) {
        logOnce(error);
        return false;
    }
    decoderDescription_ = descriptionIndex;
    orderFromDecoder_ = !storesOffsets_ && decoder_->mayReorder();
    reorders_.reset();
    return true;
}

namespace {

// How many sync samples further back a run of pictures placed in output order may start again.
constexpr int kEarlierStarts = 3;

// The decoded frames kept take at most this much memory: sixteen 1080p frames, five of 4K.
constexpr size_t kKeptBytes = size_t(64) << 20;

size_t bytesOf(const AVFrame& frame) {
    size_t bytes = 0;
    for (const AVBufferRef* buffer : frame.buf)
        if (buffer)
            bytes += buffer->size;
    return bytes;
}

}  // namespace

void TrackFrames::keep(uint32_t sample, FramePtr frame) {
    if (kept(sample))
        return;
    keptBytes_ += bytesOf(*frame);
    kept_.emplace_back(sample, std::move(frame));
    trimKept();
}

void TrackFrames::trimKept() {
    while (kept_.size() > 1 && (kept_.size() > keptFrames_ || keptBytes_ > kKeptBytes)) {
        keptBytes_ -= bytesOf(*kept_.front().second);
        kept_.pop_front();
    }
}

void TrackFrames::setKeptFrames(size_t count) {
    keptFrames_ = count ? count : 1;
    trimKept();
}

FramePtr TrackFrames::kept(uint32_t sample) const {
    for (auto it = kept_.rbegin(); it != kept_.rend(); ++it)
        if (it->first == sample)
            return it->second;
    return nullptr;
}

uint32_t TrackFrames::runStartFor(uint32_t sample) const {
    const uint32_t sync = index().syncAtOrBefore(sample);
    // Pictures placed in output order have their places from a run's second sync picture on.
    return placesInOutputOrder() && sync > 0 ? index().syncAtOrBefore(sync - 1) : sync;
}

bool TrackFrames::placeInOutputOrder(AVFrame& frame) {
    // The picture still carries the time of the sample it was decoded from.
    std::optional<uint32_t> sample;
    if (auto at = index().shownAt(frame.pts); at && index()[*at].time == frame.pts)
        sample = index()[*at].sample;
    const bool sync = sample && frame.key_frame && index().syncAtOrBefore(*sample) == *sample;
    const std::optional<uint32_t> position = outputPositions_.place(sample, sync);
    if (!position || *position >= index().size())
        return false;
    frame.pts = index()[*position].time;
    return true;
}

FramePtr TrackFrames::frameAt(const mov::Track& track, size_t position) {
    if (position >= index().size() || !matches(track))
        return nullptr;
    const uint32_t target = index()[position].sample;
    const int64_t targetTime = index()[position].time;
    if (FramePtr f = kept(target))
        return f;

    mov::Status valid;
    const mov::SampleLocator* locator = reader_.locator(track, valid);
    if (!locator) {
        logOnce(valid.message);
        return nullptr;
    }
    const uint32_t description = locator->locate(target).descriptionIndex;
    if (!useDescription(track, description))
        return nullptr;

    // Go on with the running decoder when the target lies ahead of it in the same run, even
    // when the run was drained (the last frames are still to be taken out); otherwise start
    // again from the sync sample before the target.
    const uint32_t sync = runStartFor(target);
    if (!(running_ && nextToSend_ >= sync && lastShownTime_ < targetTime))
        startRun(sync);
    for (int earlier = 0;; ++earlier) {
        if (FramePtr frame = decodeUntil(track, *locator, description, targetTime))
            return frame;
        // Pictures placed in output order may need a start further back: the picture asked for
        // may be one that shows before its sync sample's, and a sync sample need not hold a
        // picture that starts a run (packed B-frames flag their placeholders so).
        if (!timesInOutputOrder_ || runStart_ == 0 || earlier == kEarlierStarts) {
            logOnce("the frame of sample " + std::to_string(target + 1) + " could not be decoded");
            return nullptr;
        }
        startRun(index().syncAtOrBefore(runStart_ - 1));
    }
}

void TrackFrames::startRun(uint32_t sync) {
    decoder_->reset();
    running_ = true;
    drained_ = false;
    runStart_ = sync;
    timesInOutputOrder_ = placesInOutputOrder();
    nextToSend_ = sync;
    lastShownTime_ = std::numeric_limits<int64_t>::min();
    outputPositions_.restart();
}

FramePtr TrackFrames::decodeUntil(const mov::Track& track, const mov::SampleLocator& locator,
                                  uint32_t description, int64_t targetTime) {
    std::string error;
    for (;;) {
        while (FramePtr frame = decoder_->receive(error)) {
            // A stream of a codec that can reorder may not: the next runs take the plain way.
            reorders_ = reorders_.value_or(false) || decoder_->reorders();
            if (timesInOutputOrder_ && !placeInOutputOrder(*frame))
                continue;
            lastShownTime_ = frame->pts;
            auto shown = index().shownAt(frame->pts);
            if (shown && index()[*shown].time == frame->pts)
                keep(index()[*shown].sample, frame);
            if (frame->pts == targetTime)
                return frame;
            if (frame->pts > targetTime)
                return nullptr;
        }
        if (!error.empty()) {
            logOnce("sample decoding failed: " + error);
            error.clear();
        }
        if (nextToSend_ < sampleCount_) {
            const uint32_t sample = nextToSend_++;
            if (locator.locate(sample).descriptionIndex != description)
                continue;
            if (mov::Status s = reader_.read(track, sample, buffer_); !s) {
                logOnce("sample " + std::to_string(sample + 1) + " cannot be read: " + s.message);
                continue;
            }
            if (!decoder_->send(buffer_.data(), buffer_.size(), index().compositionTime(sample),
                                sample == index().syncAtOrBefore(sample), error)) {
                logOnce("sample " + std::to_string(sample + 1) + " is damaged: " + error);
                error.clear();
            }
        } else if (!drained_) {
            decoder_->sendEnd();
            drained_ = true;
        } else {
            return nullptr;
        }
    }
}

}  // namespace av
