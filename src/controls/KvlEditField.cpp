#include "controls/KvlEditField.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace controls {

// The line edit's text and selection as the commit sees them. A change of the text that
// the commit does not make itself is a text set by the program (typing goes through the
// focused field, where the logic ignores it).
class KvlEditField::Surface : public TextSurface {
  public:
    explicit Surface(QLineEdit& edit) : edit_(edit) {}

    QString text() const override { return edit_.text(); }
    void setText(const QString& text) override {
        writing_ = true;
        edit_.setText(text);
        writing_ = false;
    }
    Selection selection() const override {
        if (!edit_.hasSelectedText())
            return {edit_.cursorPosition(), 0};
        return {edit_.selectionStart(), edit_.selectionLength()};
    }
    void setSelection(Selection selection) override {
        if (selection.length > 0)
            edit_.setSelection(selection.start, selection.length);
        else
            edit_.setCursorPosition(selection.start);
    }
    bool writing() const { return writing_; }

  private:
    QLineEdit& edit_;
    bool writing_ = false;
};

KvlEditField::KvlEditField(QWidget* parent)
    : QLineEdit(parent), surface_(std::make_unique<Surface>(*this)), logic_(*surface_) {
    logic_.events.NumCheck = [this](QString& candidate) { return NumCheck && NumCheck(candidate); };
    logic_.events.SpecialCheck = [this](QString& candidate) {
        return SpecialCheck && SpecialCheck(candidate);
    };
    logic_.events.Changed = [this] { emit Changed(); };
    logic_.events.KeyDown = [this](KeyPress key) { return KeyDown && KeyDown(key); };
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!surface_->writing())
            logic_.textSetInCode();
    });
}

KvlEditField::~KvlEditField() = default;

void KvlEditField::action() {
    logic_.action();
}

TextSurface& KvlEditField::surface() {
    return *surface_;
}

bool KvlEditField::event(QEvent* event) {
    // Tab never reaches keyPressEvent (the focus chain takes it first); the window still gets
    // to see it and keep it.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && logic_.keyDown(KeyPressOf(key))) {
            event->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void KvlEditField::keyPressEvent(QKeyEvent* event) {
    const KeyPress key = KeyPressOf(event);
    if (key.code != 0 && logic_.keyDown(key)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// Switching to another window or opening a pop-up is not the user leaving the field: the focus
// comes back to it without a new start.
void KvlEditField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (!logic_.hasFocus())
        logic_.gotFocus();
}

void KvlEditField::focusOutEvent(QFocusEvent* event) {
    const bool leavesField =
        event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
    if (leavesField)
        logic_.lostFocus();
    QLineEdit::focusOutEvent(event);
}

KeyPress KeyPressOf(const QKeyEvent* event) {
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    switch (event->key()) {
        case Qt::Key_Home:
            return {KeyHome, shift};
        case Qt::Key_Enter:
            return {KeyEnter, shift};
        case Qt::Key_End:
            return {KeyEnd, shift};
        case Qt::Key_Backspace:
            return {KeyBackspace, shift};
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return {KeyTab, shift};
        case Qt::Key_PageUp:
            return {KeyPageUp, shift};
        case Qt::Key_PageDown:
            return {KeyPageDown, shift};
        case Qt::Key_Return:
            return {KeyReturn, shift};
        case Qt::Key_Escape:
            return {KeyEscape, shift};
        case Qt::Key_Left:
            return {KeyLeft, shift};
        case Qt::Key_Right:
            return {KeyRight, shift};
        case Qt::Key_Up:
            return {KeyUp, shift};
        case Qt::Key_Down:
            return {KeyDown, shift};
        case Qt::Key_Delete:
            return {KeyDelete, shift};
        default:
            break;
    }
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {0, shift};
    const QList<uint> chars = event->text().toUcs4();
    if (chars.isEmpty() || !QChar::isPrint(chars.front()))
        return {0, shift};
    return {static_cast<char32_t>(chars.front()), shift};
}

}  // namespace controls
