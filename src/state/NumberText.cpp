#include "state/NumberText.h"

namespace app {

std::string PaddedDecimal(int64_t value, size_t minDigits) {
    std::string digits = std::to_string(value);
    if (digits.size() < minDigits)
        digits.insert(0, minDigits - digits.size(), '0');
    return digits;
}

}  // namespace app
