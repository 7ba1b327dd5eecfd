#pragma once
// Whole numbers as decimal text with leading zeros.

#include <cstdint>
#include <string>

namespace app {

// The decimal digits of a non-negative number, at least minDigits of them.
std::string PaddedDecimal(int64_t value, size_t minDigits);
// The same appended to `text`.
void AppendPaddedDecimal(std::string& text, int64_t value, size_t minDigits);

}  // namespace app
