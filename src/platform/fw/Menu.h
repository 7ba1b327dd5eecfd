#pragma once
// Menus as data: a tree of named items, found by name without regard to case. Handlers are
// bound by item name to the application object and to windows; a command goes to the front
// window's handler of that name, else to the application's. Before a menu opens and before a
// command runs, the enabling pass decides what can be chosen.

#include <QKeySequence>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace fw {

class MenuItem {
  public:
    enum class Role { Normal, About, Preferences, Quit };

    explicit MenuItem(QString name, QString text = {}, QString shortcut = {}, bool autoEnable = true,
                      Role role = Role::Normal);
    virtual ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    QString Name;
    QString Text;              // "-" makes a separator
    QString KeyboardShortcut;  // "Ctrl+Shift+S": modifiers, then the key after the last "+"
    bool AutoEnable;
    bool Enabled = true;  // decided by the enabling pass
    bool Checked = false;
    Role role;

    bool IsSeparator() const { return Text == u"-"; }

    MenuItem& Append(std::unique_ptr<MenuItem> item);
    int Count() const { return static_cast<int>(items_.size()); }
    MenuItem& Item(int index) const { return *items_.at(index); }
    // This item or the first of its descendants of that name (ignoring case), or null.
    MenuItem* Child(const QString& name);

  private:
    std::vector<std::unique_ptr<MenuItem>> items_;
};

// The menu bar is the root item; its items are the menus.
class MenuBar : public MenuItem {
  public:
    explicit MenuBar(QString name = QStringLiteral("MenuBar")) : MenuItem(std::move(name)) {}
};

// "Ctrl+Shift+S" as a key sequence; "Cmd" is read as Ctrl, "Option" as Alt. Empty text gives
// an empty sequence.
QKeySequence ShortcutSequence(const QString& shortcut);

// Menu handlers by item name, ignoring case. A handler returns whether it handled the command.
class MenuHandlers {
  public:
    using Handler = std::function<bool()>;
    void Add(const QString& itemName, Handler handler);
    const Handler* Find(const QString& itemName) const;

  private:
    std::map<QString, Handler> handlers_;
};

// Anything that takes menu commands: the application object and windows.
class MenuTarget {
  public:
    virtual ~MenuTarget() = default;
    void AddMenuHandler(const QString& itemName, MenuHandlers::Handler handler) {
        handlers_.Add(itemName, std::move(handler));
    }
    const MenuHandlers& Handlers() const { return handlers_; }
    // The menu update: enable, disable or mark items for the present state.
    virtual void EnableMenuItems() {}

  private:
    MenuHandlers handlers_;
};

// The enabling pass: every item starts enabled exactly when it has AutoEnable; then the front
// window's EnableMenuItems runs, then the application's. Either target may be null.
void UpdateMenuEnabling(MenuItem& bar, MenuTarget* front, MenuTarget* application);

// Runs the enabling pass, then, when the item exists and is enabled, its handler: the front
// window's of that name, else the application's. Gives the handler's result, or nothing when
// the item cannot be chosen or no handler is bound.
std::optional<bool> ChooseMenuItem(MenuItem& bar, const QString& itemName, MenuTarget* front,
                                   MenuTarget* application);

}  // namespace fw
