/*
 * Keeps the state that the step keys work with: the armed flags of the tracks, and the unit and
 * step width in Globals. SelectTrack is the one function here that changes the flags, while
 * TabTarget only works out a track number for a caller to pass on. The unit is an index into two
 * parallel lists, the step values and their descriptions, so one field index must fit both.
 */
#include "sync/TrackArming.h"

#include <QStringList>

#include "state/Globals.h"
#include "sync/ArmedTracks.h"
#include "sync/TrackTimes.h"

namespace tracksync {
namespace {

// The field of every unit's list that key 4 picks: 1 frame, 40 milliseconds, 20 units.
constexpr int kDefaultStepIndex = 1;

QStringList Fields(const QString& list) {
    return list.split(u'*');
}

Notice StepNotice(int32_t unit, int index) {
    // For an index past the end of the descriptions, value() gives an empty text instead of
    // failing.
    return {QStringLiteral("Selected Stepwidth:"), Fields(Globals::stepsdesc[size_t(unit)]).value(index),
            NoticeType::Choice};
}

}  // namespace

Notice SelectTrack(int32_t track) {
    // Every flag is cleared first, so that exactly one track is armed afterwards, whatever was
    // armed before.
    for (int32_t n = 1; n <= TrackCount(); ++n)
        Globals::emTracksArmed(n, false);
    Globals::emTracksArmed(track, true);
    return {QStringLiteral("Selected Track:"), Globals::GetTrackName(*Globals::em, track),
            NoticeType::Choice};
}

std::optional<int32_t> TabTarget(bool previous) {
    const int32_t count = TrackCount();
    if (count == 0)
        return std::nullopt;
    const std::vector<bool> armed = ArmedFlags();
    int32_t armedCount = 0;
    int32_t first = 0;
    // Counting down makes the last assignment to `first` the lowest armed track. The flags count
    // from 0, the tracks from 1.
    for (int32_t i = count; i >= 1; --i)
        if (armed[size_t(i - 1)]) {
            ++armedCount;
            first = i;
        }
    if (armedCount == 0)
        return 1;
    // With tracks 2 and 4 armed the result is 2 in both directions; arming it alone lets the next
    // Tab move on from there.
    if (armedCount > 1)
        return first;
    if (previous)
        return first == 1 ? count : first - 1;
    return first == count ? 1 : first + 1;
}

std::optional<fw::Message> OneArmedTrackProblem() {
    const int32_t armed = ArmedTrackCount();
    if (armed == 1)
        return std::nullopt;
    const QString& br = fw::EndOfLine;
    fw::Message m;
    m.icon = fw::Message::Icon::Caution;
    m.buttons = {QStringLiteral("Ok")};
    if (armed == 0) {
        m.message = QStringLiteral("No track enabled for editing.");
        m.explanation = QStringLiteral("Press the TAB key to enable a track.") + br + br +
                        QStringLiteral("Hit RETURN to close this message.");
    } else {
        m.message = QString::number(armed) + QStringLiteral(" tracks are enabled for editing.");
        m.explanation =
            QStringLiteral("Only 1 Track can be edited in this mode.") + br + br +
            QStringLiteral("Press the TAB key to choose a track") + br + QStringLiteral("or") + br +
            QStringLiteral("Press Ctrl+G to show the Controls and work with multiple track selections.") +
            br + br + QStringLiteral("Hit RETURN to close this message.");
    }
    return m;
}

Notice NextUnit() {
    const int32_t last = int32_t(Globals::steps.size()) - 1;
    // With three units the index runs 0, 1, 2, 0; an index outside the lists also restarts at 0.
    const int32_t unit = Globals::offsetunit >= 0 && Globals::offsetunit < last ? Globals::offsetunit + 1 : 0;
    Globals::offsetunit = unit;
    Globals::offsetstep = Fields(Globals::steps[size_t(unit)]).value(kDefaultStepIndex).toFloat();
    return StepNotice(unit, kDefaultStepIndex);
}

std::optional<Notice> NextStep() {
    const int32_t unit = Globals::offsetunit;
    if (unit < 0 || unit >= int32_t(Globals::steps.size()))
        return std::nullopt;
    const QStringList steps = Fields(Globals::steps[size_t(unit)]);
    int next = 0;
    // `next` stays 0 unless the current step is found, and the remainder wraps the last field to
    // the first: in a list of three, position 2 gives 0.
    for (int p = 0; p < steps.size(); ++p)
        if (steps[p].toDouble() == double(Globals::offsetstep)) {
            next = (p + 1) % int(steps.size());
            break;
        }
    Globals::offsetstep = steps[next].toFloat();
    return StepNotice(unit, next);
}

}  // namespace tracksync
