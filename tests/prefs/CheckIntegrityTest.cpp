/*
 * Runs one table of type names and texts through KvlPrefsManager::CheckIntegrity and checks which
 * entries survive and what they are converted to. All rows share one pair of dictionaries under
 * generated keys, so a single call has to keep good entries and drop bad ones side by side. Both
 * dictionaries are changed in place and must lose a dropped key together.
 */
#include <gtest/gtest.h>

#include "prefs/KvlPrefsManager.h"

using prefs::Colour;
using prefs::Variant;

namespace {

struct Entry {
    const char* type;
    const char* text;
    // An empty String is a valid value, so its row expects "" and not {}.
    Variant expected;  // nothing: the entry is dropped
};

// A colour is read as three hexadecimal pairs: "&h3366CC" gives 0x33, 0x66 and 0xCC, which are 51,
// 102 and 204. "&h80000000" is 2147483648, one above the 32-bit maximum, and is dropped instead of
// wrapping to a negative number.
const Entry Entries[] = {
    // Boolean: the two words in any letter case, nothing else
    {"Boolean", "True", true},
    {"Boolean", "true", true},
    {"Boolean", "TRUE", true},
    {"Boolean", "False", false},
    {"Boolean", "fAlse", false},
    {"Boolean", " True ", true},
    {"Boolean", "yes", {}},
    {"Boolean", "1", {}},
    {"Boolean", "on", {}},
    {"Boolean", "", {}},
    // Color: "&h" and six hexadecimal digits
    {"Color", "&h3366CC", Colour{51, 102, 204}},
    {"Color", "&h3366cc", Colour{51, 102, 204}},
    {"Color", "&H3366CC", Colour{51, 102, 204}},
    {"Color", "&h0000FF", Colour{0, 0, 255}},
    {"Color", "&hFFFFFF", Colour{255, 255, 255}},
    {"Color", "&h3366C", {}},
    {"Color", "&h03366CC", {}},
    {"Color", "&h3366CC00", {}},
    {"Color", "3366CC", {}},
    {"Color", "#3366CC", {}},
    {"Color", "&h3366CG", {}},
    {"Color", "&h-12345", {}},
    {"Color", "", {}},
    // Integer: whole numbers within 32 bits
    {"Integer", "12", 12},
    {"Integer", "-7", -7},
    {"Integer", " 12 ", 12},
    {"Integer", "12.0", 12},
    {"Integer", "&h10", 16},
    {"Integer", "2147483647", 2147483647},
    {"Integer", "-2147483648", std::int32_t(-2147483647 - 1)},
    {"Integer", "2147483648", {}},
    {"Integer", "-2147483649", {}},
    {"Integer", "99999999999999999999999", {}},
    {"Integer", "&h80000000", {}},
    {"Integer", "12.5", {}},
    {"Integer", "abc", {}},
    {"Integer", "", {}},
    {"Integer", "-", {}},
    {"Integer", "1e3", {}},
    // Single and Double
    {"Single", "1.5", 1.5f},
    {"Single", "1000000000000000000000000000000000000000000", {}},  // beyond single precision
    {"Double", "-0.25", -0.25},
    {"Double", ".5", 0.5},
    {"Double", "x", {}},
    // String: anything, blanks kept
    {"String", "", ""},
    {"String", "  two blanks  ", "  two blanks  "},
    // Date
    {"Date", "1977-10-31 11:15:00", QDateTime(QDate(1977, 10, 31), QTime(11, 15, 0))},
    {"Date", "never", {}},
    {"Date", "1977-13-31 11:15:00", {}},
    // type names in any letter case; others never
    {"boolean", "true", true},
    {"Bool", "true", {}},
    {"Text", "x", {}},
    {"", "x", {}},
};

}  // namespace

TEST(CheckIntegrity, KeepsTheValidEntriesConverted) {
    prefs::Dictionary types, values;
    std::vector<QString> keys;
    for (const Entry& e : Entries) {
        // Numbered keys (k0, k1, ...) keep apart rows that repeat a type or a text.
        keys.push_back(QStringLiteral("k%1").arg(keys.size()));
        types.setValue(keys.back(), e.type);
        values.setValue(keys.back(), e.text);
    }
    KvlPrefsManager::CheckIntegrity(types, values);
    // The position the next survivor must have. Rows 6 to 9 are dropped, for example, so k10 has
    // to stand at position 6.
    qsizetype kept = 0;
    for (size_t i = 0; i < keys.size(); ++i) {
        const Entry& e = Entries[i];
        SCOPED_TRACE(std::string(e.type) + " [" + e.text + "]");
        EXPECT_EQ(types.hasKey(keys[i]), !e.expected.isNothing());
        // For a dropped row this also shows that looking up the missing key gives nothing.
        EXPECT_EQ(values.value(keys[i]), e.expected);
        if (e.expected.isNothing())
            continue;
        EXPECT_EQ(types.value(keys[i]), Variant(e.type));  // the type text as read
        EXPECT_EQ(types.key(kept), keys[i]);               // in the order given
        ++kept;
    }
    // The totals catch entries left over in only one of the dictionaries.
    EXPECT_EQ(types.count(), kept);
    EXPECT_EQ(values.count(), kept);
}

TEST(CheckIntegrity, EmptyStaysEmpty) {
    prefs::Dictionary types, values;
    KvlPrefsManager::CheckIntegrity(types, values);
    EXPECT_EQ(types.count(), 0);
    EXPECT_EQ(values.count(), 0);
}
