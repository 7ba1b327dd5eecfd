/*
 * Pins down the table of preferences that AppPrefsManager::Defaults writes into a pair of
 * dictionaries: names, order, type names and default values. The KeyTable tests work on local
 * dictionaries and see the defaults as the table gives them. The FreshStore tests go through
 * LoadPrefs and see them converted to their declared types. The drawn identifier, the start
 * counter and the check that the two dictionaries agree are covered as well.
 */
#include <QRegularExpression>
#include <limits>

#include "PrefsFixture.h"
#include "prefs/AppPrefsManager.h"

using prefs::Variant;

namespace {

// One expected row of the table. A nullptr default means that only the kind is checked, while ""
// is a real default that must match.
struct Key {
    const char* name;
    const char* type;
    const char* defaultText;  // as the file writes it; nullptr for the drawn identifier
};

// Every key in the order of the table.
const Key Keys[] = {
    {"CheckForUpdateOnStartup", "Boolean", "False"},
    {"LastUpdateCheck", "Date", "1977-10-31 11:15:00"},
    {"VersionIAskedToEnableAutomaticUpdateCheck", "String", ""},
    {"AppShortVersion", "String", ""},
    {"AppStartups", "Integer", "0"},
    {"AppResources", "String", nullptr},
    {"NewMovieOpensIn", "String", "Normal"},
    {"NewMovieAutoStart", "Boolean", "False"},
    {"NewMovieAutoArming", "Boolean", "True"},
    {"SavingReferenceMovieAddTextToFileName", "Boolean", "True"},
    {"SavingReferenceMovieText", "String", "_QT"},
    {"SavingReferenceMovieSuffixOrPrefix", "String", "Suffix"},
    {"SavingSelfContainedMovieAddTextToFileName", "Boolean", "True"},
    {"SavingSelfContainedMovieText", "String", "_Self-Contained"},
    {"SavingSelfContainedMovieSuffixOrPrefix", "String", "Suffix"},
    {"SavingExportMovieAddTextToFileName", "Boolean", "True"},
    {"SavingExportMovieText", "String", "_Export"},
    {"SavingExportMovieSuffixOrPrefix", "String", "Suffix"},
    {"SavingDialogBehaviour", "String", "Apple"},
    {"DefaultOffsetUnit", "Integer", "0"},
    {"DefaultOffsetStep", "Integer", "1"},
    {"SetDefaultOffset", "String", "Startup"},
    {"ShuttleSpeed", "Integer", "5"},
    {"FullScreenZeroKeySeconds", "Integer", "6"},
    {"FullScreenShowOffsetDurationDisplays", "Boolean", "True"},
    {"FullScreenOffsetDurationDisplaysOpaqueness", "Integer", "66"},
    {"FullScreenHideControllerAutomatically", "Boolean", "True"},
    {"PreferencesLastPane", "Integer", "0"},
    {"HelpLastPane", "Integer", "0"},
    {"ControllerShowDurations", "Boolean", "False"},
    {"ControllerShowsRelativeOrTotal", "String", "Relative"},
    {"HighQualityPlayback", "Boolean", "False"},
    {"TCInserterModeNr", "String", "TC"},
    {"TCInserterFont", "String", "Monaco"},
    {"TCInserterFontSize", "Integer", "24"},
    {"TCInserterFontBold", "Boolean", "False"},
    {"TCInserterFontItalic", "Boolean", "False"},
    {"TCInserterFontColorText", "Color", "&hFFFFFF"},
    {"TCInserterFontColorBackground", "Color", "&h000000"},
    {"TCInserterTransparencyMode", "Integer", "0"},
    {"TCInserterTransparencyBlend", "Integer", "4"},
    {"TCInserterBoxHorizontalPosition", "Integer", "0"},
    {"TCInserterBoxVerticalPosition", "Integer", "0"},
    {"TCInserterPosOutside", "Boolean", "False"},
    {"TCInserterTCHours", "Integer", "10"},
    {"TCInserterTCMinutes", "Integer", "0"},
    {"TCInserterTCSeconds", "Integer", "0"},
    {"TCInserterTCFrames", "Integer", "0"},
    {"TCInserterFF354Feet", "Integer", "0"},
    {"TCInserterFF354Frames", "Integer", "0"},
    {"TCInserterFF16Feet", "Integer", "0"},
    {"TCInserterFF16Frames", "Integer", "0"},
    {"TCInserterSTText", "String", ""},
    {"TCInserterFNNumber", "Integer", "0"},
    {"TCInserterTCFrameRate", "String", "24"},
    {"TCInserterFF354FrameRate", "String", "24"},
    {"TCInserterFF16FrameRate", "String", "24"},
    {"TCInserterFNFrameRate", "String", "24"},
    {"TCInserterStartTC", "String", "Current"},
    {"TCInserterStartFF354", "String", "Current"},
    {"TCInserterStartFF16", "String", "Current"},
    {"TCInserterStartFN", "String", "Current"},
    {"CropValueTop", "Integer", "0"},
    {"CropValueBottom", "Integer", "0"},
    {"CropValueLeft", "Integer", "0"},
    {"CropValueRight", "Integer", "0"},
};

// The kind a default has straight from Defaults, before LoadPrefs converts it. Booleans, integers
// and colours are already typed at that point, but the date is still text.
Variant::Kind kindOf(const QString& type) {
    if (type == "Boolean")
        return Variant::Kind::Boolean;
    if (type == "Integer")
        return Variant::Kind::Int32;
    if (type == "Color")
        return Variant::Kind::Colour;
    return Variant::Kind::Text;  // "String", and the Date default, which is held as its text
}

// Exactly eight characters, capitals only: "0123ABCD" passes, "0123ABCF" and "0123abcd" do not.
bool isIdentifier(const QString& text) {
    return QRegularExpression(QStringLiteral("^[0-9A-E]{8}$")).match(text).hasMatch();
}

}  // namespace

