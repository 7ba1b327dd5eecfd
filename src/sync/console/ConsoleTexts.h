#pragma once
// What the console's step menu and unit pop-up decide, apart from any window: the entries of
// the step-width menu, and the step that a change of unit leaves in force. The field texts
// are sync/EntryTexts.h.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace console {

struct StepEntry {
    QString caption;  // "1 Frame"
    QString tag;      // "1"
    bool checked = false;
    bool operator==(const StepEntry&) const = default;
};
// The unit's step widths with their words, field for field; the step in force is checked.
std::vector<StepEntry> StepEntries(const QString& steps, const QString& stepsdesc, float step);

// The step after the unit pop-up has changed from `oldUnit` to `newUnit`: while editing is
// allowed, the new unit's default (the second field of its list) unless the unit is unchanged
// and a step is set; otherwise the step in force.
float StepAfterUnitChange(int oldUnit, int newUnit, float step, bool syncReady,
                          const std::array<QString, 3>& steps);

// The preference ControllerShowsRelativeOrTotal names the total view: "Total" in any case.
bool NamesTotal(const QString& preference);

}  // namespace console
