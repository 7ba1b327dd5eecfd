/*
 * Both functions pad with zeros on the left and never shorten: 7 with three digits gives 007,
 * while 1234 stays 1234.
 */
#include "state/NumberText.h"

#include <charconv>

namespace app {

void AppendPaddedDecimal(std::string& text, int64_t value, size_t minDigits) {
    // The longest int64_t text has 20 characters with its sign, so to_chars cannot run out of
    // room.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const size_t length = size_t(end - digits);
    if (length < minDigits)
        text.append(minDigits - length, '0');
    text.append(digits, length);
}

std::string PaddedDecimal(int64_t value, size_t minDigits) {
    std::string digits = std::to_string(value);
    if (digits.size() < minDigits)
        digits.insert(0, minDigits - digits.size(), '0');
    return digits;
}

}  // namespace app
