#pragma once
// What an export writes: the formats on offer, the picture size and the quality, and how each
// format maps to a container and encoders.

#include <QSize>
#include <optional>
#include <string>
#include <vector>

namespace av {

enum class ExportFormat { QuickTimeH264, Mpeg4H264, QuickTimeProRes, Wave };

struct ExportFormatInfo {
    ExportFormat format;
    std::string id;            // the name on movtool's command line
    std::string name;          // the name the settings dialog shows
    std::string container;     // libavformat's short name
    std::string videoEncoder;  // empty: sound only
    std::string audioEncoder;
};

// Every format, in the order the settings dialog lists them.
const std::vector<ExportFormatInfo>& exportFormats();
const ExportFormatInfo& formatInfo(ExportFormat format);
std::optional<ExportFormat> formatWithId(const std::string& id);

enum class ExportSize { Original, Half, Custom };
// Quality of the lossy encoders (H.264 and AAC); ProRes and PCM have a fixed quality.
enum class ExportQuality { Low, Medium, High, Best };

struct ExportSettings {
    ExportFormat format = ExportFormat::QuickTimeH264;
    ExportSize size = ExportSize::Original;
    QSize customSize;  // with ExportSize::Custom
    ExportQuality quality = ExportQuality::Medium;
};

// The encoded picture size for a movie of natural size `natural`: even in both directions,
// as the 4:2:0 and 4:2:2 encoders need; empty when no picture can be made.
QSize exportPictureSize(const ExportSettings& settings, QSize natural);

// x264's constant rate factor and the AAC bit rate of a quality.
int h264RateFactor(ExportQuality quality);
int aacBitRate(ExportQuality quality);

}  // namespace av
