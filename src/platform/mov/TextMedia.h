#pragma once
// Text media ('text'): the text sample description, text samples with their style record,
// and a writer for a movie file that holds one text track.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/mov/Model.h"
#include "platform/mov/Status.h"

namespace mov {

enum TextDisplayFlags : uint32_t {
    dfDontDisplay = 0x1,
    dfDontAutoScale = 0x2,
    dfClipToTextBox = 0x4,
    dfUseMovieBGColor = 0x8,
    dfShrinkTextBoxToFit = 0x10,
    dfDropShadow = 0x1000,
    dfAntiAlias = 0x2000,
    dfKeyedText = 0x4000,
};
enum TextFace : uint8_t { faceBold = 0x1, faceItalic = 0x2, faceUnderline = 0x4 };
enum TextJustification : int32_t { justifyLeft = 0, justifyCentre = 1, justifyRight = -1 };
// Transfer modes of the media's graphics mode.
enum GraphicsMode : uint16_t {
    graphicsCopy = 0x0,
    graphicsDitherCopy = 0x40,
    graphicsBlend = 0x20,
    graphicsTransparent = 0x24
};

struct TextBox {
    int16_t top = 0, left = 0, bottom = 0, right = 0;
    bool operator==(const TextBox&) const = default;
};

struct TextDescription {
    uint32_t displayFlags = 0;
    int32_t justification = justifyLeft;
    RGBColor background{0xFFFF, 0xFFFF, 0xFFFF};
    TextBox textBox;
    uint16_t fontNumber = 0;
    uint8_t face = 0;
    uint16_t fontSize = 12;
    RGBColor foreground;
    std::string fontName;
    bool operator==(const TextDescription&) const = default;
};

// The description in the layout of the media library's own record (font size included).
SampleDescription encodeTextDescription(const TextDescription& description);
// Reads either layout in circulation (font name after 58 or 59 bytes).
Status decodeTextDescription(const SampleDescription& entry, TextDescription& description);

// One run of a style record ('styl'): the style from character `startChar` on.
struct TextStyle {
    uint32_t startChar = 0;
    uint16_t lineHeight = 0, ascent = 0;
    uint16_t font = 0;
    uint8_t face = 0;
    uint16_t size = 12;
    RGBColor color;
    bool operator==(const TextStyle&) const = default;
};
struct TextSample {
    std::string text;
    std::vector<TextStyle> styles;
    bool operator==(const TextSample&) const = default;
};
Bytes encodeTextSample(const TextSample& sample);
Status decodeTextSample(const Bytes& data, TextSample& sample);
// The style a description gives to a whole sample.
TextStyle defaultTextStyle(const TextDescription& description);

// Reads sample `sample` (0-based) of a text track.
Status readTextSample(const Movie& movie, const Track& track, uint32_t sample, TextSample& out);

struct TextTrackSettings {
    TextDescription description;
    int32_t trackWidth = 0, trackHeight = 0;  // pixels
    uint32_t movieTimeScale = 600;
    uint32_t mediaTimeScale = 600;
    uint16_t graphicsMode = graphicsDitherCopy;
    RGBColor graphicsColor;
};

// Collects text samples and writes them as a new movie file with one text track (ID 1) whose
// one edit plays every sample from time 0.
class TextTrackBuilder {
  public:
    explicit TextTrackBuilder(TextTrackSettings settings);
    // Appends a sample showing `text` in the description's style for `duration` media units
    // (a duration of 0 is taken as 24).
    void addSample(std::string_view text, uint32_t duration);
    // Room for `samples` more samples of about `textLength` characters, for a caller that knows.
    void reserve(uint32_t samples, size_t textLength);
    uint32_t sampleCount() const { return uint32_t(sizes_.size()); }
    // Writes ftyp, the samples and the movie atom. The file is written beside the target and
    // renamed over it; on failure nothing is left behind. `movie` receives the model written.
    Status save(const std::string& path, Movie& movie) const;

  private:
    Movie buildMovie(const std::string& path, uint64_t dataStart) const;
    TextTrackSettings settings_;
    std::vector<uint8_t> styleTail_;  // the 'styl' and 'ftab' atoms every sample ends with
    Bytes data_;
    std::vector<uint32_t> sizes_;
    std::vector<TimeToSample> durations_;
    uint64_t mediaDuration_ = 0;
};

}  // namespace mov
