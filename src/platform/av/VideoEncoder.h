#pragma once
// Encodes movie pictures (QImages) into video packets: scales and converts each picture to
// the encoder's pixel format with libswscale, frame k at time k in the frame-duration time base.

#include <QImage>
#include <QSize>
#include <functional>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include "platform/mov/Status.h"

struct SwsContext;

namespace av {

// Takes an encoded packet; the packet's time stamps are in the encoder's time base.
using PacketSink = std::function<mov::Status(AVPacket* packet)>;

struct VideoEncoderSettings {
    std::string encoder;       // "libx264", "prores_ks"
    QSize size;                // even in both directions
    AVRational frameDuration;  // seconds per frame
    int rateFactor = 23;       // x264's CRF
    bool globalHeader = false;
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
    // Drains the frames the encoder still holds.
    mov::Status finish(const PacketSink& sink);

  private:
    bool prepareScaler(QSize source);
    mov::Status send(const AVFrame* frame, const PacketSink& sink);

    AVCodecContext* context_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* scaler_ = nullptr;
    QSize scaledFrom_;
};

}  // namespace av
