/*
 * Moves red, green and blue in the same order both ways, so written colours read back unchanged.
 */
#include "platform/mov/ColorBytes.h"

namespace mov {

RGBColor readColor(ByteReader& r) {
    RGBColor c;
    c.red = r.u16();
    c.green = r.u16();
    c.blue = r.u16();
    return c;
}

void writeColor(ByteWriter& w, const RGBColor& c) {
    w.u16(c.red);
    w.u16(c.green);
    w.u16(c.blue);
}

}  // namespace mov
