/*
 * Finds windows by walking the window list and comparing class names, and works out which screen a
 * window lies on. OpenWindow takes its class names from one table, while GetScreen accepts two
 * short names and spells out their classes itself. These searches yield to other threads between
 * steps, so the window list can change while they run; MovieWindow walks the list without
 * yielding.
 */
#include "state/WindowLookup.h"

#include <functional>
#include <map>

#include "platform/fw/Window.h"
#include "platform/fw/Application.h"
#include "platform/fw/Message.h"
#include "platform/fw/Screens.h"

namespace Globals {
namespace {

// The window classes by the short names the program uses for them. Windows are told apart by
// their class name, so that the state needs none of their headers.
const std::map<QString, QString>& WindowClasses() {
    // The keys must be lower case, because OpenWindow lowers the name before looking it up.
    static const std::map<QString, QString> classes{
        {QStringLiteral("mov"), QStringLiteral("Mov")},
        {QStringLiteral("con"), QStringLiteral("Con")},
        {QStringLiteral("info"), QStringLiteral("Info")},
        {QStringLiteral("textinsert"), QStringLiteral("TextInsert")},
        {QStringLiteral("timeinsert"), QStringLiteral("TimeInsert")},
        {QStringLiteral("crop"), QStringLiteral("Crop")},
        {QStringLiteral("tcgen"), QStringLiteral("TCgen")},
        {QStringLiteral("ratio"), QStringLiteral("Ratio")},
    };
    return classes;
}

// The class name without its namespace.
QString ClassNameOf(const fw::Window* window) {
    // For "app::Mov" the last colon is at 4, so the text from 5 on, "Mov", is left. Without a
    // colon lastIndexOf gives -1 and the whole name stays. A window class without Q_OBJECT would
    // report the name of its base class here.
    const QString name = QString::fromLatin1(window->metaObject()->className());
    return name.mid(name.lastIndexOf(u':') + 1);
}

bool Inside(const fw::ScreenArea& s, int x, int y) {
    return s.Left < x && x < s.Left + s.Width && s.Top < y && y < s.Top + s.Height;
}

// The first screen, from 0, that holds the point.
std::optional<int32_t> ScreenHolding(const std::vector<fw::ScreenArea>& screens, int x, int y) {
    for (size_t i = 0; i < screens.size(); ++i) {
        // The yield stands between the test and the return, so even a hit on the first screen
        // yields once.
        const bool inside = Inside(screens[i], x, y);
        fw::YieldToOtherThreads();
        if (inside)
            return int32_t(i);
    }
    return std::nullopt;
}

}  // namespace

// With screens spanning x 0 to 1920 and 1920 to 3840, a window at left 1800 and 400 wide has its
// centre at 2000 and gives 1. At left 1720 the centre is 1920, on the shared edge and so on
// neither screen, and the corners decide.
int32_t ScreenOfBounds(int left, int top, int width, int height, const std::vector<fw::ScreenArea>& screens) {
    if (screens.size() <= 1)
        return 0;
    if (auto s = ScreenHolding(screens, left + width / 2, top + height / 2))
        return *s;
    // Tried in the order top left, top right, bottom left, bottom right; the first corner on a
    // screen wins, however little of the window lies there.
    const int corners[4][2] = {
        {left, top - 1}, {left + width, top - 1}, {left, top + height}, {left + width, top + height}};
    for (const auto& corner : corners)
        if (auto s = ScreenHolding(screens, corner[0], corner[1]))
            return *s;
    return 0;
}

// The count is read again on each turn, since a yield can let windows come and go. A match is
// returned before the next yield, so the pointer has just come from the list.
static fw::Window* OpenWindowOfClass(const QString& className, bool yielding) {
    for (int i = 0; i < fw::WindowList::WindowCount(); ++i) {
        fw::Window* window = fw::WindowList::GetWindow(i);
        if (ClassNameOf(window) == className)
            return window;
        if (yielding)
            fw::YieldToOtherThreads();
    }
    return nullptr;
}

fw::Window* OpenWindow(const QString& name) {
    // The name is checked before the list is walked: one message for a wrong name.
    const auto found = WindowClasses().find(name.toLower());
    if (found == WindowClasses().end()) {
        fw::MsgBox(QStringLiteral("Error No.99: Change Programmer. - Globals, IsWindowOpen"));
        return nullptr;
    }
    return OpenWindowOfClass(found->second, true);
}

fw::Window* MovieWindow() {
    return OpenWindowOfClass(WindowClasses().at(QStringLiteral("mov")), false);
}

bool IsWindowOpen(const QString& name) {
    return OpenWindow(name) != nullptr;
}

int32_t GetScreen(const QString& name) {
    fw::Window* window = nullptr;
    const QString lower = name.toLower();
    if (lower == u"mov") {
        window = OpenWindowOfClass(QStringLiteral("Mov"), true);
    } else if (lower == u"con") {
        window = OpenWindowOfClass(QStringLiteral("Con"), true);
    } else {
        fw::MsgBox(QStringLiteral("Error No.99: Change Programmer. - Globals,GetScreen"));
        return 0;
    }
    if (!window)
        return 0;
    std::vector<fw::ScreenArea> screens;
    for (int i = 0; i < fw::ScreenCount(); ++i)
        screens.push_back(fw::Screen(i));
    const QRect g = window->geometry();
    return ScreenOfBounds(g.left(), g.top(), g.width(), g.height(), screens);
}

}  // namespace Globals
