#pragma once
// Text comparison ignores case throughout the program; the texts compared are ASCII codes
// and names.

#include <string_view>

namespace app {

bool EqualIgnoringCase(std::string_view a, std::string_view b);

}  // namespace app
