/*
 * Runs one opacity animation at a time on the bound window. The FadeIn and FadeOut overloads let
 * logic_ turn their arguments into a request for start, which drops a running fade, announces the
 * new one and animates. The animation's finished signal leads to complete, which applies the end
 * state that logic_ picks. cancel is the other way out and emits no completion signal. While
 * changingWindow_ is set, the event filter ignores the window's events, so the fader's own show,
 * hide and close do not cancel anything.
 */
#include "controls/KvlWindowFader.h"

#include <QEvent>
#include <QPropertyAnimation>
#include <algorithm>

namespace controls {

KvlWindowFader::KvlWindowFader(QObject* parent) : QObject(parent) {}

KvlWindowFader::~KvlWindowFader() {
    cancel();
}

bool KvlWindowFader::isFading() const {
    return !animation_.isNull();
}

void KvlWindowFader::Listen(QWidget* window) {
    if (w_)
        w_->removeEventFilter(this);
    w_ = window;
    if (w_)
        w_->installEventFilter(this);
}

void KvlWindowFader::FadeIn(double seconds) {
    start(logic_.FadeIn(seconds));
}
void KvlWindowFader::FadeOut(double seconds, bool close) {
    start(logic_.FadeOut(seconds, close));
}
void KvlWindowFader::FadeOut(bool close) {
    start(logic_.FadeOut(close));
}
void KvlWindowFader::FadeOut() {
    start(logic_.FadeOut());
}
void KvlWindowFader::FadeOut(double seconds) {
    start(logic_.FadeOut(seconds));
}

// Null when the window is gone or does not implement the flags; logic_ is handed that null as it
// is.
ConsoleFadeFlags* KvlWindowFader::console() const {
    return dynamic_cast<ConsoleFadeFlags*>(w_.data());
}

void KvlWindowFader::start(FadeRequest request) {
    if (!w_)
        return;
    // The old fade is dropped first, so that logic_ hears Cancelled for it before Started for the
    // new one.
    cancel();
    const int action = static_cast<int>(request.action);
    logic_.Started(action, FadeEffect, w_->isVisible(), console());
    emit WindowTransitionStarted(action, FadeEffect);
    if (!w_)
        return;  // a handler of the start may have ended the window

    // Opacity drops to 0 before the show, or the window would flash up opaque. A visible window
    // keeps its opacity, and with no start value set the animation begins there: at 0.4 it runs
    // from 0.4 to 1.
    if (request.action == FadeAction::Show && !w_->isVisible()) {
        w_->setWindowOpacity(0);
        changingWindow_ = true;
        w_->show();
        changingWindow_ = false;
    }
    auto* animation = new QPropertyAnimation(w_, "windowOpacity", this);
    // 0.5 seconds gives 500 ms; a negative time becomes 0.
    animation->setDuration(static_cast<int>(std::max(0.0, request.seconds) * 1000));
    animation->setEndValue(request.action == FadeAction::Show ? 1.0 : 0.0);
    connect(animation, &QPropertyAnimation::finished, this,
            [this, action = request.action] { complete(action); });
    // Stored before start, because an animation of zero length finishes inside that call and
    // complete has to clear the pointer.
    animation_ = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void KvlWindowFader::complete(FadeAction action) {
    // Cleared first, so isFading already answers false in the handlers of
    // WindowTransitionCompleted.
    animation_ = nullptr;
    if (!w_)
        return;
    const int code = static_cast<int>(action);
    const FadeEnd end = logic_.Completed(code, FadeEffect, console());
    changingWindow_ = true;
    if (end == FadeEnd::Show)
        w_->setVisible(true);
    if (end == FadeEnd::Hide || end == FadeEnd::Close) {
        w_->hide();
        // Shown again later without a fade, the window must not stay transparent.
        w_->setWindowOpacity(1);
    }
    if (end == FadeEnd::Close)
        w_->close();
    changingWindow_ = false;
    emit WindowTransitionCompleted(code, FadeEffect);
}

void KvlWindowFader::cancel() {
    if (!animation_)
        return;
    QPropertyAnimation* animation = animation_;
    animation_ = nullptr;
    // Disconnected before the stop, so that complete cannot run for a dropped fade.
    animation->disconnect(this);
    animation->stop();  // deletes it
    // Otherwise a console whose fade was dropped would refuse every later show or hide.
    logic_.Cancelled(console());
}

bool KvlWindowFader::eventFilter(QObject* watched, QEvent* event) {
    // A window closed or hidden by someone else ends the fade where it is.
    if (watched == w_ && !changingWindow_) {
        // A Close event to a visible window may still be refused, so it does not end the fade; the
        // Hide that follows an accepted close does.
        const bool closedHidden = event->type() == QEvent::Close && !w_->isVisible();
        if (event->type() == QEvent::Hide || closedHidden)
            cancel();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace controls
