/*
 * Cuts a stream of interleaved float samples into frames of the size the encoder wants and hands
 * the resulting packets to a sink. open comes first, then encode as often as needed, then finish
 * once. Samples that do not fill a frame wait in pending_ between calls, and sent_ carries the
 * running timestamp from frame to frame.
 */
#include "platform/av/AudioEncoder.h"

#include <algorithm>
#include <cmath>

#include "platform/av/EncodeErrors.h"
#include "platform/av/EncodePackets.h"

namespace av {

namespace {

// Frames handed to an encoder that takes any number at a time.
constexpr int kVariableFrameSize = 1024;

// The format list ends with AV_SAMPLE_FMT_NONE; a codec without a list counts as supporting
// nothing.
bool supports(const AVCodec* codec, AVSampleFormat format) {
    for (const AVSampleFormat* f = codec->sample_fmts; f && *f != AV_SAMPLE_FMT_NONE; ++f)
        if (*f == format)
            return true;
    return false;
}

int16_t toS16(float v) {
    return int16_t(std::lrint(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
}

}  // namespace

AudioEncoder::~AudioEncoder() {
    freeEncoder(context_, frame_, packet_);
}

mov::Status AudioEncoder::open(const AudioEncoderSettings& settings) {
    const AVCodec* codec = nullptr;
    if (mov::Status s = allocateEncoder(settings.encoder, "audio encoder", codec, context_, frame_, packet_);
        !s)
        return s;
    // The mix is float; these two layouts cover the encoders on offer.
    if (supports(codec, AV_SAMPLE_FMT_FLTP))
        context_->sample_fmt = AV_SAMPLE_FMT_FLTP;
    else if (supports(codec, AV_SAMPLE_FMT_S16))
        context_->sample_fmt = AV_SAMPLE_FMT_S16;
    else
        return mov::Status::error(
            mov::featureUnsupported,
            "The " + settings.encoder + " encoder takes no sample format the mix gives");
    context_->sample_rate = settings.sampleRate;
    av_channel_layout_default(&context_->ch_layout, settings.channels);
    // One tick per sample frame, so the count in sent_ serves directly as the timestamp.
    context_->time_base = {1, settings.sampleRate};
    context_->bit_rate = settings.bitRate;
    if (settings.globalHeader)
        context_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (int e = avcodec_open2(context_, codec, nullptr); e < 0)
        return encodeError(e, "Cannot open the " + settings.encoder + " encoder", mov::paramErr);
    // Known only once the encoder is open. It is 0 for encoders such as PCM that take any number
    // of frames.
    frameSize_ = context_->frame_size > 0 ? context_->frame_size : kVariableFrameSize;
    return mov::Status::success();
}

// With 1024-frame packets in stereo, 1500 frames are 3000 floats: one step of 2048 goes out and
// 952 floats (476 frames) wait for the next call. The sent part is erased once at the end, so the
// rest is not shifted for each frame. A frame whose sending failed is erased too and is not tried
// again.
mov::Status AudioEncoder::encode(const std::vector<float>& samples, const PacketSink& sink) {
    pending_.insert(pending_.end(), samples.begin(), samples.end());
    const size_t step = size_t(frameSize_) * size_t(context_->ch_layout.nb_channels);
    size_t used = 0;
    mov::Status s;
    while (s && pending_.size() - used >= step) {
        s = sendFrame(pending_.data() + used, size_t(frameSize_), sink);
        used += step;
    }
    pending_.erase(pending_.begin(), pending_.begin() + ptrdiff_t(used));
    return s;
}

mov::Status AudioEncoder::finish(const PacketSink& sink) {
    const size_t frames = pending_.size() / size_t(context_->ch_layout.nb_channels);
    if (frames > 0) {
        if (mov::Status s = sendFrame(pending_.data(), frames, sink); !s)
            return s;
        pending_.clear();
    }
    // A null frame switches the encoder to draining, which brings out the packets it still holds
    // back. It takes no further frames afterwards.
    return send(nullptr, sink);
}

mov::Status AudioEncoder::sendFrame(const float* in, size_t frames, const PacketSink& sink) {
    // The encoder may still hold the last frame's buffer, so the frame lets go of it and gets a
    // new one. Format, sample count and layout must be set before av_frame_get_buffer, which sizes
    // the buffer from them.
    av_frame_unref(frame_);
    frame_->format = context_->sample_fmt;
    frame_->sample_rate = context_->sample_rate;
    frame_->nb_samples = int(frames);
    if (int e = av_channel_layout_copy(&frame_->ch_layout, &context_->ch_layout); e < 0)
        return encodeError(e, "No memory for a sound frame", mov::memFullErr);
    if (int e = av_frame_get_buffer(frame_, 0); e < 0)
        return encodeError(e, "No memory for a sound frame", mov::memFullErr);
    const int channels = context_->ch_layout.nb_channels;
    if (context_->sample_fmt == AV_SAMPLE_FMT_FLTP) {
        for (int c = 0; c < channels; ++c) {
            float* out = reinterpret_cast<float*>(frame_->data[c]);
            for (size_t i = 0; i < frames; ++i)
                out[i] = in[i * size_t(channels) + size_t(c)];
        }
    } else {
        int16_t* out = reinterpret_cast<int16_t*>(frame_->data[0]);
        for (size_t i = 0; i < frames * size_t(channels); ++i)
            out[i] = toS16(in[i]);
    }
    // The first sample's position in the whole stream: full frames of 1024 get 0, 1024, 2048 and
    // so on.
    frame_->pts = sent_;
    sent_ += int64_t(frames);
    return send(frame_, sink);
}

mov::Status AudioEncoder::send(const AVFrame* frame, const PacketSink& sink) {
    return encodePackets(context_, packet_, frame, sink, "The audio encoder failed");
}

}  // namespace av
