/*
 * Draws the picture a movie shows at a given time. A request maps movie time through a track's
 * edits to a position in its showing order, decodes or draws that sample, and either returns the
 * result directly or paints it with the other visible tracks. Decoders, converters, masks and the
 * last image drawn live in one state per track id, which stateOf makes on demand and replaces when
 * it no longer matches the track. Decoding can be lent out and given back, so its owner may change
 * while the showing order stays shared.
 */
#include "platform/av/MoviePicture.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

extern "C" {
#include <libavutil/frame.h>
}

#include "platform/av/PictureBudget.h"
#include "platform/av/TextPicture.h"
#include "platform/av/TrackMask.h"
#include "platform/av/TrackPicture.h"
#include "platform/av/VideoLog.h"
#include "platform/mov/ClipMask.h"
#include "platform/mov/EditMap.h"
#include "platform/mov/MovieQueries.h"
#include "platform/mov/SampleLocator.h"
#include "platform/mov/TextMedia.h"

namespace av {

namespace {

// Compared with the media's graphicsMode. A video mode outside this list is still drawn: through
// the frame's own alpha if drawsAlpha accepts it, otherwise as a plain copy.
enum GraphicsMode : uint16_t { Copy = 0x0, Blend = 0x20, Transparent = 0x24, DitherCopy = 0x40 };

bool drawsAlpha(uint16_t mode) {
    return mode >= 0x100 && mode <= 0x104;
}

// Pixels of the key colour become see-through.
QImage keyedOut(const QImage& image, const mov::RGBColor& key) {
    // The image passed in may share its pixels with the track's cached image; the conversion or
    // the detaching scanLine gives this function its own copy to change.
    QImage keyed = image.convertToFormat(QImage::Format_ARGB32);
    // Key channels are 16 bits wide and pixels 8, so only the high bytes count: a key of 0xFFFF,
    // 0x8000, 0x0000 matches pixels 0xFF8000. The mask leaves alpha out of the comparison.
    const QRgb colour = qRgb(key.red >> 8, key.green >> 8, key.blue >> 8) & 0xffffff;
    const int width = keyed.width(), height = keyed.height();
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < width; ++x)
            if ((row[x] & 0xffffff) == colour)
                row[x] = 0;
    }
    return keyed;
}

// The painter is given only transforms that keep a picture a picture: a damaged matrix may
// flatten it to a line or throw it out of any range the painter's arithmetic holds.
bool drawable(const QTransform& t) {
    // Finiteness is tested first because a NaN determinant does not compare as zero, so the
    // invertibility test alone would let it through.
    for (double v : {t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()})
        if (!std::isfinite(v))
            return false;
    return t.isInvertible();
}

}  // namespace

struct MoviePicture::TrackState {
    std::unique_ptr<TrackFrames> video;
    std::unique_ptr<FrameImage> converter;
    QImage image;  // the last sample drawn
    // UINT32_MAX means that no image is held. Sample, quality and size together identify the
    // cached image; if one differs, it is made again.
    uint32_t imageSample = UINT32_MAX;
    bool imageHighQuality = false;
    QSize imageSize;
    TrackMask mask;
};

struct MoviePicture::Layer {
    QImage image;
    QSizeF size;  // the track's dimensions, which the image fills
    QTransform toMovie;
    uint16_t mode = Copy;
    mov::RGBColor opColor;
    int16_t layer = 0;
};

MoviePicture::MoviePicture(Settings settings) : settings_(settings) {}
MoviePicture::~MoviePicture() = default;

// Only the latest message is remembered: a fault met on each frame is logged once, but it is
// logged again after a different message has come between.
void MoviePicture::reportOnce(const QString& message) {
    if (message == lastReported_)
        return;
    lastReported_ = message;
    qCWarning(lcVideo).noquote() << message;
}

MoviePicture::TrackState* MoviePicture::stateOf(const mov::Track& track) {
    auto& state = tracks_[track.header.trackId];
    // A track whose media no longer matches its decoder loses its whole state, so an image or mask
    // kept for the old media cannot be shown for the new one.
    if (state && state->video && !state->video->matches(track))
        state.reset();
    if (!state)
        state = newState(std::make_unique<TrackFrames>(track, settings_.threads, settings_.keptFrames));
    return state.get();
}

std::unique_ptr<MoviePicture::TrackState> MoviePicture::newState(std::unique_ptr<TrackFrames> video) const {
    auto state = std::make_unique<TrackState>();
    state->video = std::move(video);
    state->converter = std::make_unique<FrameImage>(settings_.threads);
    return state;
}

