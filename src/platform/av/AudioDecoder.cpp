/*
 * Turns a range of media time into float frames with libavcodec. open checks the sample table,
 * picks the codec and opens its context; decode then works out which samples cover the range, has
 * them decoded into a scratch buffer by one of two paths, and copies the wanted part into a result
 * that starts as silence. decodeChunks reads fixed-size packets straight from the chunks,
 * decodePackets reads sample by sample, and both go through sendPacket and appendFrame. The codec
 * context and frame are shared by all calls, so a decode leaves state behind that the next one has
 * to allow for.
 */
#include "platform/av/AudioDecoder.h"

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/mathematics.h>
}

#include "platform/av/FfmpegSupport.h"
#include "platform/av/SoundErrors.h"
#include "platform/mov/DataReferences.h"
#include "platform/mov/SoundPacking.h"

namespace av {
namespace {

// Packets decoded before the first one asked for, so that decoders that carry state from
// packet to packet (overlapped transforms, the MP3 bit reservoir) are settled by then.
constexpr uint32_t kPrerollPackets = 3;
// Upper bounds for packet sizes taken from the movie. They keep the later casts to int in range
// and bound the read buffer, which holds at least one packet.
constexpr uint32_t kMaxFramesPerPacket = 1 << 16;
constexpr uint32_t kMaxBytesPerPacket = 1 << 20;
// Sound read by chunk is read and decoded in pieces of at most this many bytes.
constexpr uint64_t kPieceBytes = 256 * 1024;

// Maps integer samples to -1 up to just under 1: 16-bit -32768 gives -1.0 and 32767 gives about
// 0.99997. Unsigned 8-bit sound has its silence at 128, hence the subtraction. Float input is
// passed on unclamped, and an unknown format gives silence. The copies through memcpy avoid
// reading through a misaligned or wrongly typed pointer.
float sampleAsFloat(const uint8_t* p, AVSampleFormat format) {
    switch (format) {
        case AV_SAMPLE_FMT_U8:
        case AV_SAMPLE_FMT_U8P:
            return (p[0] - 128) / 128.0f;
        case AV_SAMPLE_FMT_S16:
        case AV_SAMPLE_FMT_S16P: {
            int16_t v;
            std::memcpy(&v, p, sizeof v);
            return v / 32768.0f;
        }
        case AV_SAMPLE_FMT_S32:
        case AV_SAMPLE_FMT_S32P: {
            int32_t v;
            std::memcpy(&v, p, sizeof v);
            return float(v / 2147483648.0);
        }
        case AV_SAMPLE_FMT_S64:
        case AV_SAMPLE_FMT_S64P: {
            int64_t v;
            std::memcpy(&v, p, sizeof v);
            return float(double(v) / 9223372036854775808.0);
        }
        case AV_SAMPLE_FMT_FLT:
        case AV_SAMPLE_FMT_FLTP: {
            float v;
            std::memcpy(&v, p, sizeof v);
            return v;
        }
        case AV_SAMPLE_FMT_DBL:
        case AV_SAMPLE_FMT_DBLP: {
            double v;
            std::memcpy(&v, p, sizeof v);
            return float(v);
        }
        default:
            return 0;
    }
}

}  // namespace

std::unique_ptr<AudioDecoder> AudioDecoder::open(const mov::Movie&, const mov::Track& track,
                                                 std::string& error) {
    const mov::SampleTable& table = track.media.samples;
    // The table has to pass before anything else uses it, since decodeChunks indexes the chunk
    // offsets without checks of its own. The next two tests guard the front() calls and the
    // division by the time scale in framesAt.
    if (mov::Status valid = mov::validateSampleTable(table); !valid) {
        error = valid.message;
        return nullptr;
    }
    if (table.descriptions.empty()) {
        error = "the sound track has no sample description";
        return nullptr;
    }
    if (track.media.timeScale == 0) {
        error = "the sound track has no time scale";
        return nullptr;
    }
    // A mix of media whose file is gone says so, rather than playing silence.
    if (std::string file; table.sampleCount > 0) {
        // Only an unresolved data reference refuses the track here. Other failures let it open,
        // and what cannot be read later is reported and played as silence.
        if (mov::Status found = mov::samplesFile(track, 1, file); found.code == mov::couldNotResolveDataRef) {
            error = found.message;
            return nullptr;
        }
    }
    auto codec = soundCodecFor(table.descriptions.front(), error);
    if (!codec)
        return nullptr;
    // Codecs of fixed packets (IMA 4:1, MACE, GSM) whose table counts frames, as in older movies.
    // Sizes no real description has are left to the size table.
    if (auto packing = mov::soundPacking(track.media, 1);
        !codec->readByChunk && packing && packing->framesPerPacket > 1 &&
        packing->framesPerPacket <= kMaxFramesPerPacket && packing->bytesPerPacket > 0 &&
        packing->bytesPerPacket <= kMaxBytesPerPacket) {
        // From here on a table sample means one frame, and packets are found by arithmetic within
        // a chunk. IMA 4:1, for instance, packs 64 frames of one channel into 34 bytes.
        codec->readByChunk = true;
        codec->framesPerPacket = int(packing->framesPerPacket);
        codec->bytesPerPacket = int(packing->bytesPerPacket);
    }
    // The decoder is owned before its context is opened, so a failure in openContext frees
    // whatever had been allocated by then.
    std::unique_ptr<AudioDecoder> decoder(new AudioDecoder(track, std::move(*codec)));
    if (!decoder->openContext(error))
        return nullptr;
    return decoder;
}

AudioDecoder::AudioDecoder(const mov::Track& track, SoundCodec codec)
    : track_(track), codec_(std::move(codec)) {}

// Both calls accept null pointers, so this also works after openContext stopped halfway.
AudioDecoder::~AudioDecoder() {
    av_frame_free(&frame_);
    avcodec_free_context(&context_);
}

// Fills the context in before avcodec_open2, which reads the rate, layout, block size and
// extradata. On failure the half-built members stay for the destructor.
bool AudioDecoder::openContext(std::string& error) {
    routeFfmpegLog();
    const AVCodec* decoder = avcodec_find_decoder(codec_.id);
    context_ = avcodec_alloc_context3(decoder);
    frame_ = av_frame_alloc();
    if (!decoder || !context_ || !frame_) {
        error = "no decoder for '" + mov::fourccText(track_.media.samples.descriptions.front().format) + "'";
        return false;
    }
    // A rate below 1 counts as missing and the media time scale stands in for it. Otherwise it is
    // rounded to the nearest whole number: 22254.55 becomes 22255.
    context_->sample_rate =
        codec_.sampleRate >= 1 ? int(codec_.sampleRate + 0.5) : int(track_.media.timeScale);
    av_channel_layout_default(&context_->ch_layout, codec_.channels);
    if (codec_.readByChunk)
        context_->block_align = codec_.bytesPerPacket;
    if (!setExtradata(*context_, codec_.extradata)) {
        error = "out of memory";
        return false;
    }
    if (int e = avcodec_open2(context_, decoder, nullptr); e < 0) {
        error = "the decoder for '" + mov::fourccText(track_.media.samples.descriptions.front().format) +
                "' refused the sound description: " + ffmpegErrorText(e);
        return false;
    }
    // Read back after opening, because a decoder may correct the rate or layout from its
    // extradata. All frame counts and buffer sizes from here on use these two values.
    rate_ = context_->sample_rate > 0 ? context_->sample_rate : int(track_.media.timeScale);
    channels_ = context_->ch_layout.nb_channels > 0 ? context_->ch_layout.nb_channels : codec_.channels;
    return true;
}

// Rounds to the nearest frame without overflow in the product. Callers convert both ends and
// subtract, so neighbouring ranges join without a gap: at 600 units and 44100 frames a second,
// time 1 is frame 74 (73.5 rounded up) and time 2 is frame 147, which gives ranges of 74 and 73
// frames.
int64_t AudioDecoder::framesAt(int64_t mediaTime) const {
    return av_rescale(mediaTime, rate_, int64_t(track_.media.timeScale));
}

int64_t AudioDecoder::mediaEnd() {
    mov::Status valid;
    const mov::SampleLocator* locator = reader_.locator(track_, valid);
    if (!locator || locator->count() == 0)
        return 0;
    const uint32_t last = locator->count() - 1;
    return int64_t(locator->decodeTime(last) + locator->duration(last));
}

DecodedSound AudioDecoder::decode(int64_t mediaStart, int64_t mediaEnd) {
    DecodedSound out{rate_, channels_, {}};
    if (mediaEnd <= mediaStart)
        return out;
    const size_t wanted = size_t(framesAt(mediaEnd) - framesAt(mediaStart));
    // The full length of silence is laid down first, so each early return below still gives the
    // caller the number of frames it asked for.
    out.samples.assign(wanted * size_t(channels_), 0.0f);
    mov::Status valid;
    const mov::SampleLocator* locator = reader_.locator(track_, valid);
    if (!locator) {
        reportSoundError(valid.message);
        return out;
    }
    const uint32_t count = locator->count();
    if (count == 0)
        return out;

    // The first sample whose interval holds `t`, or `count` past the end.
    auto sampleAt = [&](int64_t t) -> uint32_t {
        // Times before the media begin map to sample 0; the negative skip further down then keeps
        // the lead-in silent.
        if (t <= 0)
            return 0;
        uint32_t last = count - 1;
        if (uint64_t(t) >= locator->decodeTime(last) + locator->duration(last))
            return count;
        return locator->sampleAtDecodeTime(uint64_t(t));
    };
    const uint32_t startSample = sampleAt(mediaStart);
    if (startSample >= count)
        return out;

    std::vector<float> decoded;
    // Sound read by chunk needs no pre-roll (its packets stand alone); for other sound, a start
    // within the first packets decodes from the first, which sets up the decoder as a player's
    // decode from the start does.
    uint32_t first = 0;
    // Starts on a packet boundary, since a packet can only be decoded whole: with 64 frames per
    // packet, sample 100 gives 64.
    if (codec_.readByChunk)
        first = startSample / uint32_t(codec_.framesPerPacket) * uint32_t(codec_.framesPerPacket);
    else if (startSample > kPrerollPackets)
        first = startSample - kPrerollPackets;
    // Where the asked range starts among the decoded frames, and how many of them are used: the
    // durations of a damaged table may promise far more.
    const int64_t skip = framesAt(mediaStart) - framesAt(int64_t(locator->decodeTime(first)));
    // Counts frames from the first decoded sample to the end of the range. With 1024-frame
    // packets, a time scale equal to the rate and the range 10240 to 11264, the start is sample
    // 10, first is 7, skip is 3072 and needed is 4096, so samples 7 to 10 are decoded.
    const size_t needed = size_t(std::max<int64_t>(0, skip + int64_t(wanted)));
    if (codec_.readByChunk)
        decodeChunks(first, uint32_t(std::min<uint64_t>(sampleAt(mediaEnd), first + uint64_t(needed))), decoded);
    else
        decodePackets(*locator, first, std::min(count, sampleAt(mediaEnd - 1) + 1), needed, decoded);
    const size_t decodedFrames = decoded.size() / size_t(channels_);
    // Frames before the media stay silent, and so does the tail when fewer frames were decoded
    // than wanted.
    for (size_t i = 0; i < wanted; ++i) {
        int64_t from = skip + int64_t(i);
        if (from < 0)
            continue;
        if (size_t(from) >= decodedFrames)
            break;
        std::copy_n(decoded.begin() + from * channels_, channels_,
                    out.samples.begin() + int64_t(i) * channels_);
    }
    return out;
}

void AudioDecoder::decodeChunks(uint32_t first, uint32_t end, std::vector<float>& out) {
    const mov::SampleTable& table = track_.media.samples;
    const uint64_t framesPerPacket = uint64_t(codec_.framesPerPacket);
    const uint64_t bytesPerPacket = uint64_t(codec_.bytesPerPacket);
    // Whole packets only: 262144 / 34 gives 7710 packets a piece. The minimum of 1 keeps the loop
    // moving for packets larger than a piece.
    const uint64_t packetsPerPiece = std::max<uint64_t>(1, kPieceBytes / bytesPerPacket);
    std::vector<uint8_t> bytes;

    const uint32_t chunkCount = uint32_t(table.chunkOffsets.size());
    uint64_t chunkFirst = 0;  // the first sample of the chunk
    for (size_t e = 0; e < table.sampleToChunk.size() && chunkFirst < end; ++e) {
        const mov::SampleToChunk& entry = table.sampleToChunk[e];
        // An entry holds for the chunks up to the next entry's first chunk, and the last one to
        // the end of the table. Chunk numbers start at 1: with 5 chunks and entries at 1 and 3,
        // the first covers 1 and 2, the second 3 to 5.
        uint32_t nextChunk =
            e + 1 < table.sampleToChunk.size() ? table.sampleToChunk[e + 1].firstChunk : chunkCount + 1;
        // Samples shared in from other movies lie in the files of their own descriptions.
        const uint64_t entryEnd = chunkFirst + uint64_t(nextChunk - entry.firstChunk) * entry.samplesPerChunk;
        mov::Status opened;
        mov::InputFile* file = nullptr;
        // Entries that end before the range need no file. A failed open is reported once here; the
        // status is kept so that the pieces below turn silent without reporting it again.
        if (entryEnd > first) {
            file = reader_.fileOf(track_, entry.descriptionIndex, opened);
            if (!file)
                reportSoundError(opened.message);
        }
        for (uint32_t chunk = entry.firstChunk; chunk < nextChunk && chunkFirst < end; ++chunk) {
            const uint64_t chunkEnd = chunkFirst + entry.samplesPerChunk;
            // A chunk holds whole packets; reading starts at the packet that holds `first`.
            uint64_t from = std::max<uint64_t>(first, chunkFirst);
            from = chunkFirst + (from - chunkFirst) / framesPerPacket * framesPerPacket;
            const uint64_t to = std::min<uint64_t>(end, chunkEnd);
            while (from < to) {
                const uint64_t frames = std::min<uint64_t>(to - from, packetsPerPiece * framesPerPacket);
                // Rounds up, as the last packet may be used only in part: 100 frames at 64 per
                // packet need 2 packets.
                const uint64_t packets = (frames + framesPerPacket - 1) / framesPerPacket;
                bytes.resize(size_t(packets * bytesPerPacket));
                const uint64_t offset =
                    table.chunkOffsets[chunk - 1] + (from - chunkFirst) / framesPerPacket * bytesPerPacket;
                // A file cut short still plays up to where it ends.
                const uint64_t available = file && offset < file->size() ? file->size() - offset : 0;
                // A packet cut off by the end of the file is not sent: 100 bytes left at 34 per
                // packet give 2 packets.
                const uint64_t readable = std::min<uint64_t>(packets, available / bytesPerPacket);
                const size_t readBytes = size_t(readable * bytesPerPacket);
                mov::Status read = opened;
                if (read && readable > 0)
                    read = file->readAt(offset, bytes.data(), readBytes);
                // The frames that real data can cover; the rest of the piece is filled with
                // silence by the resize below.
                const uint64_t played = read ? std::min(frames, readable * framesPerPacket) : 0;
                const size_t before = out.size();
                if (played > 0)
                    sendPacket(bytes.data(), readBytes, size_t(played), out);
                if (read && played < frames)
                    read = mov::Status::error(mov::eofErr, "the file ends before the sound does");
                if (!read && opened)
                    reportSoundError("sound sample " + std::to_string(from + played) +
                                     " cannot be read: " + read.message);
                // Exactly the frames asked for: silence where nothing was read, and no more of a
                // last packet than the chunk holds.
                out.resize(before + size_t(frames) * size_t(channels_), 0.0f);
                from += frames;
            }
            // Moves on for chunks outside the range as well, because sample numbers are known only
            // by adding up the chunks before.
            chunkFirst = chunkEnd;
        }
    }
}

void AudioDecoder::decodePackets(const mov::SampleLocator& locator, uint32_t first, uint32_t end,
                                 size_t needed, std::vector<float>& out) {
    // Drops what an earlier decode left in the decoder, since this range need not follow on from
    // it.
    avcodec_flush_buffers(context_);
    mov::Bytes bytes;
    for (uint32_t sample = first; sample < end && out.size() < needed * size_t(channels_); ++sample) {
        // Computed from the sample's two end positions, so rounding does not add up over many
        // samples. The cap at what is still needed stops a huge duration in the table from
        // allocating a huge buffer; the loop condition keeps that subtraction from going below
        // zero.
        const size_t silence =
            std::min<size_t>(size_t(framesAt(int64_t(locator.decodeTime(sample) + locator.duration(sample))) -
                                    framesAt(int64_t(locator.decodeTime(sample)))),
                             needed - out.size() / size_t(channels_));
        mov::Status read = reader_.read(track_, sample, bytes);
        if (!read) {
            reportSoundError("sound sample " + std::to_string(sample) + " cannot be read: " + read.message);
            out.resize(out.size() + silence * size_t(channels_), 0.0f);
            continue;
        }
        sendPacket(bytes.data(), bytes.size(), silence, out);
    }
}

void AudioDecoder::sendPacket(const uint8_t* data, size_t size, size_t silenceOnError,
                              std::vector<float>& out) {
    AVPacket* packet = av_packet_alloc();
    // av_new_packet allocates the zeroed padding that decoders may read past the data, which the
    // caller's buffer does not promise. If allocation fails, the error skips the decoding and ends
    // in silence below.
    int e = packet ? av_new_packet(packet, int(size)) : AVERROR(ENOMEM);
    if (e >= 0) {
        std::memcpy(packet->data, data, size);
        e = avcodec_send_packet(context_, packet);
    }
    av_packet_free(&packet);
    const size_t before = out.size();
    // One packet may give several frames or none. Taking frames until the decoder asks for more
    // input keeps it ready to accept the next packet.
    while (e >= 0) {
        e = avcodec_receive_frame(context_, frame_);
        if (e >= 0) {
            appendFrame(*frame_, out);
            av_frame_unref(frame_);
        }
    }
    // EAGAIN and EOF are the normal ends of the loop. After a real error the output is cut or
    // padded to exactly the packet's length, so later sound stays in step, and the flush clears
    // the decoder for the next packet.
    if (e != AVERROR(EAGAIN) && e != AVERROR_EOF) {
        reportSoundError("a damaged sound sample was played as silence: " + ffmpegErrorText(e));
        out.resize(before + silenceOnError * size_t(channels_), 0.0f);
        avcodec_flush_buffers(context_);
    }
}

// Writes the frame out interleaved with channels_ channels, whatever the frame itself has: missing
// channels stay zero and extra ones are dropped. Planar sound has one plane per channel; packed
// sound has them side by side, so frame 3, channel 1 of 16-bit stereo is at byte (3 * 2 + 1) * 2 =
// 14.
void AudioDecoder::appendFrame(const AVFrame& frame, std::vector<float>& out) {
    const auto format = AVSampleFormat(frame.format);
    const int frameChannels = frame.ch_layout.nb_channels;
    const bool planar = av_sample_fmt_is_planar(format);
    const int bytes = av_get_bytes_per_sample(format);
    const size_t start = out.size();
    out.resize(start + size_t(frame.nb_samples) * size_t(channels_), 0.0f);
    for (int c = 0; c < std::min(frameChannels, channels_); ++c) {
        for (int i = 0; i < frame.nb_samples; ++i) {
            const uint8_t* p = planar ? frame.extended_data[c] + size_t(i) * bytes
                                      : frame.extended_data[0] + (size_t(i) * frameChannels + c) * bytes;
            out[start + size_t(i) * channels_ + c] = sampleAsFloat(p, format);
        }
    }
}

}  // namespace av
