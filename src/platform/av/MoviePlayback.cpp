#include "platform/av/MoviePlayback.h"

#include <algorithm>
#include <cmath>

#include "platform/av/AudioMixer.h"
#include "platform/av/AudioOutput.h"
#include "platform/av/FrameServices.h"
#include "platform/av/PictureBudget.h"
#include "platform/av/PlaybackClock.h"
#include "platform/av/TrackPicture.h"
#include "platform/av/VideoLog.h"
#include "platform/mov/EditMap.h"
#include "platform/mov/MovieQueries.h"
#include "platform/mov/TrackTime.h"

namespace av {

namespace {

// Sound is mixed in pieces of at most this length, and not less than the least; the longest wait
// between two turns while playing.
constexpr double soundPieceSeconds = 0.05;
constexpr double soundLeastSeconds = 0.005;
constexpr int longestWaitMs = 40;
// The sound device keeps little queued; it is fed more often.
constexpr int longestWaitWithSoundMs = 10;
// A stopped player still looks at the model now and then, so that an edit shows.
constexpr int idleWaitMs = 100;
// A time given in seconds lands on its frame even when it is a hair short of it.
constexpr double unitTolerance = 1e-6;

bool playsSound(const mov::Track& track) {
    return track.media.type() == mov::fourcc("soun") && (track.header.flags & mov::TrackHeader::Enabled);
}

// The sample rate of the first sound track that plays; 0 without one.
int soundRate(const mov::Movie& movie) {
    for (const mov::Track& track : movie.tracks)
        if (playsSound(track))
            return int(mov::firstSampleDescriptionInfo(track).sampleRate);
    return 0;
}

}  // namespace

MoviePlayback::MoviePlayback(MoviePicture::Settings settings, QObject* parent)
    : QObject(parent), settings_(settings), clock_(std::make_unique<PlaybackClock>()) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &MoviePlayback::tick);
    // A word from an ended run finds nothing to take.
    connect(
        &ahead_, &PictureAhead::pictureReady, this,
        [this] {
            if (ahead_.running())
                tick();
        },
        Qt::QueuedConnection);
}

MoviePlayback::~MoviePlayback() {
    ahead_.end();
    // The mixer and the output refer to each other's work through this object only; the sound
    // stops before the decoders go.
    output_.reset();
    mixer_.reset();
}

void MoviePlayback::setMovie(const mov::Movie* movie) {
    if (playing())
        endRun(0);
    timer_.stop();
    ahead_.end();
    mixer_.reset();
    frames_.reset();
    // A player without a movie holds no sound device: a window that closes lets it go before
    // the window itself goes.
    if (!movie)
        output_.reset();
    trackSignature_.clear();
    pictureKey_.clear();
    picture_ = QImage();
    presented_ = 0;
    skipped_ = 0;
    madeAhead_ = 0;
    lastDirection_ = 1;
    movie_ = movie;
    clock_->hold(0);
    if (!movie_)
        return;
    frames_ = std::make_unique<FrameServices>(*movie_, settings_);
    followTracks();
    present(0, true);
    scheduleTick();
}

bool MoviePlayback::playing() const {
    return clock_->running();
}

double MoviePlayback::duration() const {
    return movie_ ? mov::movieDurationSeconds(*movie_) : 0.0;
}

double MoviePlayback::position() const {
    return std::clamp(clock_->position(), 0.0, duration());
}

double MoviePlayback::rate() const {
    return clock_->rate();
}

bool MoviePlayback::done() const {
    if (!movie_ || playing())
        return false;
    return lastDirection_ >= 0 ? position() >= duration() : position() <= 0;
}

bool MoviePlayback::clockedBySound() const {
    return output_ && output_->running();
}

void MoviePlayback::play() {
    setRate(1);
}

void MoviePlayback::stop() {
    if (!playing())
        return;
    const double at = position();
    endRun(at);
    present(at);
    scheduleTick();
    emit stopped();
}

void MoviePlayback::setRate(double rate) {
    if (!movie_ || !std::isfinite(rate))
        return;
    if (rate == 0) {
        stop();
        return;
    }
    const bool wasPlaying = playing();
    double from = position();
    if (!wasPlaying && rate > 0 && from >= duration())
        from = 0;
    if (!wasPlaying && rate < 0 && from <= 0)
        from = duration();
    startRun(from, rate);
    if (!wasPlaying)
        emit started();
    tick();
}

void MoviePlayback::setPosition(double seconds) {
    if (!movie_)
        return;
    const double at = std::isnan(seconds) ? 0.0 : std::clamp(seconds, 0.0, duration());
    if (playing()) {
        startRun(at, rate());
    } else {
        clock_->hold(at);
    }
    present(at);
    scheduleTick();
}