TEST(KeyTable, DefaultsGiveEveryKeyItsTypeAndDefaultInOrder) {
    prefs::Dictionary types, values;
    AppPrefsManager::Defaults(types, values);
    // Asserted and not just expected, because the loop below asks for keys by position up to 65.
    ASSERT_EQ(types.count(), 66);
    ASSERT_EQ(values.count(), 66);
    // The 66 here, the two counts above and the number of rows in Keys have to change together
    // when a preference is added. With fewer rows, Keys[i] would read past the end of the array.
    for (qsizetype i = 0; i < 66; ++i) {
        const Key& k = Keys[i];
        SCOPED_TRACE(k.name);
        EXPECT_EQ(types.key(i), k.name);
        EXPECT_EQ(values.key(i), k.name);
        EXPECT_EQ(types.value(k.name), Variant(k.type));
        const Variant v = values.value(k.name);
        EXPECT_EQ(v.kind(), kindOf(k.type));
        if (k.defaultText) {
            // toText gives the spelling used in the file for every kind, such as "False", "0" or
            // "&hFFFFFF", so one comparison serves the whole table.
            EXPECT_EQ(v.toText(), k.defaultText);
        }
    }
}

// Defaults writes into whatever the dictionaries already hold: a key of the table is overwritten,
// here 99 by 5, and a key outside it stays.
TEST(KeyTable, DefaultsReplaceEntriesAndRemoveNone) {
    prefs::Dictionary types, values;
    types.setValue("Extra", "String");
    values.setValue("Extra", "kept");
    values.setValue("ShuttleSpeed", 99);
    AppPrefsManager::Defaults(types, values);
    EXPECT_EQ(values.value("Extra"), Variant("kept"));
    EXPECT_EQ(values.value("ShuttleSpeed"), Variant(5));
}

TEST(KeyTable, IdentifierIsEightDigitsFromZeroToE) {
    QSet<QChar> seen;
    // 200 identifiers give 1600 digits. If the digits are drawn evenly, the chance that one of the
    // 15 never turns up is about 15 × (14/15)^1600, which is below 1e-46, so the count at the end
    // does not fail by bad luck.
    for (int i = 0; i < 200; ++i) {
        const QString id = AppPrefsManager::CreateResources();
        ASSERT_TRUE(isIdentifier(id)) << id.toStdString();
        for (QChar c : id)
            seen.insert(c);
    }
    EXPECT_EQ(seen.size(), 15);  // every digit 0-E turns up, F never
}

