/*
 * Translates a mode between its name, its pop-up entry and its enum value, and picks from the
 * settings the rate or start choice that belongs to the current mode. Unknown input ends at the
 * timecode mode, so callers always get a usable mode.
 */
#include "inserter/InserterSettings.h"

namespace inserter {
namespace {

// The position in this array is the pop-up entry: ModeOfIndex and IndexOfMode both rely on the
// order, so a new mode must stand where its entry does.
constexpr std::array<Mode, 5> modes{Mode::TC, Mode::FF354, Mode::FF16, Mode::ST, Mode::FN};

}  // namespace

Mode ModeFromName(const QString& name) {
    for (Mode mode : modes)
        if (name.compare(ModeName(mode), Qt::CaseInsensitive) == 0)
            return mode;
    return Mode::TC;
}

QString ModeName(Mode mode) {
    switch (mode) {
        case Mode::FF354:
            return QStringLiteral("FF354");
        case Mode::FF16:
            return QStringLiteral("FF16");
        case Mode::ST:
            return QStringLiteral("ST");
        case Mode::FN:
            return QStringLiteral("FN");
        case Mode::TC:
            break;
    }
    return QStringLiteral("TC");
}

Mode ModeOfIndex(int index) {
    // The sign is tested before the cast, since -1 as a size_t would be a huge index.
    return index >= 0 && size_t(index) < modes.size() ? modes[size_t(index)] : Mode::TC;
}

int IndexOfMode(Mode mode) {
    for (size_t i = 0; i < modes.size(); ++i)
        if (modes[i] == mode)
            return int(i);
    return 0;
}

QString RateNameOf(const Settings& s) {
    switch (s.ModeNr) {
        case Mode::TC:
            return s.FrameRateTC;
        case Mode::FF354:
            return s.FramerateFF354;
        case Mode::FF16:
            return s.FrameRateFF16;
        case Mode::FN:
            return s.FrameRateFN;
        case Mode::ST:
            break;
    }
    return {};
}

bool StartsAtCurrentFrame(const Settings& s) {
    // Static text returns inside the switch, so the pointer is set whenever it is read below.
    const QString* start = nullptr;
    switch (s.ModeNr) {
        case Mode::TC:
            start = &s.StartTC;
            break;
        case Mode::FF354:
            start = &s.StartFF354;
            break;
        case Mode::FF16:
            start = &s.StartFF16;
            break;
        case Mode::FN:
            start = &s.StartFN;
            break;
        case Mode::ST:
            return false;
    }
    // Any text but "Current", an empty one included, means the entered start value.
    return start->compare(QStringLiteral("Current"), Qt::CaseInsensitive) == 0;
}

}  // namespace inserter
