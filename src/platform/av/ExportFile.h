#pragma once
// The file an export writes: a libavformat muxer over a temporary file beside the target,
// renamed over the target by commit() and removed otherwise.

#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "platform/mov/Status.h"

namespace av {

class ExportFile {
  public:
    ExportFile() = default;
    ~ExportFile();  // removes the temporary file unless commit() succeeded
    ExportFile(const ExportFile&) = delete;
    ExportFile& operator=(const ExportFile&) = delete;

    // `container` is libavformat's short name ("mov", "mp4", "wav").
    mov::Status create(const std::string& target, const std::string& container);
    // Whether the container wants the codec headers out of band.
    bool wantsGlobalHeader() const;

    // Adds a stream for the opened encoder; its index is returned in `index`.
    mov::Status addStream(const AVCodecContext* encoder, int& index);
    mov::Status begin();
    // Writes a packet of stream `index`, time stamps in the encoder's time base.
    mov::Status write(AVPacket* packet, int index, AVRational encoderTimeBase);
    // Finishes the file and gives it the target's name.
    mov::Status commit();

  private:
    void discard();

    AVFormatContext* format_ = nullptr;
    std::string target_, temporary_;
};

}  // namespace av
