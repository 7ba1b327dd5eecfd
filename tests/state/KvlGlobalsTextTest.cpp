/*
 * Checks two text helpers: one turns commas into points, the other puts items into a template's
 * numbered placeholders. FillWith reads the template once from left to right, takes the whole run
 * of digits as the item's number, and leaves the placeholder as it stands when no item has that
 * number.
 */
#include "state/KvlGlobalsText.h"

#include <gtest/gtest.h>

namespace KvlGlobals {
namespace {

TEST(commaTOpoint, ReplacesEveryComma) {
    EXPECT_EQ(commaTOpoint("1,5"), "1.5");
    EXPECT_EQ(commaTOpoint("1,000,5"), "1.000.5");
    EXPECT_EQ(commaTOpoint("12.5"), "12.5");
    EXPECT_EQ(commaTOpoint(""), "");
}

TEST(FillWith, FillsEachPlaceholderOnceFromLeftToRight) {
    const std::vector<std::string> ten{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
    const std::vector<std::string> twelve{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"};
    struct Row {
        const char* templ;
        std::vector<std::string> items;
        const char* text;
    };
    // Items count from 1, so "%10" needs ten items and is never item 1 followed by a 0. "%0" and
    // "%01" name no item, and a number too long for an integer must not wrap round to a valid one.
    // An item that itself contains "%1" comes out unchanged.
    const Row rows[] = {
        {"Welcome to a New Version of %1 !", {"Korvel"}, "Welcome to a New Version of Korvel !"},
        {"%1 and %1", {"x"}, "x and x"},
        {"%2, %1", {"x", "y"}, "y, x"},
        {"%1%2", {"x", "y"}, "xy"},
        {"%1st", {"x"}, "xst"},
        {"no placeholder %1", {}, "no placeholder %1"},
        {"%10", ten, "j"},
        {"%10 %1", ten, "j a"},
        {"%12", twelve, "l"},
        {"100% sure", {"x"}, "100% sure"},
        {"%%1", {"x"}, "%x"},
        {"%", {"x"}, "%"},
        {"%0 %01", {"x"}, "%0 %01"},
        {"%99999999999999999999", {"x"}, "%99999999999999999999"},
        // Mended: a number names one item or none, never an item followed by digits.
        {"%10", {"x"}, "%10"},
        {"%11", ten, "%11"},
        // Mended: inserted items are not searched for placeholders.
        {"%1 %2", {"x", "%1"}, "x %1"},
        {"%1 %2", {"%2", "y"}, "%2 y"},
        {"%1", {"%1%1"}, "%1%1"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.templ << " with " << testing::PrintToString(r.items));
        EXPECT_EQ(FillWith(r.templ, r.items), r.text);
    }
}

}  // namespace
}  // namespace KvlGlobals
