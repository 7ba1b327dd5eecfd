#pragma once
// Colours as movie files store them: red, green and blue, each a big-endian 16-bit value.

#include "platform/mov/ByteIO.h"
#include "platform/mov/Model.h"

namespace mov {

RGBColor readColor(ByteReader& r);
void writeColor(ByteWriter& w, const RGBColor& c);

}  // namespace mov
