#pragma once
// The text helpers of the shared interface module.

#include <string>
#include <vector>

namespace KvlGlobals {

// The text with every "," replaced by ".", so that a decimal comma reads as a point.
std::string commaTOpoint(std::string text);

// The template with each placeholder "%" + number (1 for items[0], no leading zeros) replaced
// by its item, in one pass from left to right: a placeholder takes all the digits after its
// "%", so "%10" is item 10 or, with fewer items, stays as it is; inserted items are never
// searched for placeholders.
std::string FillWith(const std::string& templ, const std::vector<std::string>& items);

}  // namespace KvlGlobals
