#pragma once
// The remove-track window: lists the tracks of the movie under edit and, after the user has
// confirmed it, removes the chosen one from the movie (no media data is deleted). Closes after
// a removal.

#include "tracks/ToolDialog.h"

namespace tracks {

class DelTrack : public ToolDialog {
    Q_OBJECT
  public:
    // Lists the tracks of the movie under edit and shows the window.
    DelTrack();

    QListWidget* TrackList() const { return trackList_; }
    QPushButton* Button(int index) const;  // 0 "Cancel", 1 "Remove"
    QLabel* text(int index) const;         // only 1, "Select a track to remove:"

    void TrackList_DoubleClick();
    void Button_Action(int index);
    // Removes track n (from 1); 0 does nothing.
    void DeleteIt(int32_t n);
    void WinClose();

  private:
    // "Remove" and a double-click: both ask first, since the removal cannot be undone.
    void RemoveSelected();

    QListWidget* trackList_;
    QPushButton* button_[2];
    QLabel* text1_;
};

}  // namespace tracks
