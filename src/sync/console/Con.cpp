#include "sync/console/Con.h"

#include <QMouseEvent>
#include <QWindow>
#include <vector>

#include "state/Globals.h"
#include "state/WindowLookup.h"
#include "platform/fw/Application.h"
#include "platform/mov/TrackTime.h"

namespace {

// New windows come first in the window list; the console goes last, so that the window that
// was in front before stays there when the console shows.
void SendToBack(fw::Window* console) {
    std::vector<fw::Window*> others;
    for (int i = 0; i < fw::WindowList::WindowCount(); ++i)
        if (fw::WindowList::GetWindow(i) != console)
            others.push_back(fw::WindowList::GetWindow(i));
    for (auto window = others.rbegin(); window != others.rend(); ++window)
        fw::WindowList::BringToFront(*window);
}

}  // namespace

Con::Con() : Fader(nullptr), content_(nullptr) {
    Layout();
    CreateControls();
    Constructor();
}

void Con::Constructor() {
    SendToBack(this);
    const int tracks = Globals::em ? static_cast<int>(mov::trackCount(*Globals::em)) : 0;
    for (int i = 1; i <= std::min(tracks, console::MaxColumns); ++i) {
        trackbutton(i)->setText(Globals::GetTrackName(*Globals::em, i));
        fw::YieldToOtherThreads();
    }
    for (int i = 1; trackbutton(i); ++i) {
        if (i > tracks) {
            trackbutton(i)->hide();
            track(i)->hide();
        }
        fw::YieldToOtherThreads();
    }
    // The console's own transparency switch has no counterpart here: its opacity is the fader's.
    Fader = new controls::KvlWindowFader(this);
    Fader->Listen(this);
    // The controls' Open events, once the window is made.
    Popup1_Open();
    durbevel_Open();
    durbevel_Open();
    durdrawertriangle_Open();
    built_ = true;
    offsetrefresh();
}

QLabel* Con::text1(int index) const {
    return index >= 0 && index < 4 ? text1_[index] : nullptr;
}

console::BevelButton* Con::trackbutton(int column) const {
    return column >= 1 && column <= console::MaxColumns ? trackbuttons_[column] : nullptr;
}

controls::KvlNumericalEditField* Con::track(int column) const {
    return column >= 1 && column <= console::MaxColumns ? tracks_[column] : nullptr;
}

controls::KvlNumericalEditField* Con::dur(int column) const {
    return column >= 1 && column <= console::MaxColumns ? durs_[column] : nullptr;
}

console::BevelButton* Con::durbevel(int index) const {
    return index == 0 || index == 1 ? durbevels_[index] : nullptr;
}

int Con::usedColumns() const {
    return Globals::em ? std::min(static_cast<int>(mov::trackCount(*Globals::em)), console::MaxColumns) : 0;
}

void Con::Show() {
    // Without this the console would belong to no window and stay behind the full-screen movie.
    KeepAbove(Globals::MovieWindow());
    show();
    raise();
}

void Con::setBackColor(bool on) {
    backColor_ = on;
    const QPalette standard;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, on ? QColor(Qt::black) : standard.color(QPalette::Window));
    // What is drawn straight on the black (the arrows, the drawer's triangle) is drawn light.
    palette.setColor(QPalette::WindowText, on ? QColor(Qt::white) : standard.color(QPalette::WindowText));
    setPalette(palette);
    for (QWidget* control : {static_cast<QWidget*>(arrows1_), static_cast<QWidget*>(arrows2_),
                             static_cast<QWidget*>(triangle_)}) {
        QPalette own = control->palette();
        own.setColor(QPalette::ButtonText, on ? QColor(Qt::white) : standard.color(QPalette::ButtonText));
        control->setPalette(own);
    }
    setAutoFillBackground(on);
    // The fields follow the switch at once, not only at the next resize.
    colourFields();
}

void Con::changeEvent(QEvent* event) {
    // Skips the window list's activation rule: the console never becomes the front window.
    QMainWindow::changeEvent(event);
}

void Con::resizeEvent(QResizeEvent* event) {
    fw::Window::resizeEvent(event);
    placeRightAnchored();
    if (built_)
        Event_Resized();
}

void Con::moveEvent(QMoveEvent* event) {
    fw::Window::moveEvent(event);
    if (built_)
        Event_Moved();
}

void Con::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    const bool kept = Event_MouseDown(p.x(), p.y());
    // The background stands in for the title bar the console does not have.
    if (event->button() == Qt::LeftButton && windowHandle() && windowHandle()->startSystemMove())
        return;
    if (!kept)
        event->ignore();
}
