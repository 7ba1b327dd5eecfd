#pragma once
// Plays a movie model in real time. The clock runs on the sound output while the movie has
// sound and a device plays it, else on the system clock; the picture shown is always the one
// at the clock's time, so a late frame is skipped rather than shown late. The model is read
// afresh on every turn: an edit made while the movie plays is seen and heard at once. While a
// movie whose picture is one plain video track plays forward, its next pictures are made ahead
// on a thread of their own (PictureAhead) and shown when they are still what the model shows.
//
// Positions are seconds from the start of the movie and always lie within it. A rate of 0
// means stopped; 1 plays forward at normal speed, -1 backward, other values faster or slower
// (the sound follows with its pitch; backward play is silent and runs on the system clock).
// Reaching either end stops playback, or starts it again when looping, and raises stopped()
// once.

#include <QImage>
#include <QObject>
#include <QSize>
#include <QTimer>
#include <memory>
#include <vector>

#include "platform/av/MoviePicture.h"
#include "platform/av/PictureAhead.h"
#include "platform/mov/Model.h"

namespace av {

class AudioMixer;
class AudioOutput;
class FrameServices;
class PlaybackClock;

class MoviePlayback : public QObject {
    Q_OBJECT
  public:
    explicit MoviePlayback(MoviePicture::Settings settings = {}, QObject* parent = nullptr);
    ~MoviePlayback() override;

    // The movie shown; null for none. The model stays the caller's and must outlive its use here
    // or be taken away first. Stops playback and shows the picture at 0.
    void setMovie(const mov::Movie* movie);
    const mov::Movie* movie() const { return movie_; }

    void play();  // at rate 1
    void stop();
    bool playing() const;

    double position() const;
    // Any value is accepted and brought inside the movie; playback goes on from there.
    void setPosition(double seconds);
    double duration() const;

    double rate() const;  // 0 when stopped
    // A rate other than 0 plays at it (from the start when standing at the end, from the end
    // when standing at the start and going backward); 0 stops.
    void setRate(double rate);

    int volume() const { return volume_; }
    void setVolume(int volume);  // 0 to 256 (full volume)

    bool highQuality() const { return highQuality_; }
    void setHighQuality(bool on);

    bool looping() const { return looping_; }
    void setLooping(bool on) { looping_ = on; }
    // With looping: play back and forth instead of starting over.
    bool palindrome() const { return palindrome_; }
    void setPalindrome(bool on) { palindrome_ = on; }

    // Whether the pictures are looked at. Without, none are made and the decoders and their frames
    // are let go, while the clock, the sound and the position go on.
    void setShowing(bool on);
    bool showing() const { return showing_; }

    // The size pictures are made at; empty for the movie's natural size.
    void setPictureSize(QSize size);
    QSize pictureSize() const { return pictureSize_; }

    // Stops and moves `frames` pictures on (negative: back).
    void step(int frames);
    // Playback stopped at the end it was heading for (the start when playing backward).
    bool done() const;

    // The picture at the current position; null when the movie shows nothing there.
    const QImage& picture() const { return picture_; }
    // The time in movie units of the picture shown.
    int64_t pictureTime() const { return pictureTime_; }
    // How many different pictures have been shown since the movie was set.
    uint64_t presentedPictures() const { return presented_; }
    // Frames passed over while playing because their time had gone by before they could be
    // shown, since the movie was set. Each run that skips some tells how many in the log.
    uint64_t skippedFrames() const { return skipped_; }
    // How many of the pictures shown were made ahead of their time, since the movie was set.
    uint64_t picturesMadeAhead() const { return madeAhead_; }
    // Whether the clock runs on a sound device.
    bool clockedBySound() const;

    // One turn of playback: follows the clock, feeds the sound and shows the picture due now.
    // The timer calls it; it is public so that a caller can ask for a turn at once.
    void tick();

  signals:
    void pictureChanged();
    void started();
    void stopped();

  private:
    void startRun(double position, double rate);
    void endRun(double at);
    void reachEnd(double edge);
    void present(double seconds, bool force = false);
    void show(std::vector<int64_t> key, double movieTime, QImage image);
    // Pictures are made ahead while the movie plays forward and its picture is one plain video
    // track: the track, or null.
    const mov::Track* trackPlayedAhead() const;
    void startAhead(const mov::Track& track, double movieTime);
    QSize shownSize() const;  // the size pictures are made at
    // Ends making pictures ahead; the decoder goes back to the movie's picture.
    void endAhead();
    // The sample of `track` shown at `movieTime`, if any.
    std::optional<uint32_t> shownSample(const mov::Track& track, double movieTime);
    void feedSound();
    void followTracks();
    void scheduleTick();
    std::vector<int64_t> pictureKey(double movieTime);
    // The movie time whose picture shows at `seconds`.
    double shownTime(double seconds) const;
    // Counts the frames passed over up to the one at `movieTime`, which is `shown` or not.
    void countSkipped(double movieTime, bool shown);
    void reportRun();
    void keepFramesFor(double rate);
    std::optional<int64_t> frameStartAtOrBefore(int64_t movieTime);
    // The start of the frame that shows at `movieTime` (movie units, between whole units).
    std::optional<int64_t> frameStartShownAt(double movieTime);

    MoviePicture::Settings settings_;
    const mov::Movie* movie_ = nullptr;
    std::unique_ptr<FrameServices> frames_;
    PictureAhead ahead_;
    std::unique_ptr<PlaybackClock> clock_;
    std::unique_ptr<AudioOutput> output_;
    std::unique_ptr<AudioMixer> mixer_;
    double mixerRate_ = 0;                  // the play rate the mixer was made for
    std::vector<uint64_t> trackSignature_;  // what the mixer was made for
    int64_t soundCursor_ = 0;               // movie units: where the next sound to mix starts
    QTimer timer_;

    int volume_ = 256;
    bool highQuality_ = false;
    bool looping_ = false;
    bool palindrome_ = false;
    double lastDirection_ = 1;  // the rate of the last run
    bool showing_ = true;
    QSize pictureSize_;
    QImage picture_;
    int64_t pictureTime_ = 0;
    std::vector<int64_t> pictureKey_;
    uint64_t presented_ = 0;
    uint64_t skipped_ = 0;
    uint64_t madeAhead_ = 0;
    // The run being played: the start of the last frame shown, and what it showed and skipped.
    std::optional<int64_t> runFrame_;
    uint64_t runShown_ = 0, runSkipped_ = 0;
};

}  // namespace av
