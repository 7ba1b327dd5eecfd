#include "app/stubs/Windows.h"

#include <QCursor>

#include "app/ChangeSnapshot.h"
#include "app/Globals.h"
#include "app/MenuBar1.h"
#include "app/WindowLookup.h"
#include "platform/fw/Message.h"
#include "prefs/KvlPrefsManager.h"

Con::Con() : Fader(new controls::KvlWindowFader(this)) {
    Fader->Listen(this);
}

void Con::size(int mode) {
    LastSizeMode = mode;
    // Floats beside the movie window without taking the front from it.
    fw::Window* front = fw::WindowList::FrontWindow();
    setAttribute(Qt::WA_ShowWithoutActivating);
    show();
    if (front && front != this)
        fw::WindowList::BringToFront(front);
    IsVisible = true;
}

void Con::MoveToScreen(int /*screen*/) {}

bool Con::IsMouseInsideMyWindow() const {
    const QPoint p = mapFromGlobal(QCursor::pos());
    return p.x() >= 0 && p.x() <= width() && p.y() >= 0 && p.y() <= height();
}

void PrefsWin::WinClose() {
    KvlPrefsManager::SavePrefs();
    Close();
}
