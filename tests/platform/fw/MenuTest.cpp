/*
 * Covers menu lookup, enabling, dispatch and shortcut texts without showing a menu. ChooseMenuItem
 * first runs an update pass, in which items start from AutoEnable and the window's and then the
 * application's EnableMenuItems may change them. An item that is enabled after that goes to the
 * window's handler, or else to the application's. Target objects write updates and commands into
 * one shared log, so the tests can check the order across both.
 */
#include "platform/fw/Menu.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using fw::MenuItem;

// A bar with one menu: "Open" (AutoEnable off), "-", "Help" (AutoEnable on).
std::unique_ptr<fw::MenuBar> SmallBar() {
    auto bar = std::make_unique<fw::MenuBar>();
    MenuItem& file = bar->Append(std::make_unique<MenuItem>("FileMenu", "File"));
    file.Append(std::make_unique<MenuItem>("menuopen", "Open…", "Ctrl+O", false));
    file.Append(std::make_unique<MenuItem>("UntitledMenu1", "-"));
    file.Append(std::make_unique<MenuItem>("MenuHelp", "Help", "Ctrl+?", true));
    file.Append(std::make_unique<MenuItem>("menuquit", "Quit", "Ctrl+Q", true, MenuItem::Role::Quit));
    return bar;
}

// Records the order of the menu updates and of the commands it receives.
struct Target : fw::MenuTarget {
    // The log is held by reference and must outlive the target. In the initializers the bare names
    // in parentheses are the parameters, not the members.
    Target(std::vector<QString>& log, QString name) : log(log), name(std::move(name)) {}
    void EnableMenuItems() override {
        log.push_back(name + " update");
        if (enable)
            enable();
    }
    void Bind(const QString& item, bool result) {
        // The handler keeps a pointer to this target, which therefore must not move or go away
        // while the handler can still be called. It logs the name used for binding, not the name
        // of the item chosen.
        AddMenuHandler(item, [this, item, result] {
            log.push_back(name + " " + item);
            return result;
        });
    }
    std::vector<QString>& log;
    QString name;
    std::function<void()> enable;
};

TEST(Menu, ItemsAreFoundByNameIgnoringCase) {
    auto bar = SmallBar();
    for (const char* name : {"menuopen", "MENUOPEN", "MenuOpen"}) {
        ASSERT_NE(bar->Child(name), nullptr) << name;
        EXPECT_EQ(bar->Child(name)->Text, "Open…");
    }
    EXPECT_EQ(bar->Child("nosuchitem"), nullptr);
}

TEST(Menu, EnablingStartsFromAutoEnableThenFrontWindowThenApplication) {
    auto bar = SmallBar();
    std::vector<QString> log;
    Target window(log, "window"), app(log, "app");
    // The window enables Open; the application, running after it, has the last word on Help.
    window.enable = [&] {
        bar->Child("menuopen")->Enabled = true;
        bar->Child("MenuHelp")->Enabled = true;
    };
    app.enable = [&] { bar->Child("menuhelp")->Enabled = false; };
    // Clears the item by hand, so that finding it enabled below can be due to the window's hook
    // alone.
    bar->Child("menuopen")->Enabled = false;
    fw::UpdateMenuEnabling(*bar, &window, &app);
    EXPECT_EQ(log, (std::vector<QString>{"window update", "app update"}));
    EXPECT_TRUE(bar->Child("menuopen")->Enabled);
    EXPECT_FALSE(bar->Child("MenuHelp")->Enabled);

    // A later pass starts afresh: with nobody enabling it, Open is disabled again.
    window.enable = nullptr;
    app.enable = nullptr;
    fw::UpdateMenuEnabling(*bar, &window, &app);
    EXPECT_FALSE(bar->Child("menuopen")->Enabled);
    // The application had disabled Help in the first pass; it comes back because its AutoEnable is
    // on.
    EXPECT_TRUE(bar->Child("MenuHelp")->Enabled);
}

TEST(Menu, CommandGoesToTheFrontWindowFirstThenTheApplication) {
    struct Case {
        bool windowBinds;
        bool appBinds;
        std::vector<QString> expected;
        // What the handler returned, or empty when nobody took the command.
        std::optional<bool> result;
    };
    // In the first case the window's handler returns false, and that still settles the matter: the
    // application is not asked, though it has a handler too. Both updates are logged before the
    // command in every case.
    const Case cases[] = {
        {true, true, {"window update", "app update", "window MenuHelp"}, false},
        {false, true, {"window update", "app update", "app MenuHelp"}, true},
        {false, false, {"window update", "app update"}, std::nullopt},
    };
    for (const Case& c : cases) {
        auto bar = SmallBar();
        std::vector<QString> log;
        Target window(log, "window"), app(log, "app");
        // Bound under another letter case than the item's own name.
        if (c.windowBinds)
            window.Bind("menuHELP", false);
        if (c.appBinds)
            app.Bind("MENUhelp", true);
        EXPECT_EQ(fw::ChooseMenuItem(*bar, "MenuHelp", &window, &app), c.result);
        // The log holds the spelling used for binding; this brings it back to the item's own name
        // for the comparison.
        for (auto& entry : log)
            entry.replace("menuHELP", "MenuHelp").replace("MENUhelp", "MenuHelp");
        EXPECT_EQ(log, c.expected);
    }
}

TEST(Menu, DisabledItemsSeparatorsAndUnknownNamesAreNotCarriedOut) {
    auto bar = SmallBar();
    std::vector<QString> log;
    Target app(log, "app");
    app.Bind("menuopen", true);
    // A handler is bound to the separator on purpose: it must be refused for being a separator,
    // not for lack of a handler.
    app.Bind("UntitledMenu1", true);
    EXPECT_EQ(fw::ChooseMenuItem(*bar, "menuopen", nullptr, &app), std::nullopt);  // AutoEnable off
    EXPECT_EQ(fw::ChooseMenuItem(*bar, "UntitledMenu1", nullptr, &app), std::nullopt);
    EXPECT_EQ(fw::ChooseMenuItem(*bar, "nosuchitem", nullptr, &app), std::nullopt);
    // Each of the three attempts ran the update pass, even the one with an unknown name, and none
    // reached a handler.
    EXPECT_EQ(log, (std::vector<QString>(3, "app update")));

    // Enabling has to happen inside the hook: set directly, it would be lost when the next pass
    // starts again from AutoEnable.
    app.enable = [&] { bar->Child("menuopen")->Enabled = true; };
    EXPECT_EQ(fw::ChooseMenuItem(*bar, "menuopen", nullptr, &app), true);
}

TEST(Menu, ShortcutTextBecomesKeySequenceWithCtrlForTheCommandKey) {
    // "Cmd" and "Ctrl" give the same modifier. In "Ctrl++" the first plus separates and the second
    // is the key itself, so splitting at every plus would lose it. An empty text gives an empty
    // sequence.
    const struct {
        const char* text;
        QKeySequence expected;
    } cases[] = {
        {"Ctrl+O", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"Cmd+O", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"Ctrl+Shift+S", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {"Ctrl+,", QKeySequence(Qt::CTRL | Qt::Key_Comma)},
        {"Ctrl+?", QKeySequence(Qt::CTRL | Qt::Key_Question)},
        {"Ctrl+0", QKeySequence(Qt::CTRL | Qt::Key_0)},
        {"Ctrl++", QKeySequence(Qt::CTRL | Qt::Key_Plus)},
        {"", QKeySequence()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fw::ShortcutSequence(c.text), c.expected) << c.text;
}

}  // namespace
