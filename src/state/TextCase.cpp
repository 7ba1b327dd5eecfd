/*
 * Compares two texts byte by byte, folding only A to Z, so the locale plays no part.
 */
#include "state/TextCase.h"

#include <algorithm>

namespace app {
namespace {

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

}  // namespace

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace app
