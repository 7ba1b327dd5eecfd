/*
 * Plays interleaved float frames through a Qt audio sink in push mode and reports how far playback
 * has got. open() settles on a format the device supports, and start() begins a run by obtaining
 * the device that bytes are written to. write() converts samples into pending_, and flush() moves
 * as many whole frames as fit from there to the sink. device_ is null outside a run, which turns
 * writing and flushing into no-ops.
 */
#include "platform/av/AudioOutput.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/av/PlaybackClock.h"

namespace av {

namespace {

// Enough queued sound to ride out a busy main thread, little enough that a change to the
// movie is heard soon.
constexpr double bufferSeconds = 0.25;
// How far the played time runs on by the system clock between two reports of the device.
constexpr double longestExtrapolation = 0.05;

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::open(int preferredRate) {
    if (qEnvironmentVariableIsSet("KORVEL_NO_SOUND"))
        return nullptr;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return nullptr;
    const int channels = device.maximumChannelCount() >= 2 ? 2 : 1;
    int rate = preferredRate;
    // A rate outside the device's range is replaced by that of its preferred format, so callers
    // must read sampleRate() rather than assume they got theirs.
    if (rate < device.minimumSampleRate() || rate > device.maximumSampleRate())
        rate = device.preferredFormat().sampleRate();
    const auto formats = device.supportedSampleFormats();
    const bool floatSamples = formats.contains(QAudioFormat::Float) || !formats.contains(QAudioFormat::Int16);

    QAudioFormat format;
    format.setSampleRate(rate);
    format.setChannelCount(channels);
    format.setSampleFormat(floatSamples ? QAudioFormat::Float : QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        return nullptr;
    auto sink = std::make_unique<QAudioSink>(device, format);
    // A quarter of a second of 48000 Hz stereo float is 96000 bytes.
    sink->setBufferSize(format.bytesForDuration(qint64(bufferSeconds * 1e6)));
    return std::unique_ptr<AudioOutput>(new AudioOutput(std::move(sink), rate, channels, floatSamples));
}

AudioOutput::AudioOutput(std::unique_ptr<QAudioSink> sink, int rate, int channels, bool floatSamples)
    : sink_(std::move(sink)), rate_(rate), float_(floatSamples) {
    av_channel_layout_default(&layout_, channels);
}

AudioOutput::~AudioOutput() {
    stop();
    // Destroying a sink runs the event loop for a moment (the system's audio backend does), which
    // would hand pending input to whatever is being torn down around this object: the sink goes
    // when the event loop next deletes what was left to it.
    sink_.release()->deleteLater();
    av_channel_layout_uninit(&layout_);
}

void AudioOutput::start() {
    stop();
    device_ = sink_->start();
    // A sink that reports an error at once is treated as not started: running() is false and
    // failed() is true.
    if (device_ && sink_->error() != QAudio::NoError) {
        sink_->stop();
        device_ = nullptr;
    }
    written_ = 0;
    // -1 differs from a first report of 0, so the time of that report is recorded too.
    lastReport_ = -1;
    lastPlayed_ = 0;
}

void AudioOutput::stop() {
    if (device_)
        sink_->stop();
    device_ = nullptr;
    pending_.clear();
}

bool AudioOutput::failed() const {
    // This is also true before the first start() and after stop(), when there is no device.
    return !device_ || sink_->error() != QAudio::NoError;
}

qint64 AudioOutput::framesWanted() const {
    if (!device_)
        return 0;
    const qint64 bytesPerFrame = sink_->format().bytesPerFrame();
    // Bytes already kept in pending_ will take up free room first: with 8000 bytes free, 1600
    // pending and 8 bytes per frame, 800 frames are wanted.
    return std::max<qint64>(0, (sink_->bytesFree() - pending_.size()) / bytesPerFrame);
}

void AudioOutput::write(const float* samples, qint64 frames) {
    if (!device_ || frames <= 0)
        return;
    const qint64 count = frames * channels();
    if (float_) {
        pending_.append(reinterpret_cast<const char*>(samples), count * qint64(sizeof(float)));
    } else {
        std::vector<qint16> converted(static_cast<size_t>(count));
        // Clamping comes first because a sample beyond 1.0 would not fit 16 bits. 0.5 becomes
        // 16384 and -1.0 becomes -32767.
        for (qint64 i = 0; i < count; ++i)
            converted[size_t(i)] = qint16(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
        pending_.append(reinterpret_cast<const char*>(converted.data()), count * qint64(sizeof(qint16)));
    }
    flush();
}

void AudioOutput::flush() {
    if (!device_ || pending_.isEmpty())
        return;
    const qint64 bytesPerFrame = sink_->format().bytesPerFrame();
    // Rounded down to whole frames: with 8 bytes per frame and 1003 bytes free, 1000 are offered.
    const qint64 room = std::min<qint64>(sink_->bytesFree(), pending_.size()) / bytesPerFrame * bytesPerFrame;
    if (room <= 0)
        return;
    const qint64 done = device_->write(pending_.constData(), room);
    // The device may take less than offered; the rest stays at the front of pending_ for the next
    // flush().
    if (done > 0) {
        written_ += done;
        pending_.remove(0, done);
    }
}

double AudioOutput::playedSeconds() const {
    if (!device_)
        return lastPlayed_;
    const qint64 processed = sink_->processedUSecs();
    const double now = PlaybackClock::systemSeconds();
    if (processed != lastReport_) {
        lastReport_ = processed;
        reportedAt_ = now;
    }
    // A report of 1.00 s made 30 ms ago gives 1.03 s; one made 200 ms ago gives 1.05 s, the most
    // it may run ahead.
    double played = processed / 1e6;
    if (processed > 0 && sink_->state() == QAudio::ActiveState)
        played += std::min(now - reportedAt_, longestExtrapolation);
    const double handedOver = double(written_) / sink_->format().bytesForDuration(1000000);
    // The time never passes the sound handed over, nor goes back within a run when a report falls
    // behind the estimate.
    lastPlayed_ = std::max(lastPlayed_, std::min(played, handedOver));
    return lastPlayed_;
}

void AudioOutput::setVolume(double linear) {
    sink_->setVolume(std::clamp(linear, 0.0, 1.0));
}

}  // namespace av
