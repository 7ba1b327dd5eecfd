#pragma once
// The program's movie player: the framework's player with a Volume that the control keeps
// itself, limited to 0 to 256 and passed on to the player on every assignment. Reading it
// gives the value last assigned (0 before the first), not the player's own level, so that the
// volume keys step from what the program set.

#include "controls/ClampedVolume.h"
#include "platform/fw/MoviePlayer.h"

namespace controls {

class KvlMoviePlayer : public fw::MoviePlayer {
    Q_OBJECT
  public:
    explicit KvlMoviePlayer(QWidget* parent = nullptr);

    int Volume() const { return mVolume_.Volume(); }
    void setVolume(int value);

  private:
    ClampedVolume mVolume_;
};

}  // namespace controls
