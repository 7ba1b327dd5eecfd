#include "platform/av/MovieExporter.h"

#include <memory>
#include <optional>
#include <thread>

#include "platform/av/AudioEncoder.h"
#include "platform/av/AudioMixer.h"
#include "platform/av/BoundedQueue.h"
#include "platform/av/ExportFile.h"
#include "platform/av/FrameServices.h"
#include "platform/av/PictureBudget.h"
#include "platform/av/TrackPicture.h"
#include "platform/av/VideoEncoder.h"
#include "platform/mov/DataReferences.h"

namespace av {

namespace {

constexpr int kSampleRate = 48000;
constexpr int kChannels = 2;
// Frame times rendered ahead of the encoders.
constexpr size_t kQueuedFrames = 8;
// Decoder threads of the source; more only compete with the encoder for the machine.
constexpr int kDecoderThreads = 4;

bool hasSound(const mov::Movie& movie) {
    for (const mov::Track& track : movie.tracks)
        if (track.media.type() == mov::fourcc("soun") && (track.header.flags & mov::TrackHeader::Enabled))
            return true;
    return false;
}

// Why an enabled track's samples cannot be read (its media file is gone, say): an export
// without them would be black or silent where the movie is not.
mov::Status checkMediaFiles(const mov::Movie& movie) {
    for (const mov::Track& track : movie.tracks) {
        if (!(track.header.flags & mov::TrackHeader::Enabled) || track.media.samples.sampleCount == 0)
            continue;
        for (uint32_t index = 1; index <= track.media.samples.descriptions.size(); ++index) {
            std::string path;
            if (mov::Status s = mov::samplesFile(track, index, path); !s)
                return s;
        }
    }
    return mov::Status::success();
}

// What makes decoded frames interchangeable for one stream: their size, layout and colour.
struct FrameKind {
    int width = 0, height = 0, format = -1;
    VideoColour colour;
    bool operator==(const FrameKind&) const = default;
};

FrameKind kindOf(const AVFrame& frame) {
    return {frame.width,
            frame.height,
            frame.format,
            {frame.colorspace, frame.color_primaries, frame.color_trc, frame.color_range}};
}

// The encoders of an export and the file they write into.
class Export {
  public:
    Export(const mov::Movie& movie, const ExportSettings& settings)
        : movie_(movie),
          format_(formatInfo(settings.format)),
          timing_(exportTiming(movie)),
          frames_(movie, MoviePicture::Settings{kDecoderThreads}) {
        natural_ = naturalSize(movie);
        size_ = format_.videoEncoder.empty() ? QSize() : exportPictureSize(settings, natural_);
    }

    mov::Status run(const std::string& target, const ExportSettings& settings,
                    const ExportProgress& progress) {
        const bool wantsVideo = !format_.videoEncoder.empty() && !natural_.isEmpty();
        const bool wantsSound = format_.videoEncoder.empty() || hasSound(movie_);
        if (movie_.header.duration == 0 || movie_.header.timeScale == 0 || (!wantsVideo && !wantsSound))
            return mov::Status::error(mov::invalidMovie, "The movie has nothing to export");
        if (wantsVideo && size_.isEmpty())
            return mov::Status::error(mov::paramErr, "The picture size of the export is empty");
        if (wantsVideo && !withinPictureBudget(natural_))
            return mov::Status::error(mov::invalidMovie, damagedSizeMessage(natural_).toStdString());
        if (wantsVideo && !withinPictureBudget(size_))
            return mov::Status::error(mov::paramErr, "The picture size of the export is too large");

        if (mov::Status s = checkMediaFiles(movie_); !s)
            return s;
        if (mov::Status s = file_.create(target, format_.container); !s)
            return s;
        if (wantsVideo) {
            chooseDecodedFrames();
            if (mov::Status s = openVideo(settings); !s)
                return s;
        }
        if (wantsSound)
            if (mov::Status s = openSound(settings); !s)
                return s;
        if (mov::Status s = file_.begin(); !s)
            return s;

        // This thread renders and mixes; a worker encodes and writes, so that both run at once.
        BoundedQueue<FrameTime> queue(kQueuedFrames);
        mov::Status encoded;
        std::thread worker([&] {
            encoded = encodeAll(queue);
            queue.close();  // a failed encoder stops the rendering too
        });
        mov::Status rendered;
        const int64_t total = timing_.frameCount;
        for (int64_t k = 0; k < total && rendered; ++k) {
            if (!queue.push(render(k)))
                break;
            if (progress && !progress(k + 1, total))
                rendered = mov::Status::error(mov::progressProcAborted, "The export was stopped");
        }
        queue.close();
        worker.join();
        if (!rendered)
            return rendered;
        if (!encoded)
            return encoded;
        return file_.commit();
    }

  private:
    // A movie whose picture is one video track at its own size hands the decoded frames to the
    // encoder, without the round trip through RGB; its first frame sets the stream's colour.
    // Every other movie is composed.
    void chooseDecodedFrames() {
        const mov::Track* track = MoviePicture::plainVideoTrack(movie_);
        if (!track || size_ != natural_)
            return;
        const FramePtr first = frames_.videoFrameAt(*track, frameSeconds(0));
        if (!first || !VideoEncoder::takesAsDecoded(*first) || QSize(first->width, first->height) != size_)
            return;
        decodedTrack_ = track;
        decodedKind_ = kindOf(*first);
    }

