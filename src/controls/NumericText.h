#pragma once
// The numeric test, number reading and number writing of the number fields: an optional sign,
// digits with an optional decimal point, an optional exponent; a point is always the decimal
// separator, whatever the user's locale, so that a written number passes the test again.

#include <optional>
#include <string>
#include <string_view>

namespace controls {

bool IsNumeric(std::string_view text);

// The value of a text that passes IsNumeric and stands for a finite double; nothing for any
// other text ("1e400" is numeric but no such number).
std::optional<double> FiniteValue(std::string_view text);

// The value of a text that passes IsNumeric; 0 for any other text and for a number beyond the
// range of a double.
double Val(std::string_view text);

// The number with up to 15 significant digits and no trailing zeros ("3", "0.3", "-12.5", "1e+20").
std::string Str(double value);

}  // namespace controls
