#pragma once
// The play-time overlay: a small translucent window at the top left of the movie window's
// screen that shows the full-screen player's elapsed or remaining time in whole seconds,
// looking at the player ten times a second.

#include <QImage>
#include <QTimer>
#include <functional>

#include "platform/fw/Window.h"

class QLabel;

class TimeInsert : public fw::Window {
    Q_OBJECT
  public:
    TimeInsert();

    // Not started: shows the elapsed time; elapsed: the remaining time; remaining: closes.
    void write();
    void WinClose();
    // One look at the player: redraws when the whole second shown changes.
    void GetTime();

    QLabel* text() const { return text_; }
    int State() const { return state_; }
    const QImage& Panel() const { return pic_; }
    bool ClockRunning() const { return clock_.isActive(); }
    int ClockInterval() const { return clock_.interval(); }

    // Where the full-screen player is, in seconds; the movie window provides it. Returns the
    // previous reader; without one the position is 0.
    using PositionReader = std::function<double()>;
    static PositionReader SetPositionReader(PositionReader reader);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    QLabel* text_;
    QTimer clock_;
    QImage pic_;
    int state_ = 0;
    // A value no tick gives, so that the first tick draws.
    double displaytime_ = 0.5;
};
