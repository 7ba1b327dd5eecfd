#pragma once
// The commit rules of the validating edit field, apart from any widget: the field's text and
// selection are reached through a TextSurface, so the rules can be exercised without a display.

#include <QString>
#include <functional>

#include "controls/KeyCodes.h"

namespace controls {

struct Selection {
    int start = 0;
    int length = 0;
    bool operator==(const Selection&) const = default;
};

// What the commit reads and writes of the field; the widget answers from its line edit.
class TextSurface {
  public:
    virtual ~TextSurface() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    virtual Selection selection() const = 0;
    virtual void setSelection(Selection selection) = 0;
};

// The events the field raises for the window that owns it. Each is optional: an event the
// window does not handle counts as answered with False.
struct EditFieldEvents {
    std::function<bool(QString& candidate)> NumCheck;      // True rejects; may rewrite
    std::function<bool(QString& candidate)> SpecialCheck;  // True rejects; may rewrite
    std::function<void()> Changed;                         // after an accepted commit
    std::function<bool(KeyPress key)> KeyDown;             // True: the window took the key
};

class EditFieldLogic {
  public:
    explicit EditFieldLogic(TextSurface& surface) : surface_(surface) {}

    // The commit: commas become points (unless CommaToPoint is off), NumCheck then SpecialCheck may reject; a
    // rejected text gives way to the last accepted one with a blink, an accepted one raises Changed. The
    // selection is put back as it was before the commit.
    void action();

    // Enter and Return commit and are taken; any other key goes to the window's KeyDown.
    // Returns True when the key was taken and the field must not process it.
    bool keyDown(KeyPress key);

    void gotFocus();
    void lostFocus();

    // The text was set by the program, not typed. While the field does not have the focus that
    // text becomes the last accepted one, so a later rejection restores it rather than an older
    // or empty text. While the field has the focus it stays pending like typed text, so that
    // leaving the field commits it: it stands for input (a value filled in for the user).
    void textSetInCode();

    // Shows `text` as the accepted one, focused or not: no commit follows, and a rejection
    // restores it. For texts the program writes to show a value it holds.
    void setAcceptedText(const QString& text);

    const QString& oldtext() const { return oldtext_; }
    bool hasFocus() const { return focused_; }

    bool SelectAfterChange = false;
    // Off for a field of free text, whose commas are the user's own.
    bool CommaToPoint = true;
    EditFieldEvents events;

  private:
    TextSurface& surface_;
    QString oldtext_;
    bool focused_ = false;
};

}  // namespace controls
