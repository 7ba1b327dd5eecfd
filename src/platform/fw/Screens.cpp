/*
 * Lists the screens with the primary one first and answers sizes and positions by index into that
 * list. The list is built anew on each call, so an index may mean another screen once screens are
 * added or removed.
 */
#include "platform/fw/Screens.h"

#include <QGuiApplication>
#include <QScreen>

namespace fw {
namespace {

QList<QScreen*> PrimaryFirst() {
    QList<QScreen*> screens = QGuiApplication::screens();
    // Without a primary screen removeOne finds nothing and the order stays as Qt gave it.
    if (QScreen* primary = QGuiApplication::primaryScreen(); screens.removeOne(primary))
        screens.prepend(primary);
    return screens;
}

}  // namespace

int ScreenCount() {
    return static_cast<int>(PrimaryFirst().size());
}

ScreenArea Screen(int index) {
    const QList<QScreen*> screens = PrimaryFirst();
    if (index < 0 || index >= screens.size())
        return {};
    const QRect all = screens.at(index)->geometry();
    const QRect free = screens.at(index)->availableGeometry();
    return {all.left(),  all.top(),  all.width(),  all.height(),
            free.left(), free.top(), free.width(), free.height()};
}

QRect MovedInside(const QRect& rect, const QRect& area) {
    QRect moved = rect;
    if (moved.right() > area.right())
        moved.moveRight(area.right());
    if (moved.bottom() > area.bottom())
        moved.moveBottom(area.bottom());
    // Left and top come last so that they win for a rectangle that is too large: 120 wide in an
    // area of 0 to 99, it is first moved to -20, then back to 0.
    if (moved.left() < area.left())
        moved.moveLeft(area.left());
    if (moved.top() < area.top())
        moved.moveTop(area.top());
    return moved;
}

}  // namespace fw