using FreshStore = PrefsFixture;

TEST_F(FreshStore, GetsTheDefaultsAsTheirTypes) {
    KvlPrefsManager::LoadPrefs(false);
    // Defaults supplies this one as text; the store must hold it as a real date.
    EXPECT_EQ(KvlPrefsManager::GetPref("LastUpdateCheck"),
              Variant(QDateTime(QDate(1977, 10, 31), QTime(11, 15, 0))));
    EXPECT_EQ(KvlPrefsManager::GetPref("TCInserterFontColorText"), Variant(prefs::Colour{255, 255, 255}));
    EXPECT_EQ(KvlPrefsManager::GetPref("TCInserterFontColorBackground"), Variant(prefs::Colour{0, 0, 0}));
    // An empty default is a text value, not a missing one.
    EXPECT_EQ(KvlPrefsManager::GetPref("TCInserterSTText"), Variant(""));
    EXPECT_EQ(KvlPrefsManager::GetPref("TCInserterModeNr"), Variant("TC"));
    EXPECT_TRUE(isIdentifier(KvlPrefsManager::GetPref("AppResources").toText()));
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(FreshStore, EachResetDrawsANewIdentifier) {
    KvlPrefsManager::LoadPrefs(false);
    QSet<QString> ids{KvlPrefsManager::GetPref("AppResources").toText()};
    for (int i = 0; i < 5; ++i) {
        KvlPrefsManager::LoadPrefs(true);
        ids.insert(KvlPrefsManager::GetPref("AppResources").toText());
    }
    // Of the six identifiers only two have to differ. There are 15^8, about 2.56 billion, possible
    // ones, so a repeat is unlikely but allowed, and asking for six different ones would claim
    // more than a random draw can promise.
    EXPECT_GT(ids.size(), 1);
}

TEST_F(FreshStore, StartCounterCountsAndStopsAtTheTop) {
    KvlPrefsManager::LoadPrefs(false);
    const struct {
        std::int32_t before, after;
    } cases[] = {{0, 1},
                 {24, 25},
                 {-3, -2},
                 {std::numeric_limits<std::int32_t>::max() - 1, std::numeric_limits<std::int32_t>::max()},
                 {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()}};
    // At 2147483647 the counter has to stay where it is, since adding one would overflow a signed
    // 32-bit integer. Negative counts are not reset: -3 simply becomes -2.
    for (const auto& c : cases) {
        KvlPrefsManager::SetPref("AppStartups", c.before);
        AppPrefsManager::IncrementAppStartups();
        EXPECT_EQ(KvlPrefsManager::GetPref("AppStartups").toInt32(), c.after) << c.before;
    }
}

TEST(KeyTable, DefaultsConsistencyFailureQuits) {
    MessageCapture messages;
    std::vector<int> quits;
    // Records the exit code instead of ending the test program. The function holds a reference to
    // the local `quits`, so the previous one must be put back before this test returns.
    auto previous = KvlPrefsManager::SetQuitFunction([&](int code) { quits.push_back(code); });
    prefs::Dictionary types, values, others;
    types.setValue("A", "String");
    // One key against none: the counts differ, which gives the first message below.
    EXPECT_FALSE(KvlPrefsManager::DefaultsConsistent(types, values));
    others.setValue("B", "x");
    // One key on each side but with different names, so the count check passes and the key check
    // reports.
    EXPECT_FALSE(KvlPrefsManager::DefaultsConsistent(types, others));
    values.setValue("A", "x");
    EXPECT_TRUE(KvlPrefsManager::DefaultsConsistent(types, values));
    KvlPrefsManager::SetQuitFunction(std::move(previous));
    EXPECT_EQ(messages.texts(),
              QStringList({"AppPrefsManager.Defaults Error\n\nPrefsType.Count <> PrefsValue.Count",
                           "AppPrefsManager.Defaults Error\n\nPrefsType.Keys <> PrefsValue.Keys"}));
    // Each failed check asks to quit once, with code 0; the check that succeeds does not ask at
    // all.
    EXPECT_EQ(quits, std::vector<int>({0, 0}));
}
