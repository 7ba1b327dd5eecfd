#include "controls/EditFieldLogic.h"

#include "state/KvlGlobalsText.h"
#include "controls/Blink.h"

namespace controls {
namespace {
bool Rejects(const std::function<bool(QString&)>& check, QString& candidate) {
    return check && check(candidate);
}
}  // namespace

void EditFieldLogic::action() {
    const Selection before = surface_.selection();
    QString candidate = surface_.text();
    if (CommaToPoint)
        candidate = QString::fromStdString(KvlGlobals::commaTOpoint(candidate.toStdString()));
    if (Rejects(events.NumCheck, candidate) || Rejects(events.SpecialCheck, candidate)) {
        surface_.setText(oldtext_);
        KvlGlobals::Blink();
    } else {
        oldtext_ = candidate;
        surface_.setText(candidate);
        if (events.Changed)
            events.Changed();
    }
    // The select-all that SelectAfterChange asks for would be undone by the line below at once;
    // the caret or selection the user had is what stays.
    surface_.setSelection(before);
}

bool EditFieldLogic::keyDown(KeyPress key) {
    if (key.code == KeyEnter || key.code == KeyReturn) {
        action();
        return true;
    }
    return events.KeyDown && events.KeyDown(key);
}

void EditFieldLogic::gotFocus() {
    focused_ = true;
    oldtext_ = surface_.text();
    surface_.setSelection({0, static_cast<int>(oldtext_.size())});
}

void EditFieldLogic::lostFocus() {
    focused_ = false;
    // Exact comparison: a change of letter case alone is a change to commit.
    if (surface_.text() != oldtext_)
        action();
}

void EditFieldLogic::textSetInCode() {
    if (!focused_)
        oldtext_ = surface_.text();
}

void EditFieldLogic::setAcceptedText(const QString& text) {
    oldtext_ = text;
    surface_.setText(text);
}

}  // namespace controls
