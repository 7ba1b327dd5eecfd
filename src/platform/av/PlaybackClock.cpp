/*
 * Works out the position on demand from an anchor: a position and the source time at which it
 * held.
 */
#include "platform/av/PlaybackClock.h"

#include <chrono>

namespace av {

double PlaybackClock::systemSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

PlaybackClock::PlaybackClock() = default;

double PlaybackClock::now() const {
    return source_ ? source_() : systemSeconds();
}

void PlaybackClock::setSource(TimeSource source) {
    // Read on the old source first; origins differ between sources, so the anchor time is then
    // taken from the new one.
    const double at = position();
    source_ = std::move(source);
    anchorPosition_ = at;
    anchorTime_ = now();
}

void PlaybackClock::start(double position, double rate) {
    anchorPosition_ = position;
    anchorTime_ = now();
    rate_ = rate;
    running_ = true;
}

void PlaybackClock::hold(double position) {
    anchorPosition_ = position;
    running_ = false;
}

double PlaybackClock::position() const {
    if (!running_)
        return anchorPosition_;
    // At rate -2, 3 seconds after position 10, this gives 4.
    return anchorPosition_ + rate_ * (now() - anchorTime_);
}

}  // namespace av