    mov::Status openVideo(const ExportSettings& settings) {
        VideoEncoderSettings v;
        v.encoder = format_.videoEncoder;
        v.size = size_;
        v.frameDuration = timing_.frameDuration;
        v.rateFactor = h264RateFactor(settings.quality);
        v.globalHeader = file_.wantsGlobalHeader();
        if (decodedTrack_)
            v.colour = decodedKind_.colour;
        video_ = std::make_unique<VideoEncoder>();
        if (mov::Status s = video_->open(v); !s)
            return s;
        int index = 0;
        if (mov::Status s = file_.addStream(video_->context(), index); !s)
            return s;
        videoSink_ = [this, index](AVPacket* p) {
            return file_.write(p, index, video_->context()->time_base);
        };
        black_ = QImage(natural_, QImage::Format_RGB32);
        black_.fill(Qt::black);
        return mov::Status::success();
    }

    mov::Status openSound(const ExportSettings& settings) {
        AudioEncoderSettings a;
        a.encoder = format_.audioEncoder;
        a.sampleRate = kSampleRate;
        a.channels = kChannels;
        a.bitRate = aacBitRate(settings.quality);
        a.globalHeader = file_.wantsGlobalHeader();
        sound_ = std::make_unique<AudioEncoder>();
        if (mov::Status s = sound_->open(a); !s)
            return s;
        int index = 0;
        if (mov::Status s = file_.addStream(sound_->context(), index); !s)
            return s;
        soundSink_ = [this, index](AVPacket* p) {
            return file_.write(p, index, sound_->context()->time_base);
        };
        AVChannelLayout layout{};
        av_channel_layout_default(&layout, kChannels);
        mixer_ = std::make_unique<AudioMixer>(movie_, kSampleRate, layout);
        return mov::Status::success();
    }

    // The movie time at which frame time `k` starts, in movie units; the duration after the last.
    int64_t movieTimeOf(int64_t k) const {
        const AVRational d = timing_.frameDuration;
        const int64_t t = av_rescale(k, int64_t(d.num) * movie_.header.timeScale, d.den);
        return std::min(t, int64_t(movie_.header.duration));
    }

    // The middle of the part of frame time `k` that lies in the movie: the stored times of a
    // movie whose speed was changed round its frames' starts by up to a unit (and the edit
    // rate's last bit), so the picture is taken where that never shows the frame before or
    // after; a last frame time cut short still shows its picture.
    double frameSeconds(int64_t k) const {
        return (double(movieTimeOf(k)) + double(movieTimeOf(k + 1))) / 2 / movie_.header.timeScale;
    }

    // The picture (a decoded frame, else an image) and the sound of one frame time.
    struct FrameTime {
        int64_t index = 0;
        FramePtr frame;
        QImage picture;
        std::vector<float> samples;
    };

    FrameTime render(int64_t k) {
        FrameTime f;
        f.index = k;
        if (video_) {
            if (decodedTrack_) {
                FramePtr frame = frames_.videoFrameAt(*decodedTrack_, frameSeconds(k));
                if (frame && kindOf(*frame) == decodedKind_)
                    f.frame = std::move(frame);
            }
            if (!f.frame) {
                std::optional<QImage> picture = frames_.pictureAt(frameSeconds(k));
                f.picture = picture ? *picture : black_;
            }
        }
        if (sound_)
            f.samples = mixer_->mix(movieTimeOf(k), movieTimeOf(k + 1));
        return f;
    }

    mov::Status encodeAll(BoundedQueue<FrameTime>& queue) {
        bool complete = true;
        for (std::optional<FrameTime> f; (f = queue.pop());) {
            if (video_)
                if (mov::Status s = f->frame ? video_->encode(*f->frame, f->index, videoSink_)
                                             : video_->encode(f->picture, f->index, videoSink_);
                    !s)
                    return s;
            if (sound_)
                if (mov::Status s = sound_->encode(f->samples, soundSink_); !s)
                    return s;
            complete = f->index + 1 == timing_.frameCount;
        }
        if (!complete)
            return mov::Status::success();  // stopped: nothing more to write
        if (video_)
            if (mov::Status s = video_->finish(videoSink_); !s)
                return s;
        if (sound_)
            if (mov::Status s = sound_->finish(soundSink_); !s)
                return s;
        return mov::Status::success();
    }

    const mov::Movie& movie_;
    const ExportFormatInfo& format_;
    const ExportTiming timing_;
    FrameServices frames_;
    const mov::Track* decodedTrack_ = nullptr;  // the track whose decoded frames are encoded
    FrameKind decodedKind_;
    QSize natural_, size_;
    QImage black_;
    ExportFile file_;
    std::unique_ptr<VideoEncoder> video_;
    std::unique_ptr<AudioEncoder> sound_;
    std::unique_ptr<AudioMixer> mixer_;
    PacketSink videoSink_, soundSink_;
};

}  // namespace

mov::Status exportMovie(const mov::Movie& movie, const std::string& target, const ExportSettings& settings,
                        const ExportProgress& progress) {
    Export job(movie, settings);
    return job.run(target, settings, progress);
}

}  // namespace av