// Hands the track's decoder and converter to the caller, who then owns them. The state left behind
// is replaced at once, because the other methods use its video without a null check; the cached
// image and mask go with the old state.
MoviePicture::Decoding MoviePicture::lendDecoding(const mov::Track& track) {
    TrackState* state = stateOf(track);
    Decoding lent{std::move(state->video), std::move(state->converter)};
    lent.frames->forgetSampleTables();
    // The showing order stays, shared: only the decoder and the converter are made afresh.
    tracks_[track.header.trackId] = newState(std::make_unique<TrackFrames>(
        track, lent.frames->sharedIndex(), settings_.threads, settings_.keptFrames));
    return lent;
}

// The movie may have changed while the decoding was lent, so its track is found by matching media
// and not by a remembered id. If no visual track fits, the decoding is destroyed on return.
void MoviePicture::giveBackDecoding(const mov::Movie& movie, Decoding decoding) {
    if (!decoding.frames || !decoding.converter)
        return;
    const auto fits = std::find_if(movie.tracks.begin(), movie.tracks.end(), [&](const mov::Track& track) {
        return mov::isVisual(track) && decoding.frames->matches(track);
    });
    if (fits == movie.tracks.end())
        return;
    // The count may have changed while the decoding was out, as setKeptFrames reaches only the
    // states held here.
    decoding.frames->setKeptFrames(settings_.keptFrames);
    decoding.frames->forgetSampleTables();
    auto& state = tracks_[fits->header.trackId];
    // A fresh state replaces whatever was built for the track in the meantime, including its
    // cached image.
    state = std::make_unique<TrackState>();
    state->video = std::move(decoding.frames);
    state->converter = std::move(decoding.converter);
}

void MoviePicture::setKeptFrames(size_t count) {
    // Stored as well as applied, so that states made later start with the same count.
    settings_.keptFrames = count;
    for (auto& [id, state] : tracks_)
        state->video->setKeptFrames(count);
}

// Makes the track's state if there is none yet. The pointer comes from that state, so fetch it
// again after a call that may replace the state.
const mov::PresentationIndex* MoviePicture::indexOf(const mov::Track& track) {
    if (!mov::isVisual(track))
        return nullptr;
    return &stateOf(track)->video->index();
}

// `position` counts in showing order and must lie within the track's index, as it is not checked
// here. Asking again for the same sample, quality and size returns the cached image without
// decoding.
QImage MoviePicture::trackImage(const mov::Movie& movie, const mov::Track& track, size_t position,
                                bool highQuality, QSize size) {
    TrackState* state = stateOf(track);
    const uint32_t sample = state->video->index()[position].sample;
    // Text is drawn at the track's size, which an edit may change.
    if (track.media.type() == mov::fourcc("text"))
        size = trackSize(track).toSize();
    if (sample != state->imageSample || highQuality != state->imageHighQuality || size != state->imageSize) {
        // The old image is moved out below, so the cache is marked empty first. If the sample then
        // fails, the next request tries again instead of returning a null image as a hit.
        state->imageSample = UINT32_MAX;
        state->image = sampleImage(movie, track, position, highQuality, size, std::move(state->image));
        if (state->image.isNull())
            return {};
        state->imageSample = sample;
        state->imageHighQuality = highQuality;
        state->imageSize = size;
    }
    return state->image;
}

QImage MoviePicture::sampleImage(const mov::Movie& movie, const mov::Track& track, size_t position,
                                 bool highQuality, QSize size, QImage last) {
    TrackState* state = stateOf(track);
    if (track.media.type() == mov::fourcc("text")) {
        const uint32_t sample = state->video->index()[position].sample;
        mov::TextSample text;
        mov::TextDescription description;
        mov::Status s = mov::readTextSample(movie, track, sample, text);
        if (s) {
            mov::SampleLocator locator(track.media.samples);
            const uint32_t index = locator.locate(sample).descriptionIndex;
            // Description indexes start at 1: index 1 reads descriptions[0], while 0 or an index
            // above the count becomes an error.
            s = index >= 1 && index <= track.media.samples.descriptions.size()
                    ? mov::decodeTextDescription(track.media.samples.descriptions[index - 1], description)
                    : mov::Status::error(mov::invalidSampleDescIndex, "the text sample has no description");
        }
        if (!s) {
            qCWarning(lcVideo).noquote()
                << "track" << track.header.trackId << ":" << QString::fromStdString(s.message);
            return {};
        }
        // A text picture takes its size from the track and not from decoded pixels, so the size is
        // checked before anything is drawn.
        if (!withinPictureBudget(size)) {
            reportOnce(QStringLiteral("track %1 : its size (%2×%3) is damaged")
                           .arg(track.header.trackId)
                           .arg(size.width())
                           .arg(size.height()));
            return {};
        }
        return drawTextSample(description, text, size, std::move(last));
    }
    last = QImage();  // lets the converter reuse its pixels
    FramePtr frame = state->video->frameAt(track, position);
    return frame ? state->converter->convert(*frame, highQuality, size) : QImage();
}

