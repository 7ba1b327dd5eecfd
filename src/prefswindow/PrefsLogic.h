#pragma once
// The rules of the preferences window that need no display: the pane sizes and the opening
// place, the rows of the stepwidth pop-up, the stored texts of the radio groups, and the checks
// of the seconds field and the file-name texts.

#include <QString>
#include <cstdint>
#include <optional>

namespace prefswindow {

inline constexpr int kWindowWidth = 595;
inline constexpr int kGeneralHeight = 516;
inline constexpr int kPaneCount = 5;

// The content height of a pane (0 General … 4 Reset Preferences); nothing for another pane.
std::optional<int> PaneHeight(int pane);

struct Place {
    int left = 0, top = 0;
};
// Where a new window opens on a main screen of that available size: centred for the General
// pane's height, not above 140, and inside the available area.
Place OpeningPlace(int availableWidth, int availableHeight);

// The stepwidth pop-up: rows 0–3, 5–8 and 10–13 are the steps of units 0, 1 and 2; rows 4 and 9
// are separators.
inline constexpr int kStepRows = 14;
int StepRow(int unit, int step);
struct UnitStep {
    int unit = 0, step = 0;
};
// A separator or a row outside the pop-up gives unit 0, step 0.
UnitStep UnitStepOfRow(int row);

// "Normal", "FullScreen" and "FullScreenWithoutController" are the buttons 0, 1 and 2 (any case);
// nothing for another text.
std::optional<int> OpensInButton(const QString& stored);
QString OpensInValue(int button);

// A slider shows a stored value within its range as it is, and any other (only an edited file
// holds one) at `outside`.
int SliderValueShown(int32_t stored, int minimum, int maximum, int outside);

// The seconds field: a number rounded down and within 1 to the largest step the key allows.
enum class SecondsCheck { Accepted, Rejected, Empty };
struct SecondsEntry {
    SecondsCheck check = SecondsCheck::Empty;
    int32_t seconds = 0;
};
SecondsEntry CheckSeconds(const QString& text);

// A text added to a suggested file name must keep the name one usable component: no "/", no
// control characters.
bool UsableNameText(const QString& text);

}  // namespace prefswindow
