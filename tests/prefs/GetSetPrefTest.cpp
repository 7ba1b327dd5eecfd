/*
 * Stores values through the SetPref forms and reads them back with GetPref, for matching kinds,
 * wrong kinds, unknown keys and a reset. SetUp loads the store first, because a key's declared
 * type decides whether a form is accepted. Errors arrive as captured messages and not as return
 * values, so the tests compare the message list and clear it between cases.
 */
#include "PrefsFixture.h"

using prefs::Colour;
using prefs::Variant;

namespace {

// Calls the SetPref form that matches the kind of value.
void setAs(const QString& key, const Variant& value) {
    // The overload is chosen at compile time, but a Variant's kind is known only at run time, so
    // each case unpacks the value first. FAIL() returns without a value, which is why this
    // function must return void.
    switch (value.kind()) {
        case Variant::Kind::Text:
            return KvlPrefsManager::SetPref(key, value.toText());
        case Variant::Kind::Boolean:
            return KvlPrefsManager::SetPref(key, value.toBoolean());
        case Variant::Kind::Int32:
            return KvlPrefsManager::SetPref(key, value.toInt32());
        case Variant::Kind::Colour:
            return KvlPrefsManager::SetPref(key, value.toColour());
        case Variant::Kind::Date:
            return KvlPrefsManager::SetPref(key, value.toDate());
        default:
            FAIL() << "no SetPref form for this kind";
    }
}

// The seconds are not zero, so a store that cut the time to minutes would fail the comparison.
const QDateTime SomeDate(QDate(2024, 2, 29), QTime(23, 59, 58));

class GetSetPref : public PrefsFixture {
  protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        KvlPrefsManager::LoadPrefs(false);
    }
};

}  // namespace

TEST_F(GetSetPref, EachFormStoresItsValueUnchanged) {
    const struct {
        const char* key;
        Variant value;
    } cases[] = {
        {"NewMovieOpensIn", "FullScreen"},
        {"TCInserterSTText", ""},
        {"TCInserterSTText", "  blanks & <marks> \"kept\"  "},
        {"HighQualityPlayback", true},
        {"NewMovieAutoArming", false},
        {"AppStartups", 7},
        {"CropValueTop", -12},
        {"DefaultOffsetUnit", 9},  // the store itself takes any integer
        {"TCInserterFontColorText", Colour{51, 102, 204}},
        {"LastUpdateCheck", SomeDate},
    };
    // Each value is read back at once, since two rows use the same key and the later one
    // overwrites the earlier.
    for (const auto& c : cases) {
        setAs(c.key, c.value);
        EXPECT_EQ(KvlPrefsManager::GetPref(c.key), c.value) << c.key;
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(GetSetPref, AWrongFormIsReportedAndStoresNothing) {
    const QString bug = QStringLiteral("Bug in the Preferences Dictionary.\n\n");
    const struct {
        const char* key;
        Variant value;
        // The message names the type of the form that was called, then the declared type of the
        // key. The whole text is compared, articles included.
        const char* message;
    } cases[] = {
        {"AppStartups", "7", "AppStartups has been called as a String, but it is a Integer"},
        {"AppStartups", Colour{1, 2, 3}, "AppStartups has been called as a Color, but it is a Integer"},
        {"AppStartups", true, "AppStartups has been called as a Boolean, but it is a Integer"},
        {"NewMovieOpensIn", 3, "NewMovieOpensIn has been called as an Integer, but it is a String"},
        {"AppStartups", SomeDate, "AppStartups has been called as a Date, but it is a Integer"},
        {"LastUpdateCheck", "2020-01-01 00:00:00",
         "LastUpdateCheck has been called as a String, but it is a Date"},
    };
    for (const auto& c : cases) {
        const Variant before = KvlPrefsManager::GetPref(c.key);
        // Cleared for each case, so that the list must hold exactly the one message of this call.
        messages.shown.clear();
        setAs(c.key, c.value);
        EXPECT_EQ(messages.texts(), QStringList(bug + c.message));
        EXPECT_EQ(KvlPrefsManager::GetPref(c.key), before) << c.key;
    }
}

TEST_F(GetSetPref, AnUnknownKeyIsReportedAndNeverAdded) {
    const QString message =
        QStringLiteral("Bug in the Preferences Dictionary.\n\nNoSuchKey - not a Valid key.");
    const Variant forms[] = {"text", true, 1, Colour{}, SomeDate};
    for (const Variant& value : forms) {
        messages.shown.clear();
        setAs("NoSuchKey", value);
        EXPECT_EQ(messages.texts(), QStringList(message));
    }
    messages.shown.clear();
    // Reading an unknown key gives the same message as writing one, and returns nothing.
    EXPECT_TRUE(KvlPrefsManager::GetPref("NoSuchKey").isNothing());
    EXPECT_EQ(messages.texts(), QStringList(message));
    // Keys are exact: another letter case is another key.
    EXPECT_TRUE(KvlPrefsManager::GetPref("appstartups").isNothing());
}

TEST_F(GetSetPref, ALiteralTextTakesTheStringForm) {
    // A literal is a const char pointer, which C++ converts to bool in preference to QString.
    // Without a form that takes it as text, this call would land in the Boolean form and be
    // reported.
    KvlPrefsManager::SetPref("NewMovieOpensIn", "FullScreen");
    EXPECT_EQ(KvlPrefsManager::GetPref("NewMovieOpensIn"), Variant("FullScreen"));
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(GetSetPref, AResetBringsBackTheDefault) {
    KvlPrefsManager::SetPref("ShuttleSpeed", 8);
    KvlPrefsManager::LoadPrefs(true);
    // 5 is the default from the key table, so the 8 set above is gone.
    EXPECT_EQ(KvlPrefsManager::GetPref("ShuttleSpeed"), Variant(5));
}
