#pragma once
// The movie's picture at a movie time: every enabled visual track at that time through its
// edit list, drawn in layer order (lower layers on top) through its dimensions, its matrix and
// the movie's, masked by its clip mask, with its graphics mode. Text tracks need the
// application's font database (a QGuiApplication).

#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "platform/av/FrameImage.h"
#include "platform/av/TrackFrames.h"
#include "platform/mov/Model.h"

namespace av {

class MoviePicture {
  public:
    struct Settings {
        int threads = 0;         // decoder threads; 0 lets libavcodec choose
        size_t keptFrames = 16;  // decoded frames kept per track for stepping and scrubbing
    };
    explicit MoviePicture(Settings settings);
    MoviePicture() : MoviePicture(Settings{}) {}
    ~MoviePicture();

    // The picture at `movieTime` (movie units, fractions allowed) at `size` (the natural size when empty);
    // none when no track shows anything there. `highQuality` picks the better scaling filters.
    std::optional<QImage> render(const mov::Movie& movie, double movieTime, QSize size = {},
                                 bool highQuality = false);

    // How many decoded frames each track keeps from now on (Settings::keptFrames at first).
    void setKeptFrames(size_t count);

    // The showing order of a visual track's samples, built on first use; null for a track
    // that draws nothing.
    const mov::PresentationIndex* indexOf(const mov::Track& track);

    // The enabled video track whose frames are the whole picture at the natural size, drawn
    // unchanged: the only enabled visual track, at the natural size, with identity matrices,
    // no clip and a copy mode. Null for any other movie.
    static const mov::Track* plainVideoTrack(const mov::Movie& movie);
    // The decoded frame that a video track shows at `movieTime`, as the decoder gave it; null
    // when the track shows nothing there or the frame cannot be decoded.
    FramePtr videoFrameAt(const mov::Movie& movie, const mov::Track& track, double movieTime);

    // A video track's decoder and converter, lent out so that they go on working elsewhere (on
    // another thread) where they stand; meanwhile this picture makes the track's afresh when
    // it needs them. Given back, they take their place again with the track of the movie they
    // still fit, if any.
    struct Decoding {
        std::unique_ptr<TrackFrames> frames;
        std::unique_ptr<FrameImage> converter;
    };
    Decoding lendDecoding(const mov::Track& track);
    void giveBackDecoding(const mov::Movie& movie, Decoding decoding);

  private:
    struct TrackState;
    struct Layer;
    TrackState* stateOf(const mov::Track& track);
    std::unique_ptr<TrackState> newState(std::unique_ptr<TrackFrames> video) const;
    std::optional<size_t> positionAt(const mov::Movie& movie, const mov::Track& track, double movieTime);
    std::optional<Layer> layerOf(const mov::Movie& movie, const mov::Track& track, double movieTime,
                                 bool highQuality);
    // The picture of the sample at `position`, kept until another is asked for; a video frame is
    // converted to `size` (when empty, at its decoded size), a text sample drawn at the track's size.
    QImage trackImage(const mov::Movie& movie, const mov::Track& track, size_t position, bool highQuality,
                      QSize size);
    // The same drawn afresh; the pixels of the `last` picture are drawn into again once let go.
    QImage sampleImage(const mov::Movie& movie, const mov::Track& track, size_t position, bool highQuality,
                       QSize size, QImage last);
    void reportOnce(const QString& message);

    Settings settings_;
    std::map<uint32_t, std::unique_ptr<TrackState>> tracks_;  // by track ID
    QString lastReported_;
};

}  // namespace av
