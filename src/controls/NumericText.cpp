/*
 * Checks the form of a number with its own scan and leaves the conversion to from_chars and
 * to_chars, which ignore the locale. IsNumeric judges the form, FiniteValue adds the range, and
 * Val turns either failure into 0.
 */
#include "controls/NumericText.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace controls {
namespace {
bool IsDigit(char c) {
    // isdigit is undefined for negative values, which a plain char holding a UTF-8 byte can have.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Skips digits from pos and returns how many there were.
size_t SkipDigits(std::string_view text, size_t& pos) {
    size_t start = pos;
    while (pos < text.size() && IsDigit(text[pos]))
        ++pos;
    return pos - start;
}
}  // namespace

bool IsNumeric(std::string_view text) {
    size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        ++pos;
    size_t digits = SkipDigits(text, pos);
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        digits += SkipDigits(text, pos);
    }
    // One digit on either side of the point is enough: ".5" and "5." pass, "." and "-" do not.
    if (digits == 0)
        return false;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
            ++pos;
        if (SkipDigits(text, pos) == 0)
            return false;
    }
    return pos == text.size();
}

std::optional<double> FiniteValue(std::string_view text) {
    if (!IsNumeric(text))
        return std::nullopt;
    // from_chars rejects a leading plus. front is valid here, since a numeric text has at least
    // one digit.
    if (text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double Val(std::string_view text) {
    return FiniteValue(text).value_or(0);
}

// Fifteen digits hide binary rounding, so 0.1 + 0.2 is written as "0.3".
std::string Str(double value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return std::string(buffer, result.ptr);
}

}  // namespace controls
