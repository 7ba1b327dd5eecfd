/*
 * Answers by window name whether a window is open and which screen it stands on. Names are matched
 * without regard to case, and an unknown one brings a message and a neutral result, false or 0.
 * The open check walks the window list until a window's class fits the name. The screen lookup
 * makes that check before it takes the window's geometry, then tries the centre and the corners
 * against the screens.
 */
#include "app/WindowLookup.h"

#include <functional>
#include <map>

#include "app/stubs/Windows.h"
#include "platform/fw/Application.h"
#include "platform/fw/Message.h"
#include "platform/fw/Screens.h"

namespace Globals {
namespace {

using ClassTest = std::function<bool(fw::Window*)>;

// Builds a test by dynamic_cast, so a window of a derived class passes too and a null pointer
// fails.
template <class W>
ClassTest IsA() {
    return [](fw::Window* w) { return dynamic_cast<W*>(w) != nullptr; };
}

// The keys must be lower case, since IsWindowOpen lowers the name before looking it up.
const std::map<QString, ClassTest>& WindowClasses() {
    static const std::map<QString, ClassTest> classes{
        {QStringLiteral("mov"), IsA<Mov>()},
        {QStringLiteral("con"), IsA<Con>()},
        {QStringLiteral("info"), IsA<Info>()},
        {QStringLiteral("textinsert"), IsA<TextInsert>()},
        {QStringLiteral("timeinsert"), IsA<TimeInsert>()},
        {QStringLiteral("crop"), IsA<Crop>()},
        {QStringLiteral("tcgen"), IsA<TCgen>()},
        {QStringLiteral("ratio"), IsA<Ratio>()},
    };
    return classes;
}

bool Inside(const fw::ScreenArea& s, int x, int y) {
    // The edges themselves count as outside: a screen at Left 0 with Width 1920 holds x from 1 to
    // 1919.
    return s.Left < x && x < s.Left + s.Width && s.Top < y && y < s.Top + s.Height;
}

// The first screen, from 0, that holds the point.
std::optional<int32_t> ScreenHolding(const std::vector<fw::ScreenArea>& screens, int x, int y) {
    for (size_t i = 0; i < screens.size(); ++i) {
        const bool inside = Inside(screens[i], x, y);
        fw::YieldToOtherThreads();
        if (inside)
            return int32_t(i);
    }
    return std::nullopt;
}

}  // namespace

int32_t ScreenOfBounds(int left, int top, int width, int height, const std::vector<fw::ScreenArea>& screens) {
    if (screens.size() <= 1)
        return 0;
    if (auto s = ScreenHolding(screens, left + width / 2, top + height / 2))
        return *s;
    // Reached when the centre lies on no screen. A window at (100, 50) of 400 by 300 tries (100,
    // 49), (500, 49), (100, 350) and (500, 350); the first hit wins, and screen 0 is the fallback.
    const int corners[4][2] = {
        {left, top - 1}, {left + width, top - 1}, {left, top + height}, {left + width, top + height}};
    for (const auto& corner : corners)
        if (auto s = ScreenHolding(screens, corner[0], corner[1]))
            return *s;
    return 0;
}

bool IsWindowOpen(const QString& name) {
    // The name is checked before the list is walked: one message for a wrong name.
    const auto found = WindowClasses().find(name.toLower());
    if (found == WindowClasses().end()) {
        fw::MsgBox(QStringLiteral("Error No.99: Change Programmer. - Globals, IsWindowOpen"));
        return false;
    }
    for (int i = 0; i < fw::WindowList::WindowCount(); ++i) {
        if (found->second(fw::WindowList::GetWindow(i)))
            return true;
        fw::YieldToOtherThreads();
    }
    return false;
}

int32_t GetScreen(const QString& name) {
    fw::Window* window = nullptr;
    const QString lower = name.toLower();
    if (lower == u"mov") {
        if (!IsWindowOpen(QStringLiteral("mov")))
            return 0;
        window = &fw::Instance<Mov>();
    } else if (lower == u"con") {
        if (!IsWindowOpen(QStringLiteral("con")))
            return 0;
        window = &fw::Instance<Con>();
    } else {
        fw::MsgBox(QStringLiteral("Error No.99: Change Programmer. - Globals,GetScreen"));
        return 0;
    }
    std::vector<fw::ScreenArea> screens;
    for (int i = 0; i < fw::ScreenCount(); ++i)
        screens.push_back(fw::Screen(i));
    const QRect g = window->geometry();
    return ScreenOfBounds(g.left(), g.top(), g.width(), g.height(), screens);
}

}  // namespace Globals
