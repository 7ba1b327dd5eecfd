#pragma once
// Stand-in for the movie player control until the playback work brings it: the movie it shows,
// its position (seconds) and rate, its bounds in its window, whether it is shown, and its
// volume (0 to 256, the last value assigned).

#include <memory>

#include "platform/mov/Model.h"

class KvlMoviePlayer {
  public:
    std::shared_ptr<mov::Movie> Movie;
    bool Visible = false;
    double Position = 0;
    double Rate = 0;
    int Left = 0, Top = 0, Width = 20, Height = 20;
    int Volume() const { return volume_; }
    void SetVolume(int volume) { volume_ = volume < 0 ? 0 : volume > 256 ? 256 : volume; }
    void Play() { Rate = 1; }
    void Stop() { Rate = 0; }

  private:
    int volume_ = 0;
};
