/*
 * Holds the application's preference keys with their types and default values, the limits for two
 * of them, and the counter of application starts. Defaults copies the table into two dictionaries
 * supplied by the caller, while Allows judges a single value without changing anything. The table
 * and the limits are separate lists joined by key, so renaming a key means changing it in both.
 * Stored preferences are reached through KvlPrefsManager, and only by the start counter.
 */
#include "prefs/AppPrefsManager.h"

#include <QRandomGenerator>
#include <limits>
#include <vector>

#include "prefs/KvlPrefsManager.h"

namespace AppPrefsManager {
namespace {

using prefs::Colour;
using prefs::Variant;

// One preference. The type text goes unchanged into the types dictionary under the same key as the
// value.
struct Row {
    QString key;
    QString type;
    Variant value;  // nothing for AppResources, which is drawn at every load
};

const std::vector<Row>& table() {
    // The type name and the C++ type of the default are given separately and nothing here compares
    // them, so a new row must match them by hand: false for a Boolean, 0 for an Integer. The frame
    // rates are Strings, hence "24" in quotes, while the font size is the number 24. The Date
    // default is held as text.
    const QString B = QStringLiteral("Boolean"), S = QStringLiteral("String"), I = QStringLiteral("Integer"),
                  C = QStringLiteral("Color"), D = QStringLiteral("Date");
    const Colour white{255, 255, 255}, black{0, 0, 0};
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    static const std::vector<Row> rows = {
        {"CheckForUpdateOnStartup", B, false},
        {"LastUpdateCheck", D, "1977-10-31 11:15:00"},
        {"VersionIAskedToEnableAutomaticUpdateCheck", S, ""},
        {"AppShortVersion", S, ""},
        {"AppStartups", I, 0},
        {"AppResources", S, {}},
        {"NewMovieOpensIn", S, "Normal"},
        {"NewMovieAutoStart", B, false},
        {"NewMovieAutoArming", B, true},
        {"SavingReferenceMovieAddTextToFileName", B, true},
        {"SavingReferenceMovieText", S, "_QT"},
        {"SavingReferenceMovieSuffixOrPrefix", S, "Suffix"},
        {"SavingSelfContainedMovieAddTextToFileName", B, true},
        {"SavingSelfContainedMovieText", S, "_Self-Contained"},
        {"SavingSelfContainedMovieSuffixOrPrefix", S, "Suffix"},
        {"SavingExportMovieAddTextToFileName", B, true},
        {"SavingExportMovieText", S, "_Export"},
        {"SavingExportMovieSuffixOrPrefix", S, "Suffix"},
        {"SavingDialogBehaviour", S, "Apple"},
        {"DefaultOffsetUnit", I, 0},
        {"DefaultOffsetStep", I, 1},
        {"SetDefaultOffset", S, "Startup"},
        {"ShuttleSpeed", I, 5},
        {"FullScreenZeroKeySeconds", I, 6},
        {"FullScreenShowOffsetDurationDisplays", B, true},
        {"FullScreenOffsetDurationDisplaysOpaqueness", I, 66},
        {"FullScreenHideControllerAutomatically", B, true},
        {"PreferencesLastPane", I, 0},
        {"HelpLastPane", I, 0},
        {"ControllerShowDurations", B, false},
        {"ControllerShowsRelativeOrTotal", S, "Relative"},
        {"HighQualityPlayback", B, false},
        {"TCInserterModeNr", S, "TC"},
        {"TCInserterFont", S, "Monaco"},
        {"TCInserterFontSize", I, 24},
        {"TCInserterFontBold", B, false},
        {"TCInserterFontItalic", B, false},
        {"TCInserterFontColorText", C, white},
        {"TCInserterFontColorBackground", C, black},
        {"TCInserterTransparencyMode", I, 0},
        {"TCInserterTransparencyBlend", I, 4},
        {"TCInserterBoxHorizontalPosition", I, 0},
        {"TCInserterBoxVerticalPosition", I, 0},
        {"TCInserterPosOutside", B, false},
        {"TCInserterTCHours", I, 10},
        {"TCInserterTCMinutes", I, 0},
        {"TCInserterTCSeconds", I, 0},
        {"TCInserterTCFrames", I, 0},
        {"TCInserterFF354Feet", I, 0},
        {"TCInserterFF354Frames", I, 0},
        {"TCInserterFF16Feet", I, 0},
        {"TCInserterFF16Frames", I, 0},
        {"TCInserterSTText", S, ""},
        {"TCInserterFNNumber", I, 0},
        {"TCInserterTCFrameRate", S, "24"},
        {"TCInserterFF354FrameRate", S, "24"},
        {"TCInserterFF16FrameRate", S, "24"},
        {"TCInserterFNFrameRate", S, "24"},
        {"TCInserterStartTC", S, "Current"},
        {"TCInserterStartFF354", S, "Current"},
        {"TCInserterStartFF16", S, "Current"},
        {"TCInserterStartFN", S, "Current"},
        {"CropValueTop", I, 0},
        {"CropValueBottom", I, 0},
        {"CropValueLeft", I, 0},
        {"CropValueRight", I, 0},
    };
    return rows;
}

// Both ends are inclusive. The table's defaults must lie inside: unit 0 in 0 to 2, step 1 in 0 to
// 3.
struct Range {
    QString key;
    std::int32_t min, max;
};

// The start-up code indexes the step lists with these two, so a hand-edited file must not
// bring in a unit or step that has no list entry.
const std::vector<Range>& ranges() {
    static const std::vector<Range> r = {
        {"DefaultOffsetUnit", 0, 2},
        {"DefaultOffsetStep", 0, 3},
    };
    return r;
}

}  // namespace

void Defaults(prefs::Dictionary& types, prefs::Dictionary& values) {
    for (const Row& row : table()) {
        types.setValue(row.key, row.type);
        // An empty string counts as a real default; only a value of nothing is replaced. A new
        // identifier is drawn on each call, so two calls can give different values for
        // AppResources.
        values.setValue(row.key, row.value.isNothing() ? Variant(CreateResources()) : row.value);
    }
}

// Builds eight upper-case hexadecimal digits.
QString CreateResources() {
    QString id;
    for (int i = 0; i < 8; ++i) {
        // generateDouble gives at least 0 and less than 1, and the cast cuts off the fraction, so
        // digit runs from 0 to 14: 0.5 gives 7.5 and thus "7", 0.95 gives 14.25 and thus "E".
        const int digit = static_cast<int>(QRandomGenerator::global()->generateDouble() * 15);
        id += QString::number(digit, 16).toUpper();
    }
    return id;
}

// A key without a range passes with any value, and so does a key that is not in the table. For
// DefaultOffsetUnit, 2 passes and 3 does not.
bool Allows(const QString& key, const Variant& value) {
    for (const Range& r : ranges()) {
        if (r.key == key)
            return value.toInt32() >= r.min && value.toInt32() <= r.max;
    }
    return true;
}

void IncrementAppStartups() {
    const QString key = QStringLiteral("AppStartups");
    const std::int32_t count = KvlPrefsManager::GetPref(key).toInt32();
    // At 2147483647 the counter stays where it is, because adding 1 would overflow a signed
    // integer, which is undefined in C++.
    if (count < std::numeric_limits<std::int32_t>::max())
        KvlPrefsManager::SetPref(key, count + 1);
}

}  // namespace AppPrefsManager
