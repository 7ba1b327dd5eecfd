/*
 * Joins a playback engine to a widget: playback_ holds the position, rate, volume and current
 * picture, while the widget lays out, paints and turns mouse input into calls on it. Painting, hit
 * testing and the size asked of the playback share the rectangles derived from contentRect, so a
 * change of controller, border or aspect runs layoutPicture before the repaint. A press on the
 * scrubber or the volume starts a drag kept in dragging_, mouse moves feed dragTo, and the release
 * ends it.
 */
#include "platform/fw/MoviePlayer.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <cmath>

#include "platform/av/TrackPicture.h"
#include "platform/fw/ControllerBar.h"

namespace fw {

using Part = ControllerBar::Part;

MoviePlayer::MoviePlayer(QWidget* parent) : QWidget(parent) {
    // Qt no longer clears the background, so paintEvent has to cover every pixel of the control
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Pictures are made only while the control shows: a hidden player holds no decoders.
    playback_.setShowing(false);
    connect(&playback_, &av::MoviePlayback::pictureChanged, this, [this] { update(); });
    barTimer_.setInterval(100);
    // Ten times a second only the bar is repainted; the picture has its own update through
    // pictureChanged.
    connect(&barTimer_, &QTimer::timeout, this, [this] { update(barRect()); });
    connect(&playback_, &av::MoviePlayback::started, this, [this] {
        barTimer_.start();
        update(barRect());
        emit Played();
    });
    connect(&playback_, &av::MoviePlayback::stopped, this, [this] {
        barTimer_.stop();
        update(barRect());
        emit Stopped();
    });
}

MoviePlayer::~MoviePlayer() = default;

void MoviePlayer::setMovie(mov::Movie* movie) {
    movie_ = movie;
    // The playback lets go of the old movie before the size changes, and gets the new one only
    // when the layout for it is settled.
    playback_.setMovie(nullptr);
    if (movie_ && autoResize_) {
        // The bar and the border add to the movie's size: a 320 by 240 movie with both needs 322
        // by 242 plus the bar's height.
        QSize size = av::naturalSize(*movie_);
        if (controller_ == StandardController)
            size.rheight() += ControllerBar::Height;
        if (border_)
            size += QSize(2, 2);
        resize(size);
    }
    layoutPicture();
    playback_.setMovie(movie_);
    update();
    if (movie_ && autoPlay_)
        Play();
}

void MoviePlayer::setController(int kind) {
    // Any value other than StandardController counts as no controller.
    controller_ = kind == StandardController ? StandardController : NoController;
    layoutPicture();
    update();
}

void MoviePlayer::setSpeaker(bool on) {
    speaker_ = on;
    update(barRect());
}

void MoviePlayer::setHasStep(bool on) {
    hasStep_ = on;
    update(barRect());
}

void MoviePlayer::setBorder(bool on) {
    border_ = on;
    layoutPicture();
    update();
}

void MoviePlayer::setKeepAspect(bool on) {
    keepAspect_ = on;
    layoutPicture();
    update();
}

void MoviePlayer::setVolume(int volume) {
    playback_.setVolume(volume);
    update(barRect());
}

QRect MoviePlayer::contentRect() const {
    return border_ ? rect().adjusted(1, 1, -1, -1) : rect();
}

QRect MoviePlayer::barRect() const {
    if (controller_ != StandardController)
        return {};
    const QRect content = contentRect();
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: in rows 0 to 99, a bar
    // 16 high would start at 100 - 16 = 84.
    return QRect(content.left(), content.bottom() + 1 - ControllerBar::Height, content.width(),
                 ControllerBar::Height);
}

QRect MoviePlayer::pictureRect() const {
    QRect area = contentRect();
    if (controller_ == StandardController)
        area.setBottom(area.bottom() - ControllerBar::Height);
    if (!movie_ || area.isEmpty())
        return area;
    const QSize natural = av::naturalSize(*movie_);
    if (!keepAspect_ || natural.isEmpty())
        return area;
    // A 640 by 480 movie in an area of 400 by 400 is fitted to 400 by 300 and centred, which
    // leaves 50 rows above and below.
    const QSize fitted = natural.scaled(area.size(), Qt::KeepAspectRatio);
    return QRect(area.left() + (area.width() - fitted.width()) / 2,
                 area.top() + (area.height() - fitted.height()) / 2, fitted.width(), fitted.height());
}

void MoviePlayer::layoutPicture() {
    const QRect picture = pictureRect();
    // With no room for a picture the playback is given 1 by 1, never an empty size.
    playback_.setPictureSize(picture.isEmpty() ? QSize(1, 1) : picture.size());
}

void MoviePlayer::resizeEvent(QResizeEvent*) {
    layoutPicture();
}

void MoviePlayer::showEvent(QShowEvent*) {
    playback_.setShowing(true);
}

void MoviePlayer::hideEvent(QHideEvent*) {
    playback_.setShowing(false);
}

void MoviePlayer::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect content = contentRect();
    const QRect picture = pictureRect();
    const QImage& image = playback_.picture();
    // Black only where the picture does not cover: painting the whole area first would double
    // the work of every frame.
    QRegion uncovered(content);
    // A picture with an alpha channel stays out of the subtraction, because it needs the black
    // beneath it.
    if (!image.isNull() && !image.hasAlphaChannel())
        uncovered -= picture;
    uncovered -= barRect();
    for (const QRect& r : uncovered)
        p.fillRect(r, Qt::black);
    if (!image.isNull()) {
        // An image that already has the right size is drawn unscaled; another one is stretched
        // into the rectangle.
        if (image.size() == picture.size())
            p.drawImage(picture.topLeft(), image);
        else
            p.drawImage(picture, image);
    }
    if (controller_ == StandardController) {
        ControllerBar::State state;
        state.playing = playback_.rate() != 0;
        // The test for a positive duration keeps an empty movie from dividing by zero.
        state.played = Duration() > 0 ? Position() / Duration() : 0;
        state.volume = Volume() / 256.0;
        state.enabled = movie_ != nullptr;
        ControllerBar(barRect(), speaker_, hasStep_).paint(p, state);
    }
    if (border_) {
        p.setPen(QColor(90, 90, 90));
        p.setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so both
        // are reduced by one to keep the right and bottom edges visible.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void MoviePlayer::mousePressEvent(QMouseEvent* event) {
    if (controller_ != StandardController || !movie_ || event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const ControllerBar bar(barRect(), speaker_, hasStep_);
    const Part part = bar.partAt(event->position().toPoint());
    switch (part) {
        case Part::Play:
            Rate() == 1 ? Stop() : Play();
            break;
        case Part::StepBack:
            Step(-1);
            break;
        case Part::StepForward:
            Step(1);
            break;
        case Part::Scrubber:
            // Must be read before the stop, after which the rate no longer tells whether the movie
            // was playing.
            resumeAfterDrag_ = Rate() != 0;
            playback_.stop();
            // The press itself already moves the position or the volume, without waiting for a
            // mouse move.
            [[fallthrough]];
        case Part::Volume:
            dragging_ = int(part);
            dragTo(event->position().toPoint().x());
            break;
        case Part::None:
            break;
    }
    update(barRect());
}

void MoviePlayer::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_)
        dragTo(event->position().toPoint().x());
}

void MoviePlayer::mouseReleaseEvent(QMouseEvent*) {
    // Only a scrubber drag that interrupted playback starts it again; a volume drag never stopped
    // it.
    if (dragging_ == int(Part::Scrubber) && resumeAfterDrag_)
        Play();
    dragging_ = 0;
    resumeAfterDrag_ = false;
}

// Turns the mouse's x into a fraction of the dragged part: 0.25 on the scrubber of a 40 second
// movie seeks to 10 seconds, 0.5 on the volume sets 128 of 256.
void MoviePlayer::dragTo(int x) {
    const ControllerBar bar(barRect(), speaker_, hasStep_);
    const Part part = Part(dragging_);
    const double fraction = bar.fractionAt(part, x);
    if (part == Part::Scrubber)
        setPosition(fraction * Duration());
    else if (part == Part::Volume)
        MoviePlayer::setVolume(int(std::lround(fraction * 256)));
    update(barRect());
}

}  // namespace fw
