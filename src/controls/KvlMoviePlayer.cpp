#include "controls/KvlMoviePlayer.h"

namespace controls {

KvlMoviePlayer::KvlMoviePlayer(QWidget* parent) : fw::MoviePlayer(parent) {}

void KvlMoviePlayer::setVolume(int value) {
    fw::MoviePlayer::setVolume(mVolume_.setVolume(value));
}

}  // namespace controls
