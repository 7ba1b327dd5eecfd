/*
 * Turns the inserter's settings into a text track and saves it as a movie file. WriteTextTrack
 * creates a builder from the style, boxes and time scales, has AddSamples fill it with static text
 * or counter values, and then saves it. A preview takes the same path but gets a single sample.
 */
#include "inserter/TextTrackWriter.h"

#include <algorithm>
#include <cmath>

#include "inserter/DrawingMode.h"
#include "inserter/Rates.h"
#include "platform/av/TextPicture.h"

namespace inserter {

QString StaticTextShown(const Settings& s, Purpose purpose) {
    if (purpose == Purpose::Preview && s.ST.isEmpty())
        return QStringLiteral(" ");
    return s.ST;
}

mov::TextTrackSettings TextTrackSettingsOf(const Settings& s, const TrackBoxes& boxes) {
    mov::TextTrackSettings t;
    mov::TextDescription& d = t.description;
    d.displayFlags = mov::dfClipToTextBox;
    d.justification = mov::justifyCentre;
    d.background = DeepColour(s.FontColor[1]);
    d.foreground = DeepColour(s.FontColor[0]);
    d.fontName = s.Font.toStdString();
    d.fontSize = uint16_t(std::clamp(s.FontSize, 1, 0xFFFF));
    d.face = uint8_t((s.FontBold ? mov::faceBold : 0) | (s.FontItalic ? mov::faceItalic : 0));
    const auto coordinate = [](int64_t v) { return int16_t(std::clamp<int64_t>(v, -32768, 32767)); };
    // The far edges are added in 64 bits and then limited to 16: top 32000 with height 1000 gives
    // 32767 instead of wrapping to a negative number.
    d.textBox = {coordinate(boxes.textTop), coordinate(boxes.textLeft),
                 coordinate(int64_t(boxes.textTop) + boxes.text.height),
                 coordinate(int64_t(boxes.textLeft) + boxes.text.width)};
    t.trackWidth = boxes.track.width;
    t.trackHeight = boxes.track.height;
    t.movieTimeScale = 600;
    if (s.ModeNr == Mode::ST)
        t.mediaTimeScale = StaticTextTimeScale;
    else if (const auto rate = CountingRateOf(RateNameOf(s)))
        t.mediaTimeScale = rate->timeScale;
    const DrawingMode mode = DrawingModeOf(s.TransparencyMode, s.TransparencyBlend, s.FontColor[1]);
    t.graphicsMode = mode.mode;
    t.graphicsColor = mode.colour;
    return t;
}

void AddSamples(const Settings& s, const TrackRequest& request, mov::TextTrackBuilder& builder) {
    if (s.ModeNr == Mode::ST) {
        // Sixty units per second: 2.5 seconds give 150. A negative duration counts as 0.
        const uint32_t duration =
            request.purpose == Purpose::Preview ? 100 : uint32_t(std::max(0.0, request.movieSeconds * 60));
        builder.addSample(av::sampleBytesFromText(StaticTextShown(s, request.purpose)), duration);
        return;
    }
    const int64_t start = StartValue(s);
    if (request.purpose == Purpose::Preview) {
        builder.addSample(CounterText(s, start), 100);
        return;
    }
    const auto rate = CountingRateOf(RateNameOf(s));
    // With start value 100 and current frame 40, counting begins at 60, so 100 falls on frame 40.
    const int64_t first = StartsAtCurrentFrame(s) ? start - request.currentFrame : start;
    // At 25 frames per second, 10 seconds from 60 end at 310, which makes 251 samples. An unknown
    // rate leaves last equal to first, so one sample is written.
    const int64_t last = std::llround(double(rate ? rate->rate : 0.0f) * request.movieSeconds) + first;
    const auto text = CounterTextOf(s);
    builder.reserve(uint32_t(last - first + 1), text(first).size());
    for (int64_t n = first; n <= last; ++n)
        builder.addSample(text(n), UnitsPerFrame);
}

mov::Status WriteTextTrack(const Settings& s, const TrackBoxes& boxes, const TrackRequest& request,
                           const std::string& path, mov::Movie& written) {
    mov::TextTrackBuilder builder(TextTrackSettingsOf(s, boxes));
    AddSamples(s, request, builder);
    return builder.save(path, written);
}

}  // namespace inserter
