#pragma once
// The import-track window: asks for a movie file, lists its tracks and adds the chosen one,
// which must not be a video track, to the movie under edit by reference. It is shown only
// when the file opens as a movie with tracks, and closes after every import attempt.

#include <memory>

#include "tracks/TrackChoice.h"

namespace tracks {

class AddTrack : public TrackChoice {
    Q_OBJECT
  public:
    // Asks for the file; closes at once (never shown) when the dialog is cancelled or the file
    // gives no movie with tracks, after saying why.
    AddTrack();

    QLabel* text(int index) const;  // 0 "Selected File:", 1 "Select a track for import:"
    QLabel* TrackName() const { return trackName_; }

    // Imports track n (from 1) of the chosen movie; 0 does nothing.
    void ImportIt(int32_t n);

  protected:
    void Chosen(int32_t track) override;

  private:
    // The chosen file as an editable movie, through a working copy when needed; false after
    // the message that says why there is none.
    bool OpenChosenFile();

    std::shared_ptr<mov::Movie> movie_;
    QString name_;
    QLabel* text_[2] = {};
    QLabel* trackName_ = nullptr;
};

}  // namespace tracks
