#pragma once
// The movie player's volume as the program keeps it: 0 to 256 (256 full volume), the value
// last assigned, 0 before the first assignment. The player control passes each assigned value
// on to its sound output.

namespace controls {

class ClampedVolume {
  public:
    int Volume() const { return mVolume_; }
    // Returns the stored value, which is what the player is to be given.
    int setVolume(int value) {
        mVolume_ = value < 0 ? 0 : (value > 256 ? 256 : value);
        return mVolume_;
    }

  private:
    int mVolume_ = 0;
};

}  // namespace controls