// Yields nothing when the edits give no media time at this moment, in which case the track adds no
// layer to the picture.
std::optional<size_t> MoviePicture::positionAt(const mov::Movie& movie, const mov::Track& track,
                                               double movieTime) {
    const auto mediaTime = mov::EditMap(track, movie.header.timeScale).mediaTimeAt(movieTime);
    if (!mediaTime)
        return std::nullopt;
    return stateOf(track)->video->index().shownAt(*mediaTime);
}

// Finds the track whose frames can stand for the whole movie picture: the sole enabled visual
// track, of video, without clips, in a copy mode, with an identity matrix and the movie's own
// size. A second enabled visual track of whatever type, text included, rules it out.
const mov::Track* MoviePicture::plainVideoTrack(const mov::Movie& movie) {
    const mov::Track* only = nullptr;
    for (const mov::Track& track : movie.tracks) {
        if (!(track.header.flags & mov::TrackHeader::Enabled) || !mov::isVisual(track))
            continue;
        if (only)
            return nullptr;
        only = &track;
    }
    if (!only || only->media.type() != mov::fourcc("vide") || movie.clip || only->clip)
        return nullptr;
    const uint16_t mode = only->media.infoHeader.graphicsMode;
    const QSizeF size = trackSize(*only);
    if ((mode != Copy && mode != DitherCopy) || !trackToMovie(movie, *only).isIdentity() ||
        size != QSizeF(naturalSize(movie)))
        return nullptr;
    return only;
}

// Gives the decoded frame itself, without conversion to RGB. Null means that the track is not
// video, shows nothing at this time or gave no frame.
FramePtr MoviePicture::videoFrameAt(const mov::Movie& movie, const mov::Track& track, double movieTime) {
    if (track.media.type() != mov::fourcc("vide"))
        return nullptr;
    const auto position = positionAt(movie, track, movieTime);
    return position ? stateOf(track)->video->frameAt(track, *position) : nullptr;
}

std::optional<MoviePicture::Layer> MoviePicture::layerOf(const mov::Movie& movie, const mov::Track& track,
                                                         double movieTime, bool highQuality) {
    const auto position = positionAt(movie, track, movieTime);
    if (!position)
        return std::nullopt;
    Layer layer;
    // The empty size asks for no scaling to the output; the painter later stretches the image over
    // layer.size.
    layer.image = trackImage(movie, track, *position, highQuality, {});
    if (layer.image.isNull())
        return std::nullopt;
    layer.size = trackSize(track);
    if (layer.size.isEmpty())
        layer.size = layer.image.size();
    layer.toMovie = trackToMovie(movie, track);
    layer.mode = track.media.infoHeader.graphicsMode;
    layer.opColor = track.media.infoHeader.opColor;
    layer.layer = track.header.layer;

    // Only the alpha modes use a video frame's own alpha channel; text keeps its see-through parts.
    const bool video = track.media.type() == mov::fourcc("vide");
    // This must come before the keying: Transparent is not an alpha mode, so dropping alpha
    // afterwards would make the keyed pixels solid again.
    if (video && !drawsAlpha(layer.mode) && layer.image.hasAlphaChannel())
        layer.image = layer.image.convertToFormat(QImage::Format_RGB32);
    if (layer.mode == Transparent)
        layer.image = keyedOut(layer.image, layer.opColor);
    TrackMask& mask = stateOf(track)->mask;
    // A failed update is logged and does not drop the layer; whether a mask applies is still
    // decided by active().
    if (mov::Status s = mask.update(track); !s)
        qCWarning(lcVideo).noquote() << "track" << track.header.trackId << ":"
                                     << QString::fromStdString(s.message);
    if (mask.active())
        layer.image = mask.masked(layer.image, highQuality);
    if (layer.image.isNull())
        return std::nullopt;
    return layer;
}

