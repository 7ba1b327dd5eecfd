/*
 * Mirrors the menu tree into Qt menus and feeds the user's choices back by item name. Opening a
 * top-level menu runs the enabling pass and refills that menu from the data; picking an entry or
 * pressing a shortcut ends in DispatchMenuItem. Both free functions go through the application
 * object when there is one, and otherwise work with the front window alone.
 */
#include "platform/fw/MenuBarView.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "platform/fw/Application.h"
#include "platform/fw/Window.h"

namespace fw {

void RunEnablingPass(MenuBar& bar) {
    if (Application* app = Application::Instance())
        app->UpdateMenus(&bar);
    else
        UpdateMenuEnabling(bar, WindowList::FrontWindow(), nullptr);
}

void DispatchMenuItem(MenuBar& bar, const QString& itemName) {
    if (Application* app = Application::Instance())
        app->ChooseMenuItem(itemName, &bar);
    else
        ChooseMenuItem(bar, itemName, WindowList::FrontWindow(), nullptr);
}

// The window becomes the parent and so deletes the view. The bar is only referenced and must
// outlive it.
MenuBarView::MenuBarView(MenuBar& bar, QMainWindow& window) : QObject(&window), bar_(bar), window_(window) {
    Rebuild();
}

void MenuBarView::Rebuild() {
    QMenuBar* menuBar = window_.menuBar();
    menuBar->clear();
    for (int i = 0; i < bar_.Count(); ++i) {
        MenuItem& item = bar_.Item(i);
        QMenu* menu = menuBar->addMenu(item.Text);
        // The handler keeps the name, not the item, and looks it up at each opening, so an item
        // removed or replaced in the meantime does no harm.
        const QString name = item.Name;
        connect(menu, &QMenu::aboutToShow, this, [this, menu, name] {
            RunEnablingPass(bar_);
            if (MenuItem* current = bar_.Child(name))
                FillMenu(*menu, *current);
        });
        // Fills the menu at once, so that it has entries before it is first opened; the enabling
        // pass has not been run here.
        FillMenu(*menu, item);
    }
    // The old actions must go first: two actions with the same keys in one window make the
    // shortcut ambiguous, and Qt then triggers neither.
    qDeleteAll(shortcuts_);
    shortcuts_ =
        AddShortcutActions(bar_, window_, [this](const QString& name) { DispatchMenuItem(bar_, name); });
}

// Submenus are filled by recursion and have no refresh of their own; they are renewed when their
// top-level menu opens.
void MenuBarView::FillMenu(QMenu& menu, MenuItem& item) {
    menu.clear();
    for (int i = 0; i < item.Count(); ++i) {
        MenuItem& entry = item.Item(i);
        if (entry.IsSeparator()) {
            menu.addSeparator();
            continue;
        }
        if (entry.Count() > 0) {
            FillMenu(*menu.addMenu(entry.Text), entry);
            continue;
        }
        // The shortcut is shown in the menu; the window's own shortcut actions carry it out.
        const QKeySequence keys = ShortcutSequence(entry.KeyboardShortcut);
        QString text = entry.Text;
        if (!keys.isEmpty())
            text += u'\t' + keys.toString(QKeySequence::NativeText);
        QAction* action = menu.addAction(text);
        action->setEnabled(entry.Enabled);
        // Must come before setChecked, which has no effect on an action that is not checkable.
        // Only checked entries are made checkable.
        action->setCheckable(entry.Checked);
        action->setChecked(entry.Checked);
        const QString name = entry.Name;
        connect(action, &QAction::triggered, this, [this, name] { DispatchMenuItem(bar_, name); });
    }
}

// Enabled is not consulted here: a disabled item gets its action too, and the decision falls when
// the command is dispatched.
QList<QAction*> AddShortcutActions(MenuItem& item, QWidget& window,
                                   const std::function<void(const QString&)>& dispatch) {
    QList<QAction*> actions;
    const QKeySequence keys = ShortcutSequence(item.KeyboardShortcut);
    if (!keys.isEmpty() && !item.IsSeparator()) {
        auto* action = new QAction(&window);
        action->setShortcut(keys);
        const QString name = item.Name;
        // Captures copies, since the action lives on after this call and the dispatch reference
        // may not.
        QObject::connect(action, &QAction::triggered, &window, [dispatch, name] { dispatch(name); });
        window.addAction(action);
        actions.append(action);
    }
    for (int i = 0; i < item.Count(); ++i)
        actions += AddShortcutActions(item.Item(i), window, dispatch);
    return actions;
}

}  // namespace fw
