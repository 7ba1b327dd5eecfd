#pragma once
// The remove-track window: lists the tracks of the movie under edit and, after the user has
// confirmed it, removes the chosen one from the movie (no media data is deleted). Closes after
// a removal.

#include "tracks/TrackChoice.h"

namespace tracks {

class DelTrack : public TrackChoice {
    Q_OBJECT
  public:
    // Lists the tracks of the movie under edit and shows the window.
    DelTrack();

    QLabel* text(int index) const;  // only 1, "Select a track to remove:"

    // Removes track n (from 1); 0 does nothing.
    void DeleteIt(int32_t n);

  protected:
    // "Remove" and a double-click alike ask first, since the removal cannot be undone.
    void Chosen(int32_t track) override;

  private:
    QLabel* text1_;
};

}  // namespace tracks