void MoviePlayback::setVolume(int volume) {
    volume_ = std::clamp(volume, 0, 256);
    if (output_)
        output_->setVolume(volume_ / 256.0);
}

void MoviePlayback::setHighQuality(bool on) {
    if (on == highQuality_)
        return;
    highQuality_ = on;
    if (movie_)
        present(position(), true);
}

void MoviePlayback::setShowing(bool on) {
    if (on == showing_)
        return;
    showing_ = on;
    if (!movie_)
        return;
    if (on) {
        // What went by unseen was not skipped.
        if (runFrame_)
            runFrame_ = frameStartShownAt(shownTime(position()));
        present(position(), true);
        return;
    }
    ahead_.end();
    frames_ = std::make_unique<FrameServices>(*movie_, settings_);
    keepFramesFor(rate());
    pictureKey_.clear();
    picture_ = QImage();
    emit pictureChanged();
}

void MoviePlayback::keepFramesFor(double rate) {
    // Playing forward shows each frame once: the frames kept for stepping back would only
    // take memory (at 4K, 64 MB). Backward play and stepping go on from them.
    frames_->picture().setKeptFrames(rate > 0 ? 1 : settings_.keptFrames);
}

void MoviePlayback::setPictureSize(QSize size) {
    if (size == pictureSize_)
        return;
    pictureSize_ = size;
    if (movie_)
        present(position(), true);
}

void MoviePlayback::step(int frames) {
    if (!movie_ || frames == 0)
        return;
    stop();
    int64_t t = int64_t(std::floor(position() * movie_->header.timeScale + unitTolerance));
    for (; frames > 0; --frames) {
        const auto next = frames_->nextInterestingTime(t);
        if (!next)
            break;
        t = *next;
    }
    for (; frames < 0; ++frames) {
        const auto start = frameStartAtOrBefore(t);
        const auto previous = start ? frames_->previousInterestingTime(*start) : std::nullopt;
        t = previous ? *previous : 0;
    }
    lastDirection_ = 1;
    setPosition(double(t) / movie_->header.timeScale);
}

void MoviePlayback::startRun(double position, double rate) {
    endAhead();
    if (playing())
        reportRun();
    runFrame_ = frameStartShownAt(shownTime(position));
    runShown_ = runSkipped_ = 0;
    lastDirection_ = rate;
    keepFramesFor(rate);
    if (output_)
        output_->stop();
    clock_->setSource({});
    const int soundAt = soundRate(*movie_);
    if (soundAt > 0 && !output_) {
        output_ = AudioOutput::open(soundAt);
        if (output_)
            output_->setVolume(volume_ / 256.0);
    }
    // Backward play has no sound: a picture played backward decodes from its sync sample, which
    // would starve the device, and the clock would stall with it.
    if (soundAt > 0 && output_ && rate > 0) {
        output_->start();
        if (!output_->failed()) {
            clock_->setSource([this] { return output_->playedSeconds(); });
            soundCursor_ = std::llround(position * movie_->header.timeScale);
        } else {
            output_->stop();
        }
    }
    clock_->start(position, rate);
    feedSound();
}

void MoviePlayback::endRun(double at) {
    endAhead();
    reportRun();
    runFrame_.reset();
    keepFramesFor(0);
    if (output_)
        output_->stop();
    clock_->setSource({});
    clock_->hold(at);
}

void MoviePlayback::reachEnd(double edge) {
    const double length = duration();
    if (looping_ && length > 0) {
        // The frames up to the edge that were never shown were skipped too.
        countSkipped(shownTime(edge), false);
        const double r = rate();
        if (palindrome_)
            startRun(edge, -r);
        else
            startRun(edge > 0 ? 0 : length, r);
        present(position());
        scheduleTick();
        return;
    }
    present(edge);  // the last picture, counted with the run
    endRun(edge);
    scheduleTick();
    emit stopped();
}

void MoviePlayback::tick() {
    if (!movie_)
        return;
    followTracks();
    if (playing()) {
        if (clockedBySound() && output_->failed()) {
            // The device went away: the picture goes on by the system clock.
            const double at = position();
            output_->stop();
            clock_->setSource({});
            clock_->start(at, rate());
        }
        const double t = clock_->position();
        if (rate() > 0 && t >= duration())
            return reachEnd(duration());
        if (rate() < 0 && t <= 0)
            return reachEnd(0);
        feedSound();
    }
    present(position());
    scheduleTick();
}

