#pragma once
// The one-line format description of a track, and finding an installed font by name.

#include <QString>
#include <cstdint>

#include "platform/mov/Model.h"

namespace Globals {

// "avc1, 1920 x 1080, 24 Bit"; "twos, Stereo, 44100 Hz, 16 Bit"; "Chapter Track" or
// "Text Track"; "MPEG1 Muxed, W x H"; empty for other kinds; "n/a" when the track cannot be
// described. A text track is a chapter track when some track's "chap" reference names it.
QString GetCodecString(mov::Movie& movie, int32_t track);

// The index of the first installed font of that name (ignoring case), or -1.
int32_t FontNumber(const QString& name);

}  // namespace Globals
