/*
 * Holds what a rate name means to the inserter: its speed and time scale, its highest frame label,
 * its pop-up entry, and the arithmetic from an entered start to a frame count. StartValue gives
 * the number of the first frame, and CounterTextOf turns such numbers back into text. Names are
 * compared without regard to case. The lists, the comparisons and the table of detected rates
 * describe the same rates, so a change to one has to be carried through the others.
 */
#include "inserter/Rates.h"

#include "platform/av/TextPicture.h"

#include <array>
#include <cmath>

#include "state/FrameTexts.h"
#include "state/Timecode.h"

namespace inserter {
namespace {

bool Is(const QString& name, const char* text) {
    return name.compare(QLatin1String(text), Qt::CaseInsensitive) == 0;
}
bool IsAnyOf(const QString& name, std::initializer_list<const char*> texts) {
    for (const char* t : texts)
        if (Is(name, t))
            return true;
    return false;
}

}  // namespace

std::optional<CountingRate> CountingRateOf(const QString& name) {
    // The time scale is the rate times 1000, which lets a sample of 1000 units last exactly one
    // frame: 29970 units a second make 29.97 samples.
    if (Is(name, "23.976"))
        return CountingRate{23.976f, 23976};
    if (Is(name, "24"))
        return CountingRate{24, 24000};
    if (Is(name, "25"))
        return CountingRate{25, 25000};
    if (IsAnyOf(name, {"29.97", "29.97nd", "29.97d"}))
        return CountingRate{29.97f, 29970};
    if (IsAnyOf(name, {"30", "30nd", "30d"}))
        return CountingRate{30, 30000};
    if (IsAnyOf(name, {"59.94", "59.94nd", "59.94d"}))
        return CountingRate{59.94f, 59940};
    if (IsAnyOf(name, {"60", "60nd", "60d"}))
        return CountingRate{60, 60000};
    return std::nullopt;
}

int32_t HighestTimecodeFrame(const QString& name) {
    if (IsAnyOf(name, {"23.976", "24"}))
        return 23;
    if (Is(name, "25"))
        return 24;
    if (IsAnyOf(name, {"29.97nd", "29.97d", "30nd", "30d"}))
        return 29;
    if (IsAnyOf(name, {"59.94nd", "59.94d", "60nd", "60d"}))
        return 59;
    return 0;
}

const QStringList& TimecodeRateNames() {
    // The order is shared with TimecodeRateItems and with the entry numbers in DetectedRateEntry;
    // moving a name alone would select a wrong rate.
    static const QStringList names{"23.976", "24",      "25",     "29.97nd", "29.97d", "30nd",
                                   "30d",    "59.94nd", "59.94d", "60nd",    "60d"};
    return names;
}
const QStringList& TimecodeRateItems() {
    static const QStringList items{"23.976 fps", "24 fps",      "25 fps",  "29.97 Non-Drop",
                                   "29.97 Drop", "30 Non-Drop", "30 Drop", "59.94 Non-Drop",
                                   "59.94 Drop", "60 Non-Drop", "60 Drop"};
    return items;
}
const QStringList& PlainRateNames() {
    static const QStringList names{"23.976", "24", "25", "29.97", "30", "59.94", "60"};
    return names;
}
const QStringList& PlainRateItems() {
    static const QStringList items{"23.976 fps", "24 fps",    "25 fps", "29.97 fps",
                                   "30 fps",     "59.94 fps", "60 fps"};
    return items;
}

int RateEntryOf(const QStringList& names, const QString& rateName) {
    for (qsizetype i = 0; i < names.size(); ++i)
        if (names[i].compare(rateName, Qt::CaseInsensitive) == 0)
            return int(i);
    return 1;
}

int64_t StartValue(const Settings& s) {
    switch (s.ModeNr) {
        case Mode::FN:
            return s.FN;
        case Mode::FF354:
            // A foot of this film has 16 frames: 2 feet and 5 frames are frame 37.
            return int64_t(s.FF354[0]) * 16 + s.FF354[1];
        case Mode::FF16:
            return int64_t(s.FF16[0]) * 40 + s.FF16[1];
        case Mode::ST:
            return 0;
        case Mode::TC:
            break;
    }
    const int64_t h = s.TC[0], m = s.TC[1], sec = s.TC[2], f = s.TC[3];
    const QString& r = s.FrameRateTC;
    // Labels are counted 24 to the second although the film runs slightly slower, hence 86400 an
    // hour.
    if (Is(r, "23.976"))
        return h * 86400 + m * 1440 + sec * 24 + f;
    if (IsAnyOf(r, {"24", "25", "30nd", "60nd"})) {
        // CountingRateOf knows each of these four names, so the result can be dereferenced; a name
        // added to this list must be added there too.
        const double rate = CountingRateOf(r)->rate;
        return int64_t(rate * 3600 * double(h) + rate * 60 * double(m) + rate * double(sec) + double(f));
    }
    // Whole minutes since zero, from which the drop-frame branches work out the skipped labels.
    const int64_t t = 60 * h + m;
    if (Is(r, "29.97nd"))
        return h * 108000 + m * 1800 + sec * 30 + f;
    if (Is(r, "59.94nd"))
        return h * 216000 + m * 3600 + sec * 60 + f;
    // Two labels are skipped each minute except every tenth. 01:00:00:00 has 60 minutes, 54 of
    // them skipping, so it is frame 108000 - 108 = 107892.
    if (IsAnyOf(r, {"29.97d", "30d"}))
        return h * 108000 + m * 1800 + sec * 30 + f - 2 * (t - t / 10);
    // At twice the speed four labels are skipped: one hour is 216000 - 216 = 215784.
    if (IsAnyOf(r, {"59.94d", "60d"}))
        return h * 216000 + m * 3600 + sec * 60 + f - 4 * (t - t / 10);
    return 0;
}

std::string CounterText(const Settings& s, int64_t frame) {
    return CounterTextOf(s)(frame);
}

std::function<std::string(int64_t)> CounterTextOf(const Settings& s) {
    switch (s.ModeNr) {
        case Mode::TC:
            // The rate is captured by value, so the function stays usable after the settings have
            // changed or gone.
            return
                [rate = s.FrameRateTC.toStdString()](int64_t n) { return app::framesToTC(int32_t(n), rate); };
        case Mode::FF354:
            return [](int64_t n) { return app::framesToFF(int32_t(n), app::FilmFormat::Film35mm4Perf); };
        case Mode::FF16:
            return [](int64_t n) { return app::framesToFF(int32_t(n), app::FilmFormat::Film16mm); };
        case Mode::FN:
            return [](int64_t n) { return app::framesToFN(int32_t(n)); };
        case Mode::ST:
            break;
    }
    // The text is converted once and every frame number gets the same bytes.
    return [text = av::sampleBytesFromText(s.ST)](int64_t) { return text; };
}

std::optional<int> DetectedRateEntry(double rate, bool dropFrame) {
    struct Nominal {
        double rate;
        int plain, drop;
    };
    // Rates without a drop variant repeat their entry in both columns, so the flag makes no
    // difference there.
    static constexpr std::array<Nominal, 7> nominal{{
        {23.976, 0, 0},
        {24, 1, 1},
        {25, 2, 2},
        {29.97, 3, 4},
        {30, 5, 6},
        {59.94, 7, 8},
        {60, 9, 10},
    }};
    for (const Nominal& n : nominal)
        if (std::abs(rate - n.rate) < 0.01)
            return dropFrame ? n.drop : n.plain;
    return std::nullopt;
}

}  // namespace inserter
