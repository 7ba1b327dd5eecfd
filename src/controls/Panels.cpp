#include "controls/Panels.h"

#include <QStackedWidget>

namespace KvlGlobals {
namespace {
// Calls test(panel, page) for each page panel above the control, from the nearest up, with the
// panel's child that holds the control; stops at the first True.
template <typename Test>
bool AnyPanelAbove(const QWidget* control, Test test) {
    for (const QWidget* page = control; page && !page->isWindow(); page = page->parentWidget()) {
        if (const auto* panel = qobject_cast<const QStackedWidget*>(page->parentWidget()))
            if (test(panel, page))
                return true;
    }
    return false;
}
}  // namespace

bool IsOnAHiddenPanel(const QWidget* control) {
    return AnyPanelAbove(control, [](const QStackedWidget* panel, const QWidget* page) {
        return panel->currentWidget() != page;
    });
}

bool IsOnADisabledPanel(const QWidget* control) {
    return AnyPanelAbove(control,
                         [](const QStackedWidget* panel, const QWidget*) { return !panel->isEnabled(); });
}

}  // namespace KvlGlobals
