/*
 * Keeps the program's windows in one front-to-back list and governs how they show, close and take
 * keys. Construction, Show and activation put a window first; Close and the destructor take it
 * off. A close request from the system goes through closeEvent to TryClose, where CancelClose may
 * refuse, and then to Close, which hides the window and leaves its deletion to the event loop.
 * Windows without a menu bar of their own borrow the application's shortcuts when shown.
 */
#include "platform/fw/Window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>
#include <utility>

#include "platform/fw/Application.h"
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
    // Walks a copy, because each destructor removes its window from the real list.
    for (Window* window : QList<Window*>(Windows()))
        delete window;
    // Windows closed earlier are off the list but may still wait for their deferred deletion; this
    // carries it out now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Add(Window* window) {
    Windows().prepend(window);
}

void Remove(Window* window) {
    Windows().removeOne(window);
}

void BringToFront(Window* window) {
    // A window that is not listed is not put back, so a late activation cannot return a closed one
    // to the list.
    if (Windows().removeOne(window))
        Windows().prepend(window);
}

}  // namespace WindowList

namespace {

ShortcutOwner& TheShortcutOwner() {
    static ShortcutOwner owner;
    return owner;
}

}  // namespace

ShortcutOwner SetShortcutOwner(ShortcutOwner owner) {
    // Hands back the former owner, so that a caller can restore it later.
    return std::exchange(TheShortcutOwner(), std::move(owner));
}

Window::Window(QWidget* parent) : QMainWindow(parent) {
    WindowList::Add(this);
}

Window::~Window() {
    // After Close the window is already off the list, and this finds nothing to remove.
    WindowList::Remove(this);
}

void Window::Show() {
    show();
    raise();
    activateWindow();
    // Moves the window to the front of the list at once, without waiting for the activation event.
    WindowList::BringToFront(this);
}

void Window::Close() {
    if (closed_)
        return;
    closed_ = true;
    hide();
    WindowList::Remove(this);
    // Deferred because Close can run inside one of the window's own event handlers, as it does
    // from closeEvent.
    deleteLater();
}

void Window::ShowModal() {
    // Set before showing, since Qt does not apply a change of modality to a window already
    // visible.
    setWindowModality(Qt::ApplicationModal);
    Show();
    QEventLoop loop;
    // The loop ends when the window hides or goes; it may be freed while the loop runs.
    QPointer<Window> self(this);
    // self is tested first, as the other two conditions read the window. Waiting for events keeps
    // the loop from spinning.
    while (self && self->isVisible() && !self->closed_)
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    if (self)
        setWindowModality(Qt::NonModal);
}

void Window::KeepInsideScreen() {
    const QRect frame = frameGeometry();
    // The screen under the frame's centre decides; if the centre lies on none, the window's own
    // screen is used.
    const QScreen* shows = QGuiApplication::screenAt(frame.center());
    if (!shows)
        shows = screen();
    if (!shows)
        return;
    const QRect inside = MovedInside(frame, shows->availableGeometry());
    // Applied as a shift: a frame reaching 30 pixels past the right edge, and otherwise inside,
    // moves 30 to the left.
    if (inside != frame)
        move(pos() + (inside.topLeft() - frame.topLeft()));
}

void Window::KeepAbove(Window* owner) {
    if (!owner || owner == this || !owner->isVisible() || isVisible())
        return;
    // winId() makes Qt create the native window; before that windowHandle() may be null.
    owner->winId();
    winId();
    windowHandle()->setTransientParent(owner->windowHandle());
}

void Window::SetMenuBar(fw::MenuBar* bar) {
    // The bar's own shortcuts take over; two actions on one key would cancel each other.
    qDeleteAll(applicationShortcuts_);
    // The actions are gone, so their pointers must go too; the empty list also lets showEvent add
    // them again when there is no own bar.
    applicationShortcuts_.clear();
    menuBar_ = bar;
    delete menuBarView_;
    menuBarView_ = bar ? new MenuBarView(*bar, *this) : nullptr;
    if (!bar)
        setMenuBar(nullptr);
}

void Window::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    Application* app = Application::Instance();
    // A list that is already filled means an earlier show added the actions; adding them twice
    // would put two on each key.
    if (menuBar_ || !applicationShortcuts_.isEmpty() || !app || !app->MenuBar())
        return;
    applicationShortcuts_ = AddShortcutActions(*app->MenuBar(), *this,
                                               [this](const QString& name) { RunApplicationShortcut(name); });
}

void Window::RunApplicationShortcut(const QString& itemName) {
    Application* app = Application::Instance();
    if (!app)
        return;
    Window* target = this;
    // This window comes first if it handles the item. Otherwise the shortcut owner may name
    // another window, and a null answer leaves this one as the target.
    if (!Handlers().Find(itemName) && TheShortcutOwner())
        if (Window* owner = TheShortcutOwner()(*this))
            target = owner;
    app->ChooseMenuItem(itemName, nullptr, target);
}

void Window::SetDialogButtons(QPushButton* defaultButton, QPushButton* cancelButton) {
    defaultButton_ = defaultButton;
    cancelButton_ = cancelButton;
    if (defaultButton)
        defaultButton->setDefault(true);
}

void Window::keyPressEvent(QKeyEvent* event) {
    const bool isDefault = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QPushButton* button = isDefault                        ? defaultButton_.data()
                          : event->key() == Qt::Key_Escape ? cancelButton_.data()
                                                           : nullptr;
    // With a hidden or disabled button, or none, the key goes on to the ordinary handling.
    if (button && button->isVisible() && button->isEnabled()) {
        button->click();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// True means the window is closed, now or before; false means CancelClose refused and it stays
// open.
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
    // The event comes both on gaining and on losing activation; only the gain reorders the list.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        WindowList::BringToFront(this);
    QMainWindow::changeEvent(event);
}

}  // namespace fw
