/*
 * Splits the star-separated lists of step widths into menu entries, and picks the step that holds
 * after a change of unit. The functions keep no state: what they return depends on their arguments
 * alone.
 */
#include "sync/console/ConsoleTexts.h"

#include <cmath>

#include "controls/NumericText.h"

namespace console {

std::vector<StepEntry> StepEntries(const QString& steps, const QString& stepsdesc, float step) {
    const QStringList captions = stepsdesc.split(u'*');
    const QStringList values = steps.split(u'*');
    std::vector<StepEntry> entries;
    for (qsizetype k = 0; k < captions.size(); ++k) {
        // A caption with no value at its place still gets an entry, with an empty tag.
        const QString tag = k < values.size() ? values[k] : QString();
        const bool checked = controls::Val(tag.toStdString()) == double(step);
        entries.push_back({captions[k], tag, checked});
    }
    return entries;
}

float StepAfterUnitChange(int oldUnit, int newUnit, float step, bool syncReady,
                          const std::array<QString, 3>& steps) {
    if (!syncReady || (oldUnit == newUnit && step != 0))
        return step;
    if (newUnit < 0 || newUnit > 2)
        return step;
    const QStringList fields = steps[newUnit].split(u'*');
    // The list "1*5*10" gives 5; without a numeric second field the old step stays.
    if (fields.size() < 2 || !controls::IsNumeric(fields[1].toStdString()))
        return step;
    return float(controls::Val(fields[1].toStdString()));
}

bool NamesTotal(const QString& preference) {
    return preference.compare(QStringLiteral("Total"), Qt::CaseInsensitive) == 0;
}

}  // namespace console
