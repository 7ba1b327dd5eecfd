/*
 * Passes the console's calls to the engine in force and shows the step menu. A replacement set by
 * SetEngine comes first, then the movie window, then an engine that does nothing, so callers need
 * no null test. The pointers own nothing: whoever sets one must clear it before its object goes.
 */
#include "sync/console/ConsoleEngine.h"

#include <QCursor>
#include <QMenu>

#include "sync/console/MovieWindowLink.h"

namespace console {
namespace {

// The engine when no movie window is there to take the calls.
class NoEngine : public ConsoleEngine {
  public:
    void syncdelta(double) override {}
    void sync(double, int) override {}
    void durdelta(double) override {}
    void dur(double, int) override {}
};

ConsoleEngine* current = nullptr;
MovieWindowLink* movieWindow = nullptr;
StepMenuShower shower;

std::optional<int> PopUpAtMouse(const std::vector<StepEntry>& entries) {
    QMenu menu;
    for (const StepEntry& entry : entries) {
        QAction* action = menu.addAction(entry.caption);
        action->setCheckable(true);
        action->setChecked(entry.checked);
    }
    QAction* chosen = menu.exec(QCursor::pos());
    if (!chosen)
        return std::nullopt;
    // One action is added for each entry in order, so the action's place in the menu is the
    // entry's index.
    return static_cast<int>(menu.actions().indexOf(chosen));
}

}  // namespace

// The choice is made anew at each call, so a kept reference could outlast a change of engine.
ConsoleEngine& Engine() {
    static NoEngine none;
    if (current)
        return *current;
    return movieWindow ? static_cast<ConsoleEngine&>(*movieWindow) : none;
}

MovieWindowLink* MovieWindow() {
    return movieWindow;
}

void SetMovieWindow(MovieWindowLink* link) {
    movieWindow = link;
}

ConsoleEngine* SetEngine(ConsoleEngine* engine) {
    ConsoleEngine* previous = current;
    current = engine;
    return previous;
}

StepMenuShower SetStepMenuShower(StepMenuShower replacement) {
    StepMenuShower previous = std::move(shower);
    shower = std::move(replacement);
    return previous;
}

std::optional<int> ShowStepMenu(const std::vector<StepEntry>& entries) {
    return shower ? shower(entries) : PopUpAtMouse(entries);
}

}  // namespace console
