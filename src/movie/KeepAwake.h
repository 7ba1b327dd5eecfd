#pragma once
// Keeps the desktop's screensaver and idle sleep away while a player plays, through the
// desktop's standard screensaver service on the session bus. Without a session bus or the
// service, nothing happens and nothing fails.

#include <QString>
#include <cstdint>
#include <optional>

namespace movie {

class KeepAwake {
  public:
    ~KeepAwake();
    // Holds the inhibition while `playing`, releases it otherwise; repeated calls with the same
    // state ask nothing of the bus.
    void Update(bool playing);
    bool Holding() const { return cookie_.has_value(); }

  private:
    void Inhibit();
    void Release();
    std::optional<uint32_t> cookie_;
};

}  // namespace movie
