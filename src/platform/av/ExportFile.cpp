/*
 * Muxes encoded packets into a temporary file and puts it in the target's place once it is
 * complete. The calls go in order: create(), addStream() for each encoder, begin(), write() for
 * the packets, then commit(). If a step fails, temporary_ still names the unfinished file, and
 * discard() deletes it on destruction or at the next create().
 */
#include "platform/av/ExportFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>

#include "platform/av/EncodeErrors.h"
#include "platform/av/FfmpegSupport.h"

namespace av {

namespace fs = std::filesystem;

ExportFile::~ExportFile() {
    discard();
}

mov::Status ExportFile::create(const std::string& target, const std::string& container) {
    routeFfmpegLog();  // the encoders' chatter stays off the terminal
    discard();
    target_ = target;
    const fs::path t(target);
    std::random_device random;
    int fd = -1;
    // O_EXCL: never write into a file that already stands there.
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        // The temporary file sits in the target's folder so that the final rename stays within one
        // file system.
        temporary_ =
            (t.parent_path() / ("." + t.filename().string() + "." + std::to_string(random()) + ".tmp"))
                .string();
        fd = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        // Only a name already taken is worth another random number; other errors would come back.
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        mov::Status s = encodeError(AVERROR(errno), "Cannot create a file beside \"" + target + "\"");
        // The name must be forgotten: after 16 taken names it belongs to a file that is not ours,
        // which discard() would delete.
        temporary_.clear();
        return s;
    }
    ::close(fd);
    if (int e = avformat_alloc_output_context2(&format_, nullptr, container.c_str(), temporary_.c_str());
        e < 0)
        return encodeError(e, "No " + container + " writer", mov::featureUnsupported);
    if (int e = avio_open(&format_->pb, temporary_.c_str(), AVIO_FLAG_WRITE); e < 0)
        return encodeError(e, "Cannot write \"" + temporary_ + "\"");
    return mov::Status::success();
}

// Ask after create() and before opening the encoder, which needs to know where its headers go.
bool ExportFile::wantsGlobalHeader() const {
    return format_ && (format_->oformat->flags & AVFMT_GLOBALHEADER);
}

mov::Status ExportFile::addStream(const AVCodecContext* encoder, int& index) {
    AVStream* stream = avformat_new_stream(format_, nullptr);
    if (!stream)
        return mov::Status::error(mov::memFullErr, "Out of memory for a stream");
    if (int e = avcodec_parameters_from_context(stream->codecpar, encoder); e < 0)
        return encodeError(e, "Cannot describe the stream", mov::memFullErr);
    stream->time_base = encoder->time_base;
    stream->avg_frame_rate = encoder->framerate;
    index = stream->index;
    return mov::Status::success();
}

mov::Status ExportFile::begin() {
    if (int e = avformat_write_header(format_, nullptr); e < 0)
        return encodeError(e, "Cannot start \"" + temporary_ + "\"", mov::paramErr);
    return mov::Status::success();
}

mov::Status ExportFile::write(AVPacket* packet, int index, AVRational encoderTimeBase) {
    packet->stream_index = index;
    // The stream's time base is read here because writing the header may have changed it. A time
    // stamp of 3 in 1/30 s becomes 60 in 1/600 s.
    av_packet_rescale_ts(packet, encoderTimeBase, format_->streams[index]->time_base);
    if (int e = av_interleaved_write_frame(format_, packet); e < 0)
        return encodeError(e, "Cannot write \"" + temporary_ + "\"");
    return mov::Status::success();
}

mov::Status ExportFile::commit() {
    // The trailer needs the file still open, and closing it flushes the last bytes, so the rename
    // waits for both to succeed.
    int e = av_write_trailer(format_);
    if (e >= 0)
        e = avio_closep(&format_->pb);
    if (e < 0)
        return encodeError(e, "Cannot finish \"" + temporary_ + "\"");
    std::error_code ec;
    fs::rename(temporary_, target_, ec);
    if (ec)
        return mov::Status::error(ec.value() == EACCES ? mov::permErr : mov::ioErr,
                                  "Cannot replace \"" + target_ + "\": " + ec.message());
    // With no name left, discard() frees the muxer but removes no file.
    temporary_.clear();
    return mov::Status::success();
}

void ExportFile::discard() {
    if (format_) {
        // avformat_free_context() does not close the file, so that comes first.
        avio_closep(&format_->pb);
        avformat_free_context(format_);
        format_ = nullptr;
    }
    if (!temporary_.empty()) {
        std::error_code ec;
        fs::remove(temporary_, ec);
        temporary_.clear();
    }
}

}  // namespace av
