// The console's sizing for the movie window's modes, its placing on the movie window's screen
// and its own window events.

#include <QCursor>
#include <algorithm>

#include "state/Globals.h"
#include "state/KvlGlobals.h"
#include "state/WindowLookup.h"
#include "platform/fw/Application.h"
#include "platform/fw/Message.h"
#include "platform/fw/Screens.h"
#include "prefs/KvlPrefsManager.h"
#include "sync/console/Con.h"
#include "sync/console/MovieWindowLink.h"

namespace {

console::ScreenPlace PlaceOf(int screen) {
    const fw::ScreenArea s = fw::Screen(screen);
    return {s.Left, s.Top, s.AvailableWidth};
}

bool MovieFullScreen() {
    const console::MovieWindowLink* movie = console::MovieWindow();
    return movie && movie->FullScreen();
}

}  // namespace

void Con::size(int mode) {
    const int screen = Globals::GetScreen(QStringLiteral("mov"));
    const bool durationRow = KvlPrefsManager::GetPref(QStringLiteral("ControllerShowDurations")).toBoolean();
    const console::Heights heights = console::HeightsFor(durationRow);
    const int width = console::ConsoleWidth(usedColumns());
    const int previousHeight = height();
    // Centred on the main screen first; MoveToScreen then takes it to the movie's screen. The
    // left is kept here: a window manager reports the move later, and geometry() lags till then.
    const int left = console::CentredLeft({0, 0, fw::Screen(0).AvailableWidth}, width);
    setGeometry(left, geometry().top(), width, previousHeight);
    canvas_->setGeometry(0, 0, width, previousHeight);
    Show();
    IsVisible = true;

    if (const auto look = console::LookFor(mode)) {
        // A console not placed yet is placed directly: it has no top of its own to keep.
        const int stateTop = statetop.value_or(geometry().top() + 1);
        const auto change = console::TopAndHeightFor(mode, geometry().top(), stateTop, heights);
        if (change.kind == console::TopAndHeight::Kind::Direct)
            setGeometry(left, change.top, width, change.height);
        for (const console::ResizeStep& step : change.steps)
            KvlGlobals::SmoothResize(*this, width, step.height, step.anchor);
        applyLook(*look);
    } else {
        fw::MsgBox(QStringLiteral("Error No.99: Change Programmer. - con,size"));
    }
    MoveToScreen(screen);
    // Its places count from the top of a screen whose menu bar is 22 pixels high; where that
    // puts it above the screen (-6 in full screen), it comes down to be seen whole.
    KeepInsideScreen();
    Refresh();
}

void Con::applyLook(const console::Look& look) {
    setBackColor(look.backColor);
    menuBarVisible_ = look.menuBarVisible;
    statetop = look.top;
    for (int i = 0; i < 4; ++i)
        text1_[i]->setVisible(look.captions[i]);
    text2_->move(text2_->x(), look.text2Top);
    text2_->setVisible(look.text2Shown);
    durdrawer_->move(durdrawer_->x(), look.drawerTop);
    durdrawer_->SetFillColor(QColor(look.drawerFill));
    arrows2_->move(arrows2_->x(), look.arrows2Top);
    for (int i = 1; i <= usedColumns(); ++i) {
        dur(i)->move(dur(i)->x(), look.durationRowTop);
        fw::YieldToOtherThreads();
    }
    for (console::BevelButton* button : durbevels_)
        button->move(button->x(), look.durationRowTop);
    canvas_->setVisible(look.canvasShown);
    // The backdrop lies under every control, the duration arrows included.
    canvas_->lower();
}

void Con::MoveToScreen(int screen) {
    const int from = Globals::GetScreen(QStringLiteral("con"));
    if (screen == from)
        return;
    const QRect g = geometry();
    const bool fullScreen = screen != 0 && from == 0 && MovieFullScreen();
    const console::Position p =
        console::MovedToScreen(g.top(), g.width(), from, PlaceOf(from), screen, PlaceOf(screen), fullScreen);
    setGeometry(p.left, p.top, g.width(), g.height());
    KeepInsideScreen();
}

bool Con::IsMouseInsideMyWindow() const {
    const QPoint p = mapFromGlobal(QCursor::pos());
    return console::Inside(p.x(), p.y(), width(), height());
}

bool Con::Event_MouseDown(int, int) {
    if (console::MovieWindowLink* movie = console::MovieWindow())
        movie->TakeFocus();
    return false;
}

void Con::Event_Resized() {
    colourFields();
    offsetrefresh();
}

void Con::colourFields() {
    const QColor background = backColor_ ? QColor(0xE0E0E0) : QColor(0xFFFFFF);
    for (int i = 1; i <= usedColumns(); ++i) {
        for (controls::KvlNumericalEditField* field : {track(i), dur(i)}) {
            QPalette palette = field->palette();
            palette.setColor(QPalette::Base, background);
            field->setPalette(palette);
        }
        fw::YieldToOtherThreads();
    }
}

void Con::Event_Moved() {
    // The window system may report a move late, while a fade-out runs or after it has hidden
    // the console; such a move must not mark the hidden console as shown.
    const bool fadingOut = Transitioning && !IsVisible;
    if (isVisible() && !fadingOut)
        IsVisible = true;
}

void Con::placeRightAnchored() {
    const int w = width();
    for (QWidget* control : {static_cast<QWidget*>(text1_[3]), static_cast<QWidget*>(popup1_)})
        control->move(console::RightAnchoredLeft(w, 938), control->y());
    durbevels_[1]->move(console::RightAnchoredLeft(w, 977), durbevels_[1]->y());
    // "Relative" keeps its right edge at "Total"; what its text needs beyond the layout's width
    // it takes from the free room left of it, where the used columns end, and a smaller size
    // beyond that.
    QPushButton& relative = *durbevels_[0];
    const int right = console::RightAnchoredLeft(w, 938) + 40;
    const int columnsEnd = console::ColumnLeft(std::max(usedColumns(), 1)) + 40;
    const int room = right - columnsEnd - 2;
    constexpr int ButtonPadding = 8;  // the frame and a little air on both sides
    const int needs = console::FitText(relative, relative.text(), room, ButtonPadding).width();
    const int width = std::clamp(needs, 40, std::max(room, 40));
    relative.setGeometry(right - width, relative.y(), width, relative.height());
}
