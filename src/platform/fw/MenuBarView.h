#pragma once
// Shows a MenuBar in a window's QMenuBar. Menus are rebuilt from the data each time they open,
// after the enabling pass; the shortcuts live on the window and always reach the dispatch,
// which runs the pass again before it carries out a command.

#include <QList>
#include <QObject>
#include <functional>

#include "platform/fw/Menu.h"

class QAction;
class QMainWindow;
class QMenu;
class QWidget;

namespace fw {

class MenuBarView : public QObject {
    Q_OBJECT
  public:
    MenuBarView(MenuBar& bar, QMainWindow& window);
    // Rebuilds the menus and the shortcuts from the data.
    void Rebuild();

  private:
    void FillMenu(QMenu& menu, MenuItem& item);

    MenuBar& bar_;
    QMainWindow& window_;
    QList<QAction*> shortcuts_;
};

// Gives `window` one shortcut action for every item of `item` (and below) that has a shortcut;
// each calls `dispatch` with the item's name. Returns the actions, owned by the window.
QList<QAction*> AddShortcutActions(MenuItem& item, QWidget& window,
                                   const std::function<void(const QString&)>& dispatch);

// The enabling pass for the bar with the front window and the application object, then
// the command itself (see Application::ChooseMenuItem).
void RunEnablingPass(MenuBar& bar);
void DispatchMenuItem(MenuBar& bar, const QString& itemName);

}  // namespace fw