// Returns no picture if the movie's box is empty, a size is over budget or no track shows
// anything, and leaves it to the caller what to show instead. An empty `size` means the box's own
// size.
std::optional<QImage> MoviePicture::render(const mov::Movie& movie, double movieTime, QSize size,
                                           bool highQuality) {
    // A matrix that squeezes the picture to nothing leaves nothing to scale to the output.
    const QRect box = pictureBox(movie);
    const QSize natural = box.size();
    if (natural.isEmpty())
        return std::nullopt;
    if (!withinPictureBudget(natural)) {
        reportOnce(damagedSizeMessage(natural));
        return std::nullopt;
    }
    if (size.isEmpty())
        size = natural;
    // The requested size is checked apart from the movie's own, since a modest movie can be asked
    // for at a huge size.
    if (!withinPictureBudget(size)) {
        reportOnce(QStringLiteral("no picture of %1×%2 pixels is made").arg(size.width()).arg(size.height()));
        return std::nullopt;
    }
    // One plain video track: its frame converted straight to the size shown, with libswscale's
    // filter, and no painting. A copy mode leaves out the frame's alpha.
    if (const mov::Track* plain = plainVideoTrack(movie)) {
        const auto position = positionAt(movie, *plain, movieTime);
        QImage image = position ? trackImage(movie, *plain, *position, highQuality, size) : QImage();
        if (image.isNull())
            return std::nullopt;
        return opaque(image);
    }

    std::vector<Layer> layers;
    for (const mov::Track& track : movie.tracks) {
        if (!(track.header.flags & mov::TrackHeader::Enabled) || !mov::isVisual(track))
            continue;
        if (auto layer = layerOf(movie, track, movieTime, highQuality))
            layers.push_back(std::move(*layer));
    }
    if (layers.empty())
        return std::nullopt;

    // A crop shows only its box: the picture is drawn from the box's corner.
    const QTransform toOutput = QTransform::fromTranslate(-box.x(), -box.y()) *
                                QTransform::fromScale(double(size.width()) / natural.width(),
                                                      double(size.height()) / natural.height());

    // The common case of one plain picture at its own size needs no drawing.
    if (layers.size() == 1 && !movie.clip) {
        const Layer& only = layers.front();
        // Maps image pixels to the output through the track's size. A 320×240 image in a 640×480
        // track gives a scale of 2 here, so it must be painted even if both matrices are identity.
        const QTransform whole = QTransform::fromScale(only.size.width() / only.image.width(),
                                                       only.size.height() / only.image.height()) *
                                 only.toMovie * toOutput;
        if (whole.isIdentity() && only.image.size() == size && !only.image.hasAlphaChannel() &&
            (only.mode == Copy || only.mode == DitherCopy))
            return only.image;
    }

    // Higher layer numbers are painted first, so lower ones end up in front: layers 1, 0, -1 leave
    // -1 on top. The sort is stable, so among equal numbers the later track covers the earlier.
    std::stable_sort(layers.begin(), layers.end(),
                     [](const Layer& a, const Layer& b) { return a.layer > b.layer; });
    QImage out(size, QImage::Format_RGB32);
    out.fill(Qt::black);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform, highQuality);
    if (movie.clip) {
        mov::Bitmap clip;
        // The bitmap starts at the movie's origin and not at the box's corner, so it must reach
        // the box's far edges; toOutput then takes the corner away. With a box at (10, 20) of
        // 100×50 shown at 200×100, point (60, 45) lands on (100, 50).
        if (mov::regionToBitmap(*movie.clip, box.x() + natural.width(), box.y() + natural.height(), clip)) {
            QRegion visible;
            for (int y = 0; y < clip.height; ++y)
                for (int x = 0; x < clip.width;) {
                    if (!clip.at(x, y)) {
                        ++x;
                        continue;
                    }
                    // Each run of set bits in a row becomes one rectangle, not one per pixel: bits
                    // 0011101 give a run at x 2 of width 3 and one at x 6 of width 1.
                    int start = x;
                    while (x < clip.width && clip.at(x, y))
                        ++x;
                    visible += QRect(start, y, x - start, 1);
                }
            p.setClipRegion(toOutput.map(visible));
        }
    }
    for (const Layer& layer : layers) {
        const QTransform toPicture = layer.toMovie * toOutput;
        if (!drawable(toPicture))
            continue;
        p.setTransform(toPicture);
        // Opacity stays set on the painter between layers, so it is reset here or a blended layer
        // would fade those painted after it.
        p.setOpacity(1.0);
        if (layer.mode == Blend) {
            const mov::RGBColor& c = layer.opColor;
            // The mean of the three 16-bit channels is the opacity: all at 65535 give 1.0, and
            // 65535, 0, 0 gives a third.
            p.setOpacity((int(c.red) + c.green + c.blue) / (3.0 * 65535.0));
        }
        const bool opaque = layer.mode != Blend && !layer.image.hasAlphaChannel();
        // Source replaces what lies beneath, which is right only for a solid layer; a blended or
        // see-through one must be mixed with the layers already painted.
        p.setCompositionMode(opaque ? QPainter::CompositionMode_Source
                                    : QPainter::CompositionMode_SourceOver);
        p.drawImage(QRectF(QPointF(0, 0), layer.size), layer.image, layer.image.rect());
    }
    return out;
}

}  // namespace av
