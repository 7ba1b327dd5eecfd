#pragma once
// The movie player control: shows a movie model, scaled to the control with its aspect kept
// (or filling the control), plays it in real time and, with the standard controller, draws a
// bar below the picture for play/pause, the position, stepping and the volume. Every player
// plays on its own: two players can show one movie, each at its own position and rate.
//
// The model stays the caller's, who edits it in place; the player reads it afresh as it plays.

#include <QTimer>
#include <QWidget>
#include <memory>

#include "platform/av/MoviePlayback.h"
#include "platform/mov/Model.h"

namespace fw {

class MoviePlayer : public QWidget {
    Q_OBJECT
  public:
    enum ControllerKind { NoController = 0, StandardController = 2 };

    explicit MoviePlayer(QWidget* parent = nullptr);
    ~MoviePlayer() override;

    // Null takes the movie away. With AutoResize the control takes the movie's natural size
    // (and the bar's height); with AutoPlay the movie starts playing.
    mov::Movie* Movie() const { return movie_; }
    void setMovie(mov::Movie* movie);

    int Controller() const { return controller_; }
    void setController(int kind);
    bool Speaker() const { return speaker_; }
    void setSpeaker(bool on);
    bool HasStep() const { return hasStep_; }
    void setHasStep(bool on);
    bool AutoPlay() const { return autoPlay_; }
    void setAutoPlay(bool on) { autoPlay_ = on; }
    bool Looping() const { return playback_.looping(); }
    void setLooping(bool on) { playback_.setLooping(on); }
    bool Palindrome() const { return playback_.palindrome(); }
    void setPalindrome(bool on) { playback_.setPalindrome(on); }
    bool Border() const { return border_; }
    void setBorder(bool on);
    bool AutoResize() const { return autoResize_; }
    void setAutoResize(bool on) { autoResize_ = on; }
    // True: the picture keeps the movie's proportions inside the control; false: it fills it.
    bool KeepAspect() const { return keepAspect_; }
    void setKeepAspect(bool on);
    bool HighQuality() const { return playback_.highQuality(); }
    void setHighQuality(bool on) { playback_.setHighQuality(on); }
    // Shown, as the control's own flag (whatever its window does).
    bool Visible() const { return !isHidden(); }

    void Play() { playback_.play(); }
    void Stop() { playback_.stop(); }
    // Stops and moves `frames` frames on (negative: back).
    void Step(int frames) { playback_.step(frames); }

    // Seconds; any value is accepted and brought inside the movie.
    double Position() const { return playback_.position(); }
    void setPosition(double seconds) { playback_.setPosition(seconds); }
    // 0 stopped, 1 forward, -1 backward; another value plays at that speed.
    double Rate() const { return playback_.rate(); }
    void setRate(double rate) { playback_.setRate(rate); }
    // 0 to 256 (full volume, as a new player starts).
    int Volume() const { return playback_.volume(); }
    void setVolume(int volume);

    double Duration() const { return playback_.duration(); }
    // Playback stopped at the end it was heading for.
    bool IsMovieDone() const { return playback_.done(); }

    // Where the picture is drawn inside the control.
    QRect pictureRect() const;
    av::MoviePlayback& playback() { return playback_; }

  signals:
    void Played();   // the Play event: playback started
    void Stopped();  // the Stop event: playback stopped, by a call, the bar or the movie's end

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QRect contentRect() const;
    QRect barRect() const;
    void layoutPicture();
    void dragTo(int x);

    mov::Movie* movie_ = nullptr;
    av::MoviePlayback playback_;
    int controller_ = StandardController;
    bool speaker_ = true;
    bool hasStep_ = true;
    bool autoPlay_ = false;
    bool border_ = false;
    bool autoResize_ = false;
    bool keepAspect_ = true;
    QTimer barTimer_;   // moves the bar's position while playing, also without pictures
    int dragging_ = 0;  // the bar part being dragged, as ControllerBar::Part
    bool resumeAfterDrag_ = false;
};

}  // namespace fw
