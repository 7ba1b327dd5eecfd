#pragma once
// Encodes movie pictures (QImages, or decoded YUV frames) into video packets: scales and
// converts each picture to the encoder's pixel format with libswscale, frame k at time k in the
// frame-duration time base.

#include <QImage>
#include <QSize>
#include <functional>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include "platform/av/EncodePackets.h"
#include "platform/mov/Status.h"

struct SwsContext;

namespace av {

// How the stream's YUV values are read; pictures given as images are converted to it.
struct VideoColour {
    AVColorSpace space = AVCOL_SPC_SMPTE170M;
    AVColorPrimaries primaries = AVCOL_PRI_UNSPECIFIED;
    AVColorTransferCharacteristic transfer = AVCOL_TRC_UNSPECIFIED;
    AVColorRange range = AVCOL_RANGE_MPEG;
    bool operator==(const VideoColour&) const = default;
};

struct VideoEncoderSettings {
    std::string encoder;       // "libx264", "prores_ks"
    QSize size;                // even in both directions
    AVRational frameDuration;  // seconds per frame
    int rateFactor = 23;       // x264's CRF
    bool globalHeader = false;
    VideoColour colour;
};

class VideoEncoder {
  public:
    VideoEncoder() = default;
    ~VideoEncoder();
    VideoEncoder(const VideoEncoder&) = delete;
    VideoEncoder& operator=(const VideoEncoder&) = delete;

    mov::Status open(const VideoEncoderSettings& settings);
    const AVCodecContext* context() const { return context_; }

    // Encodes `picture` (any size; scaled to the encoder's) as frame `index`.
    mov::Status encode(const QImage& picture, int64_t index, const PacketSink& sink);
    // Whether a decoded frame can be encoded as it is: YUV, without alpha and without a range
    // of its own. Its values then pass on unchanged, so the stream's colour must be the frame's.
    static bool takesAsDecoded(const AVFrame& frame);
    // Encodes such a frame (any size; scaled to the encoder's) as frame `index`.
    mov::Status encode(const AVFrame& frame, int64_t index, const PacketSink& sink);
    // Drains the frames the encoder still holds.
    mov::Status finish(const PacketSink& sink);

  private:
    mov::Status convert(const AVFrame& source, int64_t index, const PacketSink& sink);
    bool prepareScaler(const AVFrame& source);
    mov::Status send(const AVFrame* frame, const PacketSink& sink);

    AVCodecContext* context_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* scaler_ = nullptr;
    int scaledWidth_ = 0, scaledHeight_ = 0, scaledFormat_ = -1;
};

}  // namespace av
