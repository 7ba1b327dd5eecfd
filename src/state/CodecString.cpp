/*
 * Builds the short format text for one track and looks up fonts by name. The media type picks the
 * wording: video and sound are put together from the first sample description, text depends on the
 * references held by the movie's other tracks, and MPEG takes its size from the movie. Failures
 * end in "n/a" instead of reaching the caller.
 */
#include "state/CodecString.h"

#include "state/QuickTimeLibrary.h"
#include "platform/fw/Application.h"
#include "platform/fw/Fonts.h"
#include "platform/kits/MBS.h"
#include "platform/mov/TrackGeometry.h"
#include "platform/mov/TrackTime.h"

namespace Globals {
namespace {

using Description = kits::QTTrackMBS::SampleDescription;

// The separator belongs to the part, so a missing codec still gives a well-formed start: "n/a,
// 1920 x 1080, 24 Bit".
QString Codec(const Description& d) {
    return d.CodecType.empty() ? QStringLiteral("n/a, ")
                               : QString::fromStdString(d.CodecType) + QStringLiteral(", ");
}

QString VideoText(const Description& d) {
    QString s = Codec(d);
    // One zero side is enough to make the whole size "n/a".
    s += d.Width != 0 && d.Height != 0 ? QStringLiteral("%1 x %2, ").arg(d.Width).arg(d.Height)
                                       : QStringLiteral("n/a, ");
    s += d.Depth != 0 ? QStringLiteral("%1 Bit").arg(d.Depth) : QStringLiteral("n/a");
    return s;
}

QString SoundText(const Description& d) {
    QString s = Codec(d);
    switch (d.ChannelCount) {
        case 0:
            s += QStringLiteral("n/a, ");
            break;
        case 1:
            s += QStringLiteral("Mono, ");
            break;
        case 2:
            s += QStringLiteral("Stereo, ");
            break;
        default:
            s += QStringLiteral("%1 Channels, ").arg(d.ChannelCount);
    }
    // Fifteen significant digits keep a fractional rate such as 22254.5454 whole; the default of
    // six would give 22254.5.
    s += d.SampleRate != 0 ? QString::number(d.SampleRate, 'g', 15) + QStringLiteral(" Hz, ")
                           : QStringLiteral("n/a, ");
    s += d.SampleSize != 0 ? QStringLiteral("%1 Bit").arg(d.SampleSize) : QStringLiteral("n/a");
    return s;
}

// Whether some track's chapter reference names the track with this ID.
bool IsChapterTarget(mov::Movie& movie, uint32_t trackId) {
    // Walks the whole movie, since the reference is stored in the track that uses the chapters,
    // not in the chapter track. The count skips tracks without a "chap" reference before their
    // lists are searched. References hold track IDs, not positions, so the caller must pass an ID.
    for (size_t i = 1; i <= mov::trackCount(movie); ++i) {
        const mov::Track& t = *mov::trackAt(movie, i);
        const kits::QTTrack qt = QuickTimeLibrary::GetMovieTrack(&movie, t.header.trackId);
        if (QuickTimeLibrary::GetTrackReferenceCount(qt, "chap") > 0)
            for (const mov::TrackReference& ref : t.references)
                if (ref.type == mov::fourcc("chap") && std::ranges::count(ref.trackIds, trackId) > 0)
                    return true;
        fw::YieldToOtherThreads();
    }
    return false;
}

}  // namespace

// The track is a position counted from 1. A track without a sample description gives "n/a"
// whatever its type, text included, because that test comes before the type is looked at.
QString GetCodecString(mov::Movie& movie, int32_t track) {
    try {
        const std::optional<kits::QTTrackMBS> t = kits::GetTrackIndexMBS(movie, track);
        if (!t)
            return QStringLiteral("n/a");
        const QString type = QString::fromStdString(t->MediaType());
        const std::optional<Description> d = t->MediaSampleDescription(1);
        if (!d)
            return QStringLiteral("n/a");
        if (type.compare(u"vide", Qt::CaseInsensitive) == 0)
            return VideoText(*d);
        if (type.compare(u"soun", Qt::CaseInsensitive) == 0)
            return SoundText(*d);
        if (type.compare(u"text", Qt::CaseInsensitive) == 0)
            return IsChapterTarget(movie, mov::trackAt(movie, size_t(track))->header.trackId)
                       ? QStringLiteral("Chapter Track")
                       : QStringLiteral("Text Track");
        if (type.compare(u"MPEG", Qt::CaseInsensitive) == 0) {
            // The codec must match exactly, including the trailing space that fills the four
            // characters; other MPEG media gives an empty text.
            if (d->CodecType != "m1s ")
                return {};
            const mov::PixelSize size = mov::baseMovieSize(movie);
            return QStringLiteral("MPEG1 Muxed, %1 x %2").arg(size.width).arg(size.height);
        }
        return {};
    } catch (const std::exception&) {
        return QStringLiteral("n/a");
    }
}

int32_t FontNumber(const QString& name) {
    // Goes in index order, so of two names differing only in case the lower index wins.
    for (int32_t i = 0; i < fw::FontCount(); ++i) {
        if (fw::Font(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
        fw::YieldToOtherThreads();
    }
    return -1;
}

}  // namespace Globals
