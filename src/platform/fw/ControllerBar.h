#pragma once
// The standard controller of the movie player: a 16-pixel bar below the picture with the
// volume (when the player has a speaker), play/pause, a scrubber with the play position, and
// the step buttons (when it has them). This class only lays the bar out, finds what a point
// hits and draws it; the player acts on the hits.

#include <QRect>

class QPainter;

namespace fw {

class ControllerBar {
  public:
    static constexpr int Height = 16;

    enum class Part { None, Volume, Play, Scrubber, StepBack, StepForward };

    struct State {
        bool playing = false;
        double played = 0;  // 0 to 1: the position within the movie
        double volume = 1;  // 0 to 1
        bool enabled = true;
    };

    ControllerBar(QRect bounds, bool speaker, bool steps);

    QRect bounds() const { return bounds_; }
    QRect rectOf(Part part) const;
    Part partAt(QPoint point) const;
    // The fraction (0 to 1) of the scrubber or of the volume at the point's x.
    double fractionAt(Part part, int x) const;

    void paint(QPainter& painter, const State& state) const;

  private:
    QRect bounds_, volume_, play_, scrubber_, back_, forward_;
};

}  // namespace fw
