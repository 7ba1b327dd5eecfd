/*
 * Decides whether a text track may be made from the settings and words the message when it may
 * not. Each check returns the text to show, or nothing when it has no objection, and shows no
 * dialog itself. TrackLimitRefusal and SettingsRefusal give refusals, while RateMismatch gives a
 * question, since differing rates are allowed.
 */
#include "inserter/Checks.h"

#include <cmath>

#include "inserter/Rates.h"

namespace inserter {
namespace {

// The blank line divides the headline from the explanation, so refusals built here share one
// layout.
QString TitleAndDetail(const QString& title, const QString& detail) {
    return title + QStringLiteral("\n\n") + detail;
}

// What the mode's track is called in the rate question.
QString KindOf(Mode mode) {
    switch (mode) {
        case Mode::TC:
            return QStringLiteral("TimeCode");
        case Mode::FF354:
        case Mode::FF16:
            return QStringLiteral("Feet + Frames");
        case Mode::FN:
            return QStringLiteral("Frame Number");
        case Mode::ST:
            break;
    }
    return {};
}

// Compares hours, minutes, seconds and frames each with its own maximum, so one field too high is
// enough to refuse. The frame limit depends on the rate's name and is repeated in the message,
// which keeps the two in agreement.
std::optional<QString> TimecodeRefusal(const Settings& s) {
    const int32_t highestFrame = HighestTimecodeFrame(s.FrameRateTC);
    const int32_t highest[4] = {23, 59, 59, highestFrame};
    for (int i = 0; i < 4; ++i)
        if (s.TC[size_t(i)] > highest[i])
            return TitleAndDetail(
                QStringLiteral("Invalid Time Code."),
                QStringLiteral("For a ") + s.FrameRateTC +
                    QStringLiteral(" fps movie the highest possible TimeCode is 23:59:59:") +
                    QString::number(highestFrame));
    return std::nullopt;
}

// The frames count within a foot, so framesPerFoot itself is already too high: with 16 per foot,
// 100+15 passes and 100+16 is refused. `highest` is only message text and must be kept in step
// with the limits tested here.
std::optional<QString> FeetAndFramesRefusal(const std::array<int32_t, 2>& value, int32_t framesPerFoot,
                                            const char* gauge, const char* highest) {
    if (value[0] >= 10000 || value[1] >= framesPerFoot)
        return TitleAndDetail(QStringLiteral("Invalid Feet and Frames."),
                              QStringLiteral("For a %1 mm movie the highest possible number is %2")
                                  .arg(QLatin1String(gauge), QLatin1String(highest)));
    return std::nullopt;
}

// Looks only at the value belonging to the current mode; values left over in the other modes'
// settings can't cause a refusal.
std::optional<QString> ValueRefusal(const Settings& s, Purpose purpose) {
    switch (s.ModeNr) {
        case Mode::TC:
            return TimecodeRefusal(s);
        case Mode::FF354:
            return FeetAndFramesRefusal(s.FF354, 16, "35", "9999+15");
        case Mode::FF16:
            return FeetAndFramesRefusal(s.FF16, 40, "16", "9999+39");
        case Mode::FN:
            if (s.FN > 999999)
                return TitleAndDetail(
                    QStringLiteral("Invalid Frame Number."),
                    QStringLiteral("Number too high. The highest possible Frame Number is 999999"));
            if (s.FN < 0)
                return TitleAndDetail(QStringLiteral("Invalid Frame Number."),
                                      QStringLiteral("No negative Values."));
            return std::nullopt;
        case Mode::ST:
            // Empty static text stops only the creation of a track; for another purpose it is
            // accepted.
            if (purpose == Purpose::Create && s.ST.isEmpty())
                return QStringLiteral("No Text to insert.");
            return std::nullopt;
    }
    return std::nullopt;
}

// The plain decimal text of a rate in thousandths: 29.97, 25, 23.976.
QString Thousandths(long value) {
    // The 'g' format drops trailing zeros, so a whole rate appears without decimals.
    return QString::number(double(value) / 1000, 'g', 12);
}

}  // namespace

// Takes the number of tracks before the new one is added, so a movie that already has TrackLimit
// tracks is refused. The mode affects only the title.
std::optional<QString> TrackLimitRefusal(Mode mode, int32_t trackCount) {
    if (trackCount < TrackLimit)
        return std::nullopt;
    QString title;
    switch (mode) {
        case Mode::TC:
            title = QStringLiteral("Can't add a TimeCode Track.");
            break;
        case Mode::FF354:
        case Mode::FF16:
            title = QStringLiteral("Can't add a Feet + Frames Track.");
            break;
        case Mode::ST:
            title = QStringLiteral("Can't add a Static Text Track.");
            break;
        case Mode::FN:
            title = QStringLiteral("Can't add a Frame Number Track.");
            break;
    }
    return TitleAndDetail(title, QStringLiteral("Korvel doesn't support movies with more than ") +
                                     QString::number(TrackLimit) + QStringLiteral(" tracks."));
}

// Reports one problem at a time, in a fixed order: the value, then the font, then the colours. The
// caller looks up whether the font is installed and passes the answer in.
std::optional<QString> SettingsRefusal(const Settings& s, Purpose purpose, bool fontInstalled) {
    if (auto refusal = ValueRefusal(s, purpose))
        return refusal;
    if (!fontInstalled)
        return TitleAndDetail(QStringLiteral("The chosen Font is not available"),
                              QStringLiteral("Please choose another font."));
    // Only exactly equal colours are refused, since the text would vanish into its background;
    // nearly equal ones pass.
    if (s.FontColor[0] == s.FontColor[1])
        return TitleAndDetail(
            QStringLiteral("The Foreground color is the same as the Background Color."),
            QStringLiteral(
                "You should choose different colors: For example: Black on white, red on blue, pink on "
                "green, ..."));
    return std::nullopt;
}

// Static text doesn't count frames, so it has no rate to compare and never raises the question.
std::optional<RateQuestion> RateMismatch(const Settings& s, float movieFPS) {
    if (s.ModeNr == Mode::ST)
        return std::nullopt;
    const std::optional<CountingRate> rate = CountingRateOf(RateNameOf(s));
    // Both rates are compared as whole thousandths, because floats for the same nominal rate can
    // differ slightly: 29.97 and 29.97003 both become 29970. A rate name that isn't recognised
    // counts as 0, so it differs from any movie rate that doesn't itself round to 0.
    const long r = std::lround(double(rate ? rate->rate : 0.0f) * 1000);
    const long m = std::lround(double(movieFPS) * 1000);
    if (r == m)
        return std::nullopt;
    // Never empty at this point, as ST, the one mode without a name in KindOf, has already
    // returned.
    const QString kind = KindOf(s.ModeNr);
    return RateQuestion{
        QStringLiteral("The Framerate of the ") + kind + QStringLiteral(" Track and the Movie don't match."),
        QStringLiteral("Framerate of the ") + kind + QStringLiteral(" Track: ") + Thousandths(r) +
            QStringLiteral(" fps.\nFramerate of the Movie: ") + Thousandths(m) +
            QStringLiteral(
                " fps.\n\nUsing different framerates will most likely result in a performance loss.")};
}

}  // namespace inserter
