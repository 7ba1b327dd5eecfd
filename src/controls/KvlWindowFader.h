#pragma once
// Fades one window in or out by animating its opacity, then leaves it shown, hidden or closed.
// The fade runs on after the call returns; its start and end arrive as the two signals. The
// fader keeps only a guarded reference to its window: when the window is closed, hidden by
// someone else or destroyed before the fade ends, the fade is dropped and the window is not
// touched again.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "controls/FaderLogic.h"

class QPropertyAnimation;

namespace controls {

class KvlWindowFader : public QObject {
    Q_OBJECT
  public:
    explicit KvlWindowFader(QObject* parent = nullptr);
    ~KvlWindowFader() override;

    // Binds the fader to the window it fades and starts watching it.
    void Listen(QWidget* window);
    QWidget* w() const { return w_; }

    bool CloseWindowOnFadeOut() const { return logic_.CloseWindowOnFadeOut; }

    void FadeIn(double seconds);  // -1: half a second
    void FadeOut(double seconds, bool close);
    void FadeOut(bool close);
    void FadeOut();
    void FadeOut(double seconds);

    bool isFading() const;

  signals:
    void WindowTransitionStarted(int action, int effect);
    void WindowTransitionCompleted(int action, int effect);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void start(FadeRequest request);
    void complete(FadeAction action);
    void cancel();
    ConsoleFadeFlags* console() const;

    FaderLogic logic_;
    QPointer<QWidget> w_;
    QPointer<QPropertyAnimation> animation_;
    bool changingWindow_ = false;  // the fader itself shows, hides or closes the window
};

}  // namespace controls
