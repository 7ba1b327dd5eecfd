#pragma once
// Windows. Every window class has one implicit instance, made hidden by its accessor
// (Instance<W>()) on first use. A window is in the list of open windows from its creation
// until it is closed, visible or not; hiding keeps it there, closing takes it out, and the
// next access to the accessor makes a new instance.

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <functional>

#include "platform/fw/Menu.h"

namespace fw {

class MenuBarView;
class Window;

class Window : public QMainWindow, public MenuTarget {
    Q_OBJECT
  public:
    explicit Window(QWidget* parent = nullptr);
    ~Window() override;

    // Makes the window visible and the front window.
    void Show();
    void Hide() { hide(); }
    // Hides the window, takes it out of the window list and frees it at the next turn of the
    // event loop. The close box comes here too, unless CancelClose refuses.
    void Close();
    bool IsClosed() const { return closed_; }
    // Asks the window as its close box does (CancelClose) and closes it when it agrees; false
    // when it stays open.
    bool TryClose();
    // Shows the window modally and returns when it is hidden or closed.
    void ShowModal();
    // Moves the window so that its frame, title bar included, lies inside the available area of
    // the screen that shows it (the top-left corner inside when it is larger).
    void KeepInsideScreen();
    // Redraws the window; the whole content is repainted, which erases the background.
    void Refresh() { update(); }
    // Keeps this window above `owner`, the window it works on, for as long as both are shown
    // (full screen too), as a window manager keeps a window's transients above it. Window
    // managers read this when the window is mapped, and ignore a window they do not know yet:
    // call it before showing this window, while the owner is shown; otherwise it does nothing.
    void KeepAbove(Window* owner);

    // Shows the bar in this window. The bar is not owned and must outlive the window.
    void SetMenuBar(fw::MenuBar* bar);
    fw::MenuBar* MenuBar() const { return menuBar_; }
    // A window without a menu bar of its own carries the application bar's shortcuts from its
    // first show on; a command it binds no handler for goes to its ShortcutOwner's window.

  protected:
    // The close box: return true to keep the window open.
    virtual bool CancelClose() { return false; }

    // The buttons that Return (and Enter) and Escape press while they are shown and enabled, when
    // no control takes the key; either may be null. The first becomes the default button.
    void SetDialogButtons(QPushButton* defaultButton, QPushButton* cancelButton);

    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void RunApplicationShortcut(const QString& itemName);

    bool closed_ = false;
    QList<QAction*> applicationShortcuts_;
    fw::MenuBar* menuBar_ = nullptr;
    MenuBarView* menuBarView_ = nullptr;
    QPointer<QPushButton> defaultButton_, cancelButton_;
};

// The window whose menu commands the shortcuts of a window without a menu bar carry out when that
// window binds no handler for them; null for the application's handlers alone. The program sets
// it (a movie's console acts for the movie window). Returns the previous one.
using ShortcutOwner = std::function<Window*(const Window& window)>;
ShortcutOwner SetShortcutOwner(ShortcutOwner owner);

// The list of open windows, front first.
namespace WindowList {

int WindowCount();
// Null outside 0 to WindowCount() - 1.
Window* GetWindow(int index);
// The frontmost visible window, or null.
Window* FrontWindow();
// Frees every window; at the end of the program and between tests.
void DeleteAll();

// For Window itself.
void Add(Window* window);
void Remove(Window* window);
void BringToFront(Window* window);

}  // namespace WindowList

// The implicit instance of a window class: made hidden on first use, made anew after Close.
template <class W>
W& Instance() {
    static QPointer<W> current;
    if (!current || current->IsClosed())
        current = new W();
    return *current;
}

// Whether a window of class W (or a subclass) is in the window list; makes nothing.
template <class W>
bool IsWindowOfClassOpen() {
    for (int i = 0; i < WindowList::WindowCount(); ++i)
        if (dynamic_cast<W*>(WindowList::GetWindow(i)))
            return true;
    return false;
}

}  // namespace fw