void MoviePlayback::scheduleTick() {
    if (!movie_)
        return;
    if (!playing()) {
        timer_.start(idleWaitMs);
        return;
    }
    const double scale = movie_->header.timeScale;
    const double r = rate();
    const double t = position();
    const int64_t now = int64_t(std::floor(t * scale + unitTolerance));
    double wait = r > 0 ? (duration() - t) / r : t / -r;
    if (r > 0) {
        if (auto next = frames_->nextInterestingTime(now))
            wait = std::min(wait, (*next / scale - t) / r);
    } else if (auto start = frameStartAtOrBefore(now)) {
        wait = std::min(wait, (t - *start / scale) / -r + 0.001);
    }
    const int ms =
        std::clamp(int(std::ceil(wait * 1000)), 1, clockedBySound() ? longestWaitWithSoundMs : longestWaitMs);
    timer_.start(ms);
}

std::optional<int64_t> MoviePlayback::frameStartAtOrBefore(int64_t movieTime) {
    return frames_->previousInterestingTime(movieTime + 1);
}

std::optional<int64_t> MoviePlayback::frameStartShownAt(double movieTime) {
    // Frame starts are kept as whole units rounded up: a frame that starts within the unit
    // before the time already shows at it.
    return frameStartAtOrBefore(int64_t(std::ceil(movieTime - unitTolerance)));
}

std::optional<uint32_t> MoviePlayback::shownSample(const mov::Track& track, double movieTime) {
    const auto mediaTime = mov::EditMap(track, movie_->header.timeScale).mediaTimeAt(movieTime);
    const mov::PresentationIndex* index = mediaTime ? frames_->picture().indexOf(track) : nullptr;
    const auto shown = index ? index->shownAt(*mediaTime) : std::nullopt;
    return shown ? std::optional((*index)[*shown].sample) : std::nullopt;
}

std::vector<int64_t> MoviePlayback::pictureKey(double movieTime) {
    const mov::Matrix& m = movie_->header.matrix;
    std::vector<int64_t> key{pictureSize_.width(),
                             pictureSize_.height(),
                             highQuality_,
                             movie_->clip.has_value(),
                             m.a,
                             m.b,
                             m.c,
                             m.d,
                             m.tx,
                             m.ty};
    for (const mov::Track& track : movie_->tracks) {
        if (!(track.header.flags & mov::TrackHeader::Enabled) || !mov::isVisual(track))
            continue;
        const auto sample = shownSample(track, movieTime);
        if (!sample)
            continue;
        const mov::TrackHeader& h = track.header;
        key.insert(key.end(), {h.trackId, int64_t(*sample), track.media.samples.sampleCount, h.layer, h.width,
                               h.height, h.matrix.a, h.matrix.b, h.matrix.c, h.matrix.d, h.matrix.tx,
                               h.matrix.ty, track.media.infoHeader.graphicsMode, track.clip.has_value()});
    }
    return key;
}

double MoviePlayback::shownTime(double seconds) const {
    // At the end the last picture stays.
    const double end = double(movie_->header.duration);
    return std::clamp(seconds * movie_->header.timeScale + unitTolerance, 0.0, std::max(0.0, end - 1));
}

void MoviePlayback::present(double seconds, bool force) {
    if (!showing_)
        return;
    const double movieTime = shownTime(seconds);
    std::vector<int64_t> key = pictureKey(movieTime);
    const mov::Track* ahead = trackPlayedAhead();
    if (!force && key == pictureKey_) {
        if (ahead && !ahead_.running())
            startAhead(*ahead, movieTime);
        return;
    }
    if (ahead && !force && ahead_.running()) {
        QImage image;
        const auto sample = shownSample(*ahead, movieTime);
        const auto answer = sample ? ahead_.take(*ahead, *sample, shownSize(), highQuality_, movieTime, image)
                                   : PictureAhead::Answer::Missing;
        // Drawing it here as well would only take longer: the picture shown stays until it comes.
        if (answer == PictureAhead::Answer::Coming)
            return;
        if (answer == PictureAhead::Answer::Ready) {
            ++madeAhead_;
            return show(std::move(key), movieTime, std::move(image));
        }
    }
    // What was made ahead is not what the movie shows now (an edit, a new size, a late turn):
    // the picture is drawn here, and the making starts again from the model as it is.
    endAhead();
    auto image = frames_->picture().render(*movie_, movieTime, pictureSize_, highQuality_);
    show(std::move(key), movieTime, image ? std::move(*image) : QImage());
    if (ahead)
        startAhead(*ahead, movieTime);
}

void MoviePlayback::show(std::vector<int64_t> key, double movieTime, QImage image) {
    pictureKey_ = std::move(key);
    pictureTime_ = int64_t(movieTime);
    if (playing())
        countSkipped(movieTime, true);
    picture_ = std::move(image);
    if (!picture_.isNull())
        ++presented_;
    emit pictureChanged();
}

