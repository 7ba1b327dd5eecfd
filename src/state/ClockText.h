#pragma once
// Clock texts of amounts of seconds, and a clock reading back into seconds.

#include <string>

namespace app {

// Hours, two-digit minutes and seconds, and two-digit hundredths: "-1:02:05.50". The amount
// passes through single precision and is rounded to hundredths before it is split.
std::string secTOhmmss(double seconds);

// The seconds in hours, minutes and seconds; the sign of the hours applies to the whole and
// the signs of the others are ignored.
double hmmssTOsec(double hours, double minutes, double seconds);

}  // namespace app
