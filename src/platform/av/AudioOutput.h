#pragma once
// The sound output of playback: the system's default audio device through Qt Multimedia,
// fed from the main thread with interleaved float frames. It tells how much it can take and
// how long it has played, which is what the playback clock runs on.

#include <QByteArray>
#include <QtGlobal>
#include <memory>

extern "C" {
#include <libavutil/channel_layout.h>
}

class QAudioSink;
class QIODevice;

namespace av {

class AudioOutput {
  public:
    // The default device at `preferredRate` frames per second (or the device's own rate when it
    // cannot take that one); null when the machine has no audio device or when the environment
    // variable KORVEL_NO_SOUND is set.
    static std::unique_ptr<AudioOutput> open(int preferredRate);
    // Stops the sound at once; the device itself is let go by the event loop.
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    int sampleRate() const { return rate_; }
    int channels() const { return layout_.nb_channels; }
    const AVChannelLayout& layout() const { return layout_; }

    // Starts a new run: what was queued is dropped and the played time counts from 0.
    void start();
    void stop();
    bool running() const { return device_ != nullptr; }
    // The device failed while running; it plays nothing more until the next start().
    bool failed() const;

    // How many frames the output can take now.
    qint64 framesWanted() const;
    // Queues `frames` interleaved frames; what the device cannot take yet is kept for later.
    void write(const float* samples, qint64 frames);
    // Hands kept frames to the device; called on every turn of playback.
    void flush();

    // Seconds of sound played since start(), smoothed between the device's reports.
    double playedSeconds() const;

    void setVolume(double linear);  // 0 to 1

  private:
    AudioOutput(std::unique_ptr<QAudioSink> sink, int rate, int channels, bool floatSamples);

    std::unique_ptr<QAudioSink> sink_;
    QIODevice* device_ = nullptr;
    int rate_;
    AVChannelLayout layout_{};
    bool float_;
    QByteArray pending_;
    qint64 written_ = 0;  // bytes handed to the device in this run
    mutable qint64 lastReport_ = -1;
    mutable double reportedAt_ = 0;
    mutable double lastPlayed_ = 0;
};

}  // namespace av
