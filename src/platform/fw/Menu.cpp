/*
 * Holds the menu tree and decides which item may run and who runs it. ChooseMenuItem first runs
 * UpdateMenuEnabling, which resets each item and lets the targets adjust the result, and only then
 * looks at the item and searches for a handler. Items and handlers are linked by name alone, so
 * renaming an item without rebinding its handler cuts the link.
 */
#include "platform/fw/Menu.h"

namespace fw {

MenuItem::MenuItem(QString name, QString text, QString shortcut, bool autoEnable, Role r)
    : Name(std::move(name)),
      Text(std::move(text)),
      KeyboardShortcut(std::move(shortcut)),
      AutoEnable(autoEnable),
      role(r) {}

MenuItem::~MenuItem() = default;

// Takes ownership; the returned reference stays valid as the list grows, because the items are
// held by pointer.
MenuItem& MenuItem::Append(std::unique_ptr<MenuItem> item) {
    items_.push_back(std::move(item));
    return *items_.back();
}

// Searches depth first, in menu order, so of two items with the same name the earlier one hides
// the later.
MenuItem* MenuItem::Child(const QString& name) {
    if (Name.compare(name, Qt::CaseInsensitive) == 0)
        return this;
    for (const auto& item : items_)
        if (MenuItem* found = item->Child(name))
            return found;
    return nullptr;
}

QKeySequence ShortcutSequence(const QString& shortcut) {
    if (shortcut.isEmpty())
        return {};
    // The key may itself be "+", so the separator is searched before the last character.
    const qsizetype last = shortcut.size() < 2 ? -1 : shortcut.lastIndexOf(u'+', shortcut.size() - 2);
    const QString key = last < 0 ? shortcut : shortcut.mid(last + 1);
    QString portable;
    if (last > 0) {
        // Modifiers that are not recognised are dropped, and the rest of the shortcut still
        // applies.
        for (const QString& modifier : shortcut.left(last).split(u'+', Qt::SkipEmptyParts)) {
            const QString m = modifier.trimmed().toLower();
            if (m == u"cmd" || m == u"command" || m == u"ctrl" || m == u"control")
                portable += QStringLiteral("Ctrl+");
            else if (m == u"shift")
                portable += QStringLiteral("Shift+");
            else if (m == u"alt" || m == u"option")
                portable += QStringLiteral("Alt+");
        }
    }
    return QKeySequence::fromString(portable + key, QKeySequence::PortableText);
}

void MenuHandlers::Add(const QString& itemName, Handler handler) {
    // A second handler for the same name replaces the first.
    handlers_[itemName.toLower()] = std::move(handler);
}

const MenuHandlers::Handler* MenuHandlers::Find(const QString& itemName) const {
    const auto it = handlers_.find(itemName.toLower());
    return it == handlers_.end() ? nullptr : &it->second;
}

namespace {

void ResetEnabling(MenuItem& item) {
    item.Enabled = item.AutoEnable;
    for (int i = 0; i < item.Count(); ++i)
        ResetEnabling(item.Item(i));
}

}  // namespace

void UpdateMenuEnabling(MenuItem& bar, MenuTarget* front, MenuTarget* application) {
    ResetEnabling(bar);
    // The bar and its menus stay open to the user; only commands are decided.
    bar.Enabled = true;
    // The application runs last, so its settings win where both change the same item.
    if (front)
        front->EnableMenuItems();
    if (application)
        application->EnableMenuItems();
}

std::optional<bool> ChooseMenuItem(MenuItem& bar, const QString& itemName, MenuTarget* front,
                                   MenuTarget* application) {
    // The flags may date from an earlier state of the program, so they are decided again before
    // they are trusted.
    UpdateMenuEnabling(bar, front, application);
    const MenuItem* item = bar.Child(itemName);
    if (!item || !item->Enabled || item->IsSeparator())
        return std::nullopt;
    for (MenuTarget* target : {front, application}) {
        if (!target)
            continue;
        // The first target with a handler settles the matter: if the front window's handler
        // returns false, the application's is not tried.
        if (const auto* handler = target->Handlers().Find(itemName))
            return (*handler)();
    }
    return std::nullopt;
}

}  // namespace fw
