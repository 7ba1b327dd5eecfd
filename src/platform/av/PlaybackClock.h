#pragma once
// The play position of a movie as time goes by: a position in seconds that moves at the play
// rate from where playback started. Its time comes from a source: the sound output's played
// time while sound plays, so that the picture follows the sound, else the steady system clock.

#include <functional>

namespace av {

class PlaybackClock {
  public:
    // Seconds that never go backward while the clock runs on them.
    using TimeSource = std::function<double()>;

    PlaybackClock();

    // Times the clock by `source` from now on, keeping its position; an empty source goes back
    // to the system clock.
    void setSource(TimeSource source);

    // Runs from `position` at `rate` (negative plays backward).
    void start(double position, double rate);
    // Stands still at `position`.
    void hold(double position);

    double position() const;
    double rate() const { return running_ ? rate_ : 0.0; }
    bool running() const { return running_; }

    // The system clock, in seconds from an arbitrary origin.
    static double systemSeconds();

  private:
    double now() const;

    TimeSource source_;
    double anchorPosition_ = 0;
    double anchorTime_ = 0;
    double rate_ = 0;
    bool running_ = false;
};

}  // namespace av