const mov::Track* MoviePlayback::trackPlayedAhead() const {
    // At the end the last picture is drawn here, so that it is shown with the run.
    if (!showing_ || !playing() || rate() <= 0 || clock_->position() >= duration())
        return nullptr;
    const mov::Track* track = MoviePicture::plainVideoTrack(*movie_);
    if (!track)
        return nullptr;
    // A size no picture is made at is reported where the picture is drawn here.
    const QSize natural = naturalSize(*movie_);
    if (natural.isEmpty() || !withinPictureBudget(natural) || !withinPictureBudget(shownSize()))
        return nullptr;
    return track;
}

QSize MoviePlayback::shownSize() const {
    return pictureSize_.isEmpty() ? naturalSize(*movie_) : pictureSize_;
}

void MoviePlayback::startAhead(const mov::Track& track, double movieTime) {
    ahead_.start(*movie_, track, movieTime, shownSize(), highQuality_,
                 frames_->picture().lendDecoding(track));
}

void MoviePlayback::endAhead() {
    if (ahead_.running())
        frames_->picture().giveBackDecoding(*movie_, ahead_.end());
}

void MoviePlayback::countSkipped(double movieTime, bool shown) {
    const auto start = frameStartShownAt(movieTime);
    if (!start || !runFrame_ || *start == *runFrame_)
        return;
    // The frames that start between the last one shown and this one were never shown; counting
    // stops at this many, which keeps a turn short.
    constexpr uint64_t mostCounted = 10000;
    uint64_t passed = 0;
    if (*start > *runFrame_) {
        for (auto t = frames_->nextInterestingTime(*runFrame_); t && *t < *start && passed < mostCounted;
             t = frames_->nextInterestingTime(*t))
            ++passed;
    } else {
        for (auto t = frameStartAtOrBefore(*runFrame_ - 1); t && *t > *start && passed < mostCounted;
             t = frameStartAtOrBefore(*t - 1))
            ++passed;
    }
    (shown ? runShown_ : passed) += 1;
    runFrame_ = *start;
    runSkipped_ += passed;
    skipped_ += passed;
}

void MoviePlayback::reportRun() {
    if (runSkipped_ > 0)
        qCInfo(lcPlayback).noquote() << QStringLiteral("skipped %1 of %2 frames that came too late")
                                            .arg(runSkipped_)
                                            .arg(runSkipped_ + runShown_);
}

void MoviePlayback::followTracks() {
    std::vector<uint64_t> signature;
    for (const mov::Track& track : movie_->tracks)
        signature.insert(signature.end(),
                         {uint64_t(reinterpret_cast<uintptr_t>(&track)), track.header.trackId,
                          track.header.flags & mov::TrackHeader::Enabled, track.media.type()});
    if (signature != trackSignature_) {
        // The mixer holds the tracks it was made for.
        mixer_.reset();
        trackSignature_ = std::move(signature);
    }
}

void MoviePlayback::feedSound() {
    if (!clockedBySound() || !playing())
        return;
    output_->flush();
    const double r = rate();
    const double scale = movie_->header.timeScale;
    if (scale <= 0)
        return;
    if (!mixer_ || mixerRate_ != r) {
        const int mixRate = std::max(1, int(std::lround(output_->sampleRate() / std::abs(r))));
        mixer_ = std::make_unique<AudioMixer>(*movie_, mixRate, output_->layout());
        mixerRate_ = r;
    }
    // The device takes sound in pieces of its own choosing; anything from a few milliseconds on
    // is mixed at once.
    const qint64 fewestFrames = std::max<qint64>(1, qint64(soundLeastSeconds * output_->sampleRate()));
    const qint64 mostFrames = std::max<qint64>(1, qint64(soundPieceSeconds * output_->sampleRate()));
    const int channels = output_->channels();
    for (qint64 wanted = output_->framesWanted(); wanted >= fewestFrames; wanted = output_->framesWanted()) {
        const qint64 pieceFrames = std::min(wanted, mostFrames);
        const int64_t span =
            std::max<int64_t>(1, int64_t(double(pieceFrames) * scale * std::abs(r) / output_->sampleRate()));
        std::vector<float> sound = mixer_->mix(soundCursor_, soundCursor_ + span);
        soundCursor_ += span;
        if (sound.empty())
            sound.assign(size_t(pieceFrames) * size_t(channels), 0.0f);
        output_->write(sound.data(), qint64(sound.size()) / channels);
    }
}

}  // namespace av
