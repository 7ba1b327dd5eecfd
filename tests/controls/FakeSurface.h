#pragma once
// A text and a selection standing in for a line edit.

#include "controls/EditFieldLogic.h"

class FakeSurface : public controls::TextSurface {
  public:
    QString text() const override { return text_; }
    void setText(const QString& text) override {
        text_ = text;
        selection_ = {static_cast<int>(text.size()), 0};
    }
    controls::Selection selection() const override { return selection_; }
    void setSelection(controls::Selection selection) override { selection_ = selection; }

    // What the user does: the text changes under the caret.
    void type(const QString& text) { setText(text); }

  private:
    QString text_;
    controls::Selection selection_;
};
