/*
 * Shows the player's position or the time left in a panel of fixed size, driven by a timer. The
 * first write call starts the 100 ms clock, and each timeout runs GetTime, which asks the shared
 * position reader and the movie for their times and redraws only on a change. Later write calls
 * step the state on, and the third closes the window.
 */
#include "movie/TimeInsert.h"

#include <QLabel>
#include <QPainter>

#include "state/Globals.h"
#include "state/WindowLookup.h"
#include "movie/OverlayPanel.h"
#include "movie/PlayTimeText.h"
#include "platform/fw/Screens.h"
#include "platform/mov/TrackTime.h"

namespace {

TimeInsert::PositionReader& Reader() {
    static TimeInsert::PositionReader reader;
    return reader;
}

}  // namespace

// The old reader is moved out before the new one goes in, so that a caller can put it back later.
// All overlays share this one reader.
TimeInsert::PositionReader TimeInsert::SetPositionReader(PositionReader reader) {
    PositionReader previous = std::move(Reader());
    Reader() = std::move(reader);
    return previous;
}

TimeInsert::TimeInsert() : text_(new QLabel) {
    movie::MakeOverlayWindow(this);
    // Above the full-screen movie window, as the notices are.
    KeepAbove(Globals::MovieWindow());
    auto* content = new QWidget(this);
    setCentralWidget(content);
    text_->setParent(content);
    text_->setAlignment(Qt::AlignCenter);
    text_->setFont(movie::OverlayFont(16, false));
    QPalette palette = text_->palette();
    palette.setColor(QPalette::WindowText, QColor(0xCC, 0xCC, 0xCC));
    text_->setPalette(palette);
    text_->setGeometry(20, 14, 100, 36);

    const fw::ScreenArea screen = fw::Screen(Globals::GetScreen(QStringLiteral("Mov")));
    resize(140, 64);
    move(screen.Left + 10, screen.Top + 10);
    pic_ = movie::PanelImage(size(), movie::PanelAlphaFromPreference());
    clock_.setInterval(100);
    connect(&clock_, &QTimer::timeout, this, &TimeInsert::GetTime);
    show();
}

void TimeInsert::write() {
    if (state_ == movie::NotStarted) {
        state_ = movie::Elapsed;
        clock_.start();
    } else if (state_ == movie::Elapsed) {
        // Only the state changes here; the text follows at the next clock tick.
        state_ = movie::Remaining;
    } else {
        WinClose();
    }
}

void TimeInsert::WinClose() {
    clock_.stop();
    Close();
}

void TimeInsert::GetTime() {
    const double position = Reader() ? Reader()() : 0;
    // The sync engine may change the movie's length while the overlay is up.
    const double duration = Globals::em ? mov::movieDurationSeconds(*Globals::em) : 0;
    const double shown = movie::PlayTimeValue(state_, position, duration);
    if (shown == displaytime_)
        return;
    text_->setText(movie::PlayTimeText(state_, shown));
    update();
    displaytime_ = shown;
}

void TimeInsert::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Source mode replaces the pixels together with their alpha; blending would add the
    // translucent panel to what was painted before.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, pic_);
}

void TimeInsert::hideEvent(QHideEvent* event) {
    // Hiding by a path other than WinClose ends the polling too.
    clock_.stop();
    fw::Window::hideEvent(event);
}
