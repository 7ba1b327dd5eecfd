#include "controls/KvlNumericalEditField.h"

#include <QShowEvent>

#include "controls/Panels.h"

namespace controls {
namespace {
bool IsWalkTarget(const QWidget* control) {
    return qobject_cast<const KvlNumericalEditField*>(control) && control->isEnabled() &&
           control->isVisibleTo(control->window()) && !KvlGlobals::IsOnADisabledPanel(control) &&
           !KvlGlobals::IsOnAHiddenPanel(control);
}
}  // namespace

KvlNumericalEditField::KvlNumericalEditField(QWidget* parent)
    : KvlEditField(parent),
      numeric_(logic(), surface(), [this](WalkDirection direction) { walkFocus(direction); }),
      defaultAlignment_(alignment()) {
    numeric_.events.KeyDown = [this](KeyPress key) { return KeyDown && KeyDown(key); };
    numeric_.events.ArrowPressed = [this](const QString& direction) {
        return ArrowPressed && ArrowPressed(direction);
    };
}

void KvlNumericalEditField::showEvent(QShowEvent* event) {
    KvlEditField::showEvent(event);
    if (opened_)
        return;
    opened_ = true;
    emit Open();
    if (alignment() == defaultAlignment_)
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// The window's controls in their order: depth first, each parent before its children, the
// children in the order they were made.
void KvlNumericalEditField::walkFocus(WalkDirection direction) {
    const QList<QWidget*> controls = window()->findChildren<QWidget*>();
    std::vector<bool> isTarget;
    isTarget.reserve(controls.size());
    for (const QWidget* control : controls)
        isTarget.push_back(IsWalkTarget(control));
    const int target = FocusWalkTarget(isTarget, static_cast<int>(controls.indexOf(this)), direction);
    if (target >= 0)
        controls[target]->setFocus(Qt::TabFocusReason);
}

}  // namespace controls
