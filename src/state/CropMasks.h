#pragma once
// Crop masks: a one-bit picture per video track that hides what lies outside a rectangle.

#include <cstdint>
#include <memory>

#include "platform/fw/Picture.h"
#include "platform/mov/ClipMask.h"

namespace Globals {

// A width x height mask, black (visible) from column left up to right and from row top up to
// bottom, white (hidden) elsewhere.
std::shared_ptr<fw::Picture> CreateTrackMask(int32_t width, int32_t height, int32_t left, int32_t top,
                                             int32_t right, int32_t bottom);
// A mask pixel of these components is dark, and so visible: each at most 126.
bool IsDark(int red, int green, int blue);
// The mask picture as the engine's bitmap: dark pixels visible.
mov::Bitmap MaskBitmap(const fw::Picture& mask);

// Removes the clip masks of every video track of Globals.em, asking first when `ask`; false
// when nothing is cropped, the movie has a text track, or the user declines.
bool UnCrop(bool ask);

}  // namespace Globals
