#include "platform/fw/Window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>

#include "platform/fw/MenuBarView.h"
#include "platform/fw/Screens.h"

namespace fw {
namespace WindowList {
namespace {

QList<Window*>& Windows() {
    static QList<Window*> windows;
    return windows;
}

}  // namespace

int WindowCount() {
    return static_cast<int>(Windows().size());
}

Window* GetWindow(int index) {
    return index >= 0 && index < WindowCount() ? Windows().at(index) : nullptr;
}

Window* FrontWindow() {
    for (Window* window : Windows())
        if (window->isVisible())
            return window;
    return nullptr;
}

void DeleteAll() {
    for (Window* window : QList<Window*>(Windows()))
        delete window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Add(Window* window) {
    Windows().prepend(window);
}

void Remove(Window* window) {
    Windows().removeOne(window);
}

void BringToFront(Window* window) {
    if (Windows().removeOne(window))
        Windows().prepend(window);
}

}  // namespace WindowList

Window::Window(QWidget* parent) : QMainWindow(parent) {
    WindowList::Add(this);
}

Window::~Window() {
    WindowList::Remove(this);
}

void Window::Show() {
    show();
    raise();
    activateWindow();
    WindowList::BringToFront(this);
}

void Window::Close() {
    if (closed_)
        return;
    closed_ = true;
    hide();
    WindowList::Remove(this);
    deleteLater();
}

void Window::ShowModal() {
    setWindowModality(Qt::ApplicationModal);
    Show();
    QEventLoop loop;
    // The loop ends when the window hides or goes; it may be freed while the loop runs.
    QPointer<Window> self(this);
    while (self && self->isVisible() && !self->closed_)
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    if (self)
        setWindowModality(Qt::NonModal);
}

void Window::KeepInsideScreen() {
    const QRect frame = frameGeometry();
    const QScreen* shows = QGuiApplication::screenAt(frame.center());
    if (!shows)
        shows = screen();
    if (!shows)
        return;
    const QRect inside = MovedInside(frame, shows->availableGeometry());
    if (inside != frame)
        move(pos() + (inside.topLeft() - frame.topLeft()));
}

void Window::SetMenuBar(fw::MenuBar* bar) {
    menuBar_ = bar;
    delete menuBarView_;
    menuBarView_ = bar ? new MenuBarView(*bar, *this) : nullptr;
    if (!bar)
        setMenuBar(nullptr);
}

bool Window::TryClose() {
    if (closed_)
        return true;
    if (CancelClose())
        return false;
    Close();
    return true;
}

void Window::closeEvent(QCloseEvent* event) {
    event->ignore();  // Close decides the window's end itself
    TryClose();
}

void Window::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        WindowList::BringToFront(this);
    QMainWindow::changeEvent(event);
}

}  // namespace fw
