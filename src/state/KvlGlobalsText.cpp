/*
 * Replaces decimal commas and fills numbered placeholders in one pass, copying whatever names no
 * item unchanged.
 */
#include "state/KvlGlobalsText.h"

#include <algorithm>

namespace KvlGlobals {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The item a run of digits names, or nothing when it names none.
const std::string* itemNamed(std::string_view digits, const std::vector<std::string>& items) {
    // Refusing a leading zero also rules out number 0, which would index before the first item.
    // Nine digits at most keep the number far from overflow.
    if (digits.empty() || digits.front() == '0' || digits.size() > 9)
        return nullptr;
    size_t number = 0;
    for (char c : digits)
        number = number * 10 + size_t(c - '0');
    return number <= items.size() ? &items[number - 1] : nullptr;
}

}  // namespace

std::string commaTOpoint(std::string text) {
    std::ranges::replace(text, ',', '.');
    return text;
}

std::string FillWith(const std::string& templ, const std::vector<std::string>& items) {
    std::string out;
    size_t i = 0;
    while (i < templ.size()) {
        if (templ[i] != '%') {
            out += templ[i++];
            continue;
        }
        size_t end = i + 1;
        while (end < templ.size() && isDigit(templ[end]))
            ++end;
        // The digits are a view into the template, which is not changed while the view is in use.
        const std::string_view digits = std::string_view(templ).substr(i + 1, end - i - 1);
        if (const std::string* item = itemNamed(digits, items)) {
            out += *item;
            i = end;
        } else {
            // Just the "%" is copied here; its digits follow as ordinary text. With two items,
            // "%12" therefore comes out as "%12".
            out += '%';
            ++i;
        }
    }
    return out;
}

}  // namespace KvlGlobals
