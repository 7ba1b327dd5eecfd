#include "sync/console/ConsoleEngine.h"

#include <QCursor>
#include <QMenu>

#include "movie/Mov.h"

namespace console {
namespace {

class MovieWindowEngine : public ConsoleEngine {
  public:
    void syncdelta(double delta) override { fw::Instance<Mov>().syncdelta(delta); }
    void sync(double offset, int track) override { fw::Instance<Mov>().sync(offset, track); }
    void durdelta(double delta) override { fw::Instance<Mov>().durdelta(delta); }
    void dur(double end, int track) override { fw::Instance<Mov>().dur(end, track); }
};

ConsoleEngine* current = nullptr;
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
    return static_cast<int>(menu.actions().indexOf(chosen));
}

}  // namespace

ConsoleEngine& Engine() {
    static MovieWindowEngine movieWindow;
    return current ? *current : movieWindow;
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
