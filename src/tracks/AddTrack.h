#pragma once
// The import-track window: asks for a movie file, lists its tracks and adds the chosen one,
// which must not be a video track, to the movie under edit by reference. It is shown only
// when the file opens as a movie with tracks, and closes after every import attempt.

#include <memory>

#include "tracks/ToolDialog.h"

namespace tracks {

class AddTrack : public ToolDialog {
    Q_OBJECT
  public:
    // Asks for the file; closes at once (never shown) when the dialog is cancelled or the file
    // gives no movie with tracks, after saying why.
    AddTrack();

    QLabel* text(int index) const;  // 0 "Selected File:", 1 "Select a track for import:"
    QListWidget* TrackList() const { return trackList_; }
    QPushButton* Button(int index) const;  // 0 "Cancel", 1 "Import"
    QLabel* TrackName() const { return trackName_; }

    void TrackList_DoubleClick();
    void Button_Action(int index);
    void WinClose();
    // Imports track n (from 1) of the chosen movie; 0 does nothing.
    void ImportIt(int32_t n);

  private:
    // The chosen file as an editable movie, through a working copy when needed; false after
    // the message that says why there is none.
    bool OpenChosenFile();
    void Build();
    // "Import" and a double-click.
    void ImportSelected();

    std::shared_ptr<mov::Movie> movie_;
    QString name_;
    QLabel* text_[2] = {};
    QListWidget* trackList_ = nullptr;
    QPushButton* button_[2] = {};
    QLabel* trackName_ = nullptr;
};

}  // namespace tracks
