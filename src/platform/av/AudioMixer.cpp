/*
 * Turns a time range of a movie into interleaved float samples at one fixed rate and channel
 * layout. The constructor opens a decoder for each sound track, and mix() turns the movie times
 * into output frame numbers and adds the enabled tracks one by one into a shared buffer. For each
 * edit that overlaps the range, mixTrack() works out the media times to decode, and addResampled()
 * converts the result and adds it at its place. Samples are clipped after the last track has been
 * added.
 */
#include "platform/av/AudioMixer.h"

#include <algorithm>
#include <numeric>

extern "C" {
#include <libavutil/mathematics.h>
#include <libswresample/swresample.h>
}

#include "platform/av/SoundErrors.h"
#include "platform/mov/EditMap.h"

namespace av {
namespace {

// Mono sound plays unchanged on the front left and right channels (the centre of an output
// without them), as a player plays it, rather than 3 dB down as the resampler would.
bool duplicateMono(SwrContext* swr, const AVChannelLayout& out) {
    // One weight per output channel for the single input channel, hence the stride of 1 below. The
    // matrix has to be set before swr_init(), which otherwise builds its own.
    std::vector<double> matrix(size_t(out.nb_channels), 0.0);
    int placed = 0;
    for (AVChannel channel : {AV_CHAN_FRONT_LEFT, AV_CHAN_FRONT_RIGHT}) {
        int index = av_channel_layout_index_from_channel(&out, channel);
        if (index < 0)
            continue;
        matrix[size_t(index)] = 1.0;
        ++placed;
    }
    if (placed == 0)
        matrix[size_t(std::max(0, av_channel_layout_index_from_channel(&out, AV_CHAN_FRONT_CENTER)))] = 1.0;
    return swr_set_matrix(swr, matrix.data(), 1) >= 0;
}

}  // namespace
AudioMixer::AudioMixer(const mov::Movie& movie, int sampleRate, const AVChannelLayout& layout)
    : movie_(movie), rate_(sampleRate) {
    // The mixer keeps its own copy because a layout may own memory; the destructor releases it.
    av_channel_layout_copy(&layout_, &layout);
    for (size_t i = 0; i < movie.tracks.size(); ++i) {
        const mov::Track& track = movie.tracks[i];
        if (track.media.type() != mov::fourcc("soun"))
            continue;
        std::string error;
        auto decoder = AudioDecoder::open(movie, track, error);
        if (!decoder) {
            // Tracks of other kinds count too: a sound track at index 2 is reported as track 3.
            skipped_.push_back("track " + std::to_string(i + 1) + ": " + error);
            reportSoundError(skipped_.back());
            continue;
        }
        // This stores the address of an element of movie.tracks, so the element must not move
        // while the mixer lives. Disabled tracks are opened as well, since mix() looks at the
        // flag.
        sources_.push_back({&track, std::move(decoder)});
    }
}

AudioMixer::~AudioMixer() {
    av_channel_layout_uninit(&layout_);
}

std::vector<float> AudioMixer::mix(int64_t from, int64_t to) {
    const uint32_t scale = movie_.header.timeScale;
    if (scale == 0 || rate_ <= 0 || to <= from)
        return {};
    // Both ends are rounded from the start of the movie, not the length by itself. At 600 units
    // and 44100 frames per second, [0, 1) ends at 73.5, rounded to 74, and [1, 2) runs from 74 to
    // 147: 74 and 73 frames, with no drift.
    const int64_t firstFrame = av_rescale(from, rate_, scale);
    const int64_t endFrame = av_rescale(to, rate_, scale);
    std::vector<float> out(size_t(endFrame - firstFrame) * size_t(channels()), 0.0f);
    for (const Source& source : sources_) {
        if (source.track->header.flags & mov::TrackHeader::Enabled)
            mixTrack(source, firstFrame, out);
    }
    // Clipping each track earlier would distort sums that fit: 1.2 and -0.5 give 0.7 here, not
    // 0.5.
    for (float& v : out)
        v = std::clamp(v, -1.0f, 1.0f);
    return out;
}

void AudioMixer::mixTrack(const Source& source, int64_t firstFrame, std::vector<float>& out) {
    const mov::Track& track = *source.track;
    const double movieScale = movie_.header.timeScale;
    const double mediaScale = track.media.timeScale;
    const int64_t endFrame = firstFrame + int64_t(out.size()) / channels();
    const float volume = track.header.volume / 256.0f;
    if (volume == 0)
        return;
    const mov::EditMap edits(track, movie_.header.timeScale);
    const int64_t mediaEnd = source.decoder->mediaEnd();
    for (const mov::EditSegment& segment : edits.segments()) {
        if (segment.empty())
            continue;
        // The same rounding as in mix() puts edits on the same frame grid, so adjoining edits
        // neither overlap nor leave a gap.
        const int64_t segmentFirst = av_rescale(segment.movieStart, rate_, movie_.header.timeScale);
        const int64_t segmentEnd =
            av_rescale(segment.movieStart + segment.movieDuration, rate_, movie_.header.timeScale);
        const int64_t a = std::max(firstFrame, segmentFirst), b = std::min(endFrame, segmentEnd);
        if (a >= b)
            continue;
        // The media time shown at output frame `f`.
        auto mediaAt = [&](int64_t f) {
            // With an edit starting at 1 s, media time 1000, rate 0x20000 (2.0), a media scale of
            // 44100 and 48000 output frames per second, frame 72000 is 0.5 s into the edit and
            // gives 1000 + 44100 = 45100.
            double movieSeconds = double(f) / rate_ - segment.movieStart / movieScale;
            return segment.mediaTime +
                   int64_t(std::llround(movieSeconds * (segment.rate / 65536.0) * mediaScale));
        };
        // Past its last sample the media is silent: an edit that plays far beyond it (a damaged
        // rate) decodes only up to there.
        const int64_t start = mediaAt(a);
        // The inner max keeps the end from falling before the start: an edit that begins past
        // mediaEnd asks for an empty range.
        DecodedSound sound = source.decoder->decode(start, std::min(mediaAt(b), std::max(start, mediaEnd)));
        addResampled(sound, segment.rate, volume, out.data() + (a - firstFrame) * channels(), size_t(b - a));
    }
}

void AudioMixer::addResampled(const DecodedSound& sound, int32_t editRate, float volume, float* out,
                              size_t frames) {
    if (sound.channels <= 0 || sound.rate <= 0 || sound.frames() == 0)
        return;
    const int channelCount = channels();
    AVChannelLayout inLayout{};
    av_channel_layout_default(&inLayout, sound.channels);
    const bool sameLayout = av_channel_layout_compare(&inLayout, &layout_) == 0;
    // Samples that already match are added directly, without a resampler.
    if (editRate == 0x10000 && sound.rate == rate_ && sameLayout) {
        const size_t n = std::min(frames, sound.frames()) * size_t(channelCount);
        for (size_t i = 0; i < n; ++i)
            out[i] += sound.samples[i] * volume;
        return;
    }
    // A media rate r plays the decoded frames as if they had been recorded at rate * r.
    int64_t inRate = int64_t(sound.rate) * editRate, outRate = int64_t(rate_) * 0x10000;
    // Only the ratio matters to the resampler. Sound at 44100 played at rate 2.0 into 48000
    // reduces to 147 : 80.
    const int64_t common = std::gcd(inRate, outRate);
    inRate /= common;
    outRate /= common;
    // swresample takes int rates. Halving both keeps the ratio nearly the same, and rounding up
    // keeps a positive rate from reaching 0.
    while (inRate > INT32_MAX || outRate > INT32_MAX) {
        inRate = (inRate + 1) / 2;
        outRate = (outRate + 1) / 2;
    }
    SwrContext* swr = nullptr;
    if (swr_alloc_set_opts2(&swr, &layout_, AV_SAMPLE_FMT_FLT, int(outRate), &inLayout, AV_SAMPLE_FMT_FLT,
                            int(inRate), 0, nullptr) < 0 ||
        (sound.channels == 1 && !duplicateMono(swr, layout_)) || swr_init(swr) < 0) {
        reportSoundError("the sound cannot be converted to the output rate and channels");
        swr_free(&swr);
        return;
    }
    std::vector<float> converted(size_t(swr_get_out_samples(swr, int(sound.frames())) + 256) * channelCount);
    const uint8_t* in = reinterpret_cast<const uint8_t*>(sound.samples.data());
    uint8_t* dst = reinterpret_cast<uint8_t*>(converted.data());
    int got = swr_convert(swr, &dst, int(converted.size() / channelCount), &in, int(sound.frames()));
    // A failed conversion counts as 0 frames, so nothing is added below.
    int total = std::max(got, 0);
    // Drain what the resampler still holds.
    while (got >= 0 && size_t(total) < converted.size() / channelCount) {
        dst = reinterpret_cast<uint8_t*>(converted.data() + size_t(total) * channelCount);
        got = swr_convert(swr, &dst, int(converted.size() / channelCount) - total, nullptr, 0);
        if (got <= 0)
            break;
        total += got;
    }
    swr_free(&swr);
    // The resampler may give a few frames more or fewer than the edit covers; extra ones are
    // dropped so that they don't run into the next edit or past the buffer.
    const size_t n = std::min(frames, size_t(total)) * size_t(channelCount);
    for (size_t i = 0; i < n; ++i)
        out[i] += converted[i] * volume;
}

}  // namespace av
