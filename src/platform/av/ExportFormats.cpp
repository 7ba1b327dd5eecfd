/*
 * Holds the table of export formats, with lookups by value and by id, and turns the user's size
 * and quality settings into the numbers an encoder takes.
 */
#include "platform/av/ExportFormats.h"

namespace av {

const std::vector<ExportFormatInfo>& exportFormats() {
    // Built once on the first call, so references handed out by formatInfo() stay valid.
    static const std::vector<ExportFormatInfo> formats{
        {ExportFormat::QuickTimeH264, "mov-h264", "QuickTime Movie (H.264, AAC)", "mov", "libx264", "aac"},
        {ExportFormat::Mpeg4H264, "mp4-h264", "MPEG-4 File (H.264, AAC)", "mp4", "libx264", "aac"},
        {ExportFormat::QuickTimeProRes, "mov-prores", "QuickTime Movie (ProRes 422, PCM)", "mov", "prores_ks",
         "pcm_s16le"},
        {ExportFormat::Wave, "wav", "Sound Only (WAV)", "wav", "", "pcm_s16le"},
    };
    return formats;
}

const ExportFormatInfo& formatInfo(ExportFormat format) {
    for (const ExportFormatInfo& info : exportFormats())
        if (info.format == format)
            return info;
    // A value not in the table falls back to the first entry, unlike formatWithId(), which returns
    // nothing for an unknown id.
    return exportFormats().front();
}

std::optional<ExportFormat> formatWithId(const std::string& id) {
    for (const ExportFormatInfo& info : exportFormats())
        if (info.id == id)
            return info.format;
    return std::nullopt;
}

QSize exportPictureSize(const ExportSettings& settings, QSize natural) {
    QSize size = natural;
    if (settings.size == ExportSize::Half)
        size = natural / 2;
    else if (settings.size == ExportSize::Custom)
        size = settings.customSize;
    // Clearing the lowest bit rounds down to even sides, which 4:2:0 video needs: 427 x 240
    // becomes 426 x 240. A side of 1 becomes 0, and the result is then an invalid QSize.
    size = QSize(size.width() & ~1, size.height() & ~1);
    return size.isEmpty() ? QSize() : size;
}

// Lower factors mean better pictures and larger files.
int h264RateFactor(ExportQuality quality) {
    switch (quality) {
        case ExportQuality::Low:
            return 28;
        case ExportQuality::High:
            return 18;
        case ExportQuality::Best:
            return 14;
        case ExportQuality::Medium:
            break;
    }
    return 23;  // x264's own default
}

int aacBitRate(ExportQuality quality) {
    switch (quality) {
        case ExportQuality::Low:
            return 96000;
        case ExportQuality::High:
            return 192000;
        case ExportQuality::Best:
            return 256000;
        case ExportQuality::Medium:
            break;
    }
    return 128000;
}

}  // namespace av
