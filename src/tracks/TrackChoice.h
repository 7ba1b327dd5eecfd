#pragma once
// What the import and remove windows share: a list of tracks with a "Cancel" button and a
// default button that acts on the chosen track, as a double-click on a row does. Without a
// chosen row both only flash the menu bar.

#include "tracks/ToolDialog.h"

namespace tracks {

class TrackChoice : public ToolDialog {
    Q_OBJECT
  public:
    QListWidget* TrackList() const { return trackList_; }
    QPushButton* Button(int index) const;  // 0 "Cancel", 1 the default button

    void TrackList_DoubleClick();
    void Button_Action(int index);
    void WinClose();

  protected:
    using ToolDialog::ToolDialog;
    // The list and the two buttons below it (Cancel left, the default button right), in this
    // tab order.
    void BuildChoice(QRect listBounds, int buttonsTop, const QString& defaultCaption);
    // The chosen track, from 1.
    virtual void Chosen(int32_t track) = 0;

  private:
    QListWidget* trackList_ = nullptr;
    QPushButton* button_[2] = {};
};

}  // namespace tracks
