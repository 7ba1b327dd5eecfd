/*
 * Keeps at most one entry on Qt's override cursor stack, using a flag to pair each push with one
 * restore.
 */
#include "movie/Pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace movie {
namespace {

bool hidden = false;

}  // namespace

void HidePointer() {
    if (hidden)
        return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    hidden = true;
}

void ShowPointer() {
    if (!hidden)
        return;
    QGuiApplication::restoreOverrideCursor();
    hidden = false;
}

bool PointerHidden() {
    return hidden;
}

}  // namespace movie
