#pragma once
// The pixel aspect ('pasp') of a video track's sample descriptions. The track's dimensions
// decide the shape of its picture here; readers that go by the sample description's pixel
// aspect instead need it to agree with them.

#include "platform/mov/Model.h"

namespace mov {

// Rewrites the pixel aspect of every sample description that has one so that its coded
// picture, drawn at that aspect, has the shape of the track's dimensions. Descriptions
// without one, without a coded size, and tracks without dimensions are left as they are.
void fitPixelAspectToTrack(Track& track);

}  // namespace mov
