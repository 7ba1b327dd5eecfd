/*
 * Provides window effects, a system version query and recursive deletion. A flash inverts the menu
 * bars at once and leaves a timer to invert them back, with one shared flag marking the time
 * between. A resize works out its target from the anchor and waits for the animation to end before
 * it fixes the final bounds. Deletion empties a folder depth first and stops at the first failure.
 */
#include "state/KvlGlobals.h"

#include <QEventLoop>
#include <QMenuBar>
#include <QPropertyAnimation>
#include <QTimer>

#include "platform/fw/Application.h"
#include "platform/fw/System.h"

namespace KvlGlobals {
namespace {

// How long the menu bar shows inverted, and how long a resize animates.
constexpr int kFlashMilliseconds = 80;
constexpr int kResizeMilliseconds = 150;

// The flag is set by FlashMenuBar and cleared by its timer, so it spans the return to the event
// loop.
bool& FlashOn() {
    static bool on = false;
    return on;
}

// Applying this twice gives back each component: 200 becomes 55, then 200 again. The flash relies
// on that and stores no original palette.
void Invert(QMenuBar& bar) {
    QPalette p = bar.palette();
    for (QPalette::ColorRole role :
         {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText}) {
        const QColor c = p.color(role);
        p.setColor(role, QColor(255 - c.red(), 255 - c.green(), 255 - c.blue()));
    }
    bar.setPalette(p);
}

QList<QMenuBar*> ShownMenuBars() {
    QList<QMenuBar*> bars;
    for (int i = 0; i < fw::WindowList::WindowCount(); ++i) {
        fw::Window* w = fw::WindowList::GetWindow(i);
        if (w && w->isVisible() && w->MenuBar())
            bars.append(w->menuBar());
    }
    return bars;
}

}  // namespace

void FlashMenuBar() {
    // A call during a flash is dropped; inverting again would show the normal colours early and
    // leave the timers to undo one another.
    if (FlashOn())
        return;
    FlashOn() = true;
    // A window may close before the timer fires. QPointer then turns null, and the timer skips
    // that bar.
    QList<QPointer<QMenuBar>> bars;
    for (QMenuBar* bar : ShownMenuBars()) {
        Invert(*bar);
        bars.append(bar);
    }
    // The second inversion restores the bar; the timer makes the flash visible.
    QTimer::singleShot(kFlashMilliseconds, [bars] {
        for (const QPointer<QMenuBar>& bar : bars)
            if (bar)
                Invert(*bar);
        // Cleared after the bars are restored, so a new flash starts from their normal colours.
        FlashOn() = false;
    });
}

bool Blinking() {
    return FlashOn();
}

Origin AnchoredOrigin(int32_t left, int32_t top, int32_t width, int32_t height, int32_t newWidth,
                      int32_t newHeight, int32_t anchor) {
    // Growing from 400 to 501 wide gives a difference of 101 and a half of 50, so a centred anchor
    // moves left by 50. Shrinking from 400 to 299 moves it right by 50.
    const int32_t dw = newWidth - width, dh = newHeight - height;
    // A half is dropped towards zero, the same way for every coordinate that takes it.
    const int32_t halfW = dw / 2, halfH = dh / 2;
    switch (anchor) {
        case 0:
            return {left, top};
        case 1:
            return {left - dw, top};
        case 2:
            return {left, top - dh};
        case 3:
            return {left - dw, top - dh};
        case 4:
            return {left - halfW, top};
        case 5:
            return {left, top - halfH};
        case 6:
            return {left - halfW, top - dh};
        case 7:
            return {left - dw, top - halfH};
        default:
            return {left, top};
    }
}

void SmoothResize(fw::Window& window, int32_t width, int32_t height, int32_t anchor) {
    const QRect start = window.geometry();
    const Origin origin =
        AnchoredOrigin(start.left(), start.top(), start.width(), start.height(), width, height, anchor);
    const QRect end(origin.left, origin.top, width, height);
    // An unknown anchor, an unchanged size or a hidden window skips the animation and goes
    // straight to the final bounds.
    if (anchor >= 0 && anchor <= 7 && start != end && window.isVisible()) {
        QPropertyAnimation animation(&window, "geometry");
        animation.setDuration(kResizeMilliseconds);
        animation.setStartValue(start);
        animation.setEndValue(end);
        QEventLoop loop;
        QObject::connect(&animation, &QPropertyAnimation::finished, &loop, &QEventLoop::quit);
        animation.start();
        // The nested loop makes the call wait, which keeps the local animation alive until it
        // finishes. User input is held back meanwhile, but timers and other events still run, so
        // other code can be entered here.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // Sets the exact target whether or not the animation ran.
    window.setGeometry(end);
    window.Refresh();
}

int32_t OSVersion() {
    int32_t response = 0;
    fw::Gestalt(QStringLiteral("sysv"), response);
    return response;
}

bool DeleteFileOrFolder(std::optional<fw::FolderItem> item) {
    if (!item || !item->Exists())
        return true;
    if (!item->Directory())
        return item->Delete();
    // The children are collected before anything is deleted, so that deletions cannot disturb the
    // numbering used by Item, which starts at 1.
    std::vector<fw::FolderItem> files, folders;
    const int count = item->Count();
    for (int i = 1; i <= count; ++i) {
        // A child that cannot be obtained is passed over; the folder's own deletion at the end
        // then decides the result.
        if (std::optional<fw::FolderItem> child = item->Item(i))
            (child->Directory() ? folders : files).push_back(*child);
        fw::YieldToOtherThreads();
    }
    for (fw::FolderItem& file : files) {
        if (!file.Delete())
            return false;
        fw::YieldToOtherThreads();
    }
    for (const fw::FolderItem& folder : folders) {
        // Each subfolder goes through the same steps, so it is emptied before its own deletion.
        if (!DeleteFileOrFolder(folder))
            return false;
        fw::YieldToOtherThreads();
    }
    return item->Delete();
}

}  // namespace KvlGlobals
