/*
 * Holds the preferences window's calculations as free functions that keep no state, so they can be
 * called in any order. Out-of-range input is answered with a fallback, a clamped value or an empty
 * result. Two pairs convert in both directions: StepRow with UnitStepOfRow, and OpensInButton with
 * OpensInValue.
 */
#include "prefswindow/PrefsLogic.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "controls/NumericText.h"
#include "prefs/PrefRanges.h"

namespace prefswindow {

std::optional<int> PaneHeight(int pane) {
    static constexpr std::array<int, kPaneCount> heights{kGeneralHeight, 260, 288, 90, 174};
    if (pane < 0 || pane >= kPaneCount)
        return std::nullopt;
    return heights[size_t(pane)];
}

Place OpeningPlace(int availableWidth, int availableHeight) {
    Place place;
    // A height of 900 gives (900 - 516) / 2 = 192, while 700 would give 92 and is raised to 140.
    // At 600 the window would end at 656, so the top moves up to 84.
    place.top = std::max(140, int((availableHeight - kGeneralHeight) / 2.0));
    // A screen too low for that keeps the whole window on it, from its top if need be.
    if (place.top + kGeneralHeight > availableHeight)
        place.top = std::max(0, availableHeight - kGeneralHeight);
    place.left = std::max(0, int((availableWidth - kWindowWidth) / 2.0));
    return place;
}

// Each unit takes five rows, four steps and a separator: unit 1, step 2 is row 7. Clamping both
// inputs keeps the result off the separators.
int StepRow(int unit, int step) {
    return std::clamp(unit, 0, 2) * 5 + std::clamp(step, 0, 3);
}

UnitStep UnitStepOfRow(int row) {
    if (row < 0 || row >= kStepRows || row % 5 == 4)
        return {};
    return {row / 5, row % 5};
}

int SliderValueShown(int32_t stored, int minimum, int maximum, int outside) {
    return stored >= minimum && stored <= maximum ? int(stored) : outside;
}

namespace {

// The position in this array is the button number, so reordering it would change what stored texts
// select.
const std::array<QString, 3> kOpensIn{QStringLiteral("Normal"), QStringLiteral("FullScreen"),
                                      QStringLiteral("FullScreenWithoutController")};

}  // namespace

std::optional<int> OpensInButton(const QString& stored) {
    for (size_t i = 0; i < kOpensIn.size(); ++i)
        if (stored.compare(kOpensIn[i], Qt::CaseInsensitive) == 0)
            return int(i);
    return std::nullopt;
}

QString OpensInValue(int button) {
    return kOpensIn[size_t(std::clamp(button, 0, 2))];
}

SecondsEntry CheckSeconds(const QString& text) {
    if (text.isEmpty())
        return {};
    const std::string utf8 = text.toStdString();
    if (!controls::IsNumeric(utf8))
        return {SecondsCheck::Rejected, 0};
    // Rounded down before the range test, so 3600.9 passes as 3600 and 0.5 is rejected as 0.
    const double seconds = std::floor(controls::Val(utf8));
    // Written as a negated range so that a NaN, for which each comparison is false, is rejected
    // before the cast.
    if (!(seconds >= 1 && seconds <= prefs::kZeroKeySecondsMax))
        return {SecondsCheck::Rejected, 0};
    return {SecondsCheck::Accepted, int32_t(seconds)};
}

// An empty text passes, as it adds nothing to the name.
bool UsableNameText(const QString& text) {
    return std::none_of(text.begin(), text.end(),
                        [](QChar c) { return c == u'/' || c.category() == QChar::Other_Control; });
}

}  // namespace prefswindow
