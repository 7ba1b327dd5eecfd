#pragma once
// The program's single-line text field with an explicit commit (Enter, Return, leaving the
// field with a changed text, or action() from code). The rules live in EditFieldLogic; this
// widget only feeds it keys and focus changes and shows its text.

#include <QLineEdit>
#include <functional>

#include "controls/EditFieldLogic.h"

namespace controls {

class KvlEditField : public QLineEdit {
    Q_OBJECT
  public:
    explicit KvlEditField(QWidget* parent = nullptr);
    ~KvlEditField() override;

    // Commits the current text as the user's Return would.
    void action();

    // Shows a value the program holds: the text becomes the accepted one, so leaving the field
    // commits nothing. A text set with setText stands for input instead and is committed when
    // the focus leaves the field.
    void SetAcceptedText(const QString& text) { logic_.setAcceptedText(text); }

    // The last accepted text: what a rejected commit restores.
    QString oldtext() const { return logic_.oldtext(); }

    bool SelectAfterChange() const { return logic_.SelectAfterChange; }
    void setSelectAfterChange(bool on) { logic_.SelectAfterChange = on; }
    // On (as made): a commit turns every comma into a point.
    bool CommaToPoint() const { return logic_.CommaToPoint; }
    void setCommaToPoint(bool on) { logic_.CommaToPoint = on; }

    // Events with an answer; an unset one counts as answered with False. A number field answers
    // NumCheck itself and never calls this one.
    std::function<bool(QString& candidate)> NumCheck;
    std::function<bool(QString& candidate)> SpecialCheck;
    std::function<bool(KeyPress key)> KeyDown;

  signals:
    void Changed();

  protected:
    EditFieldLogic& logic() { return logic_; }
    TextSurface& surface();

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    class Surface;
    std::unique_ptr<Surface> surface_;
    EditFieldLogic logic_;
};

// The program's key code for a key event, 0 for a key that has none (modifier keys alone,
// function keys, shortcuts).
KeyPress KeyPressOf(const QKeyEvent* event);

}  // namespace controls
