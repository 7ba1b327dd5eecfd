/*
 * Fills the global fields that describe a newly opened movie. Infoget drives the work in a fixed
 * order: file and name, base size, the reference duration of each track, the frame rate, and then
 * the change snapshot and the armed flags. The helpers reach the movie through Movie() and
 * TrackAt(), which throw NilObjectException instead of returning null, so em must be set before a
 * caller gets here.
 */
#include "state/MovieInfo.h"

#include "state/ChangeSnapshot.h"
#include "state/FrameRate.h"
#include "state/Globals.h"
#include "state/WindowLookup.h"
#include "state/WindowHooks.h"
#include "platform/fw/Application.h"
#include "platform/fw/Exceptions.h"
#include "platform/kits/QuickTime.h"
#include "platform/mov/TrackGeometry.h"
#include "platform/mov/TrackTime.h"

namespace Globals {
namespace {

mov::Movie& Movie() {
    if (!em)
        throw fw::NilObjectException("no movie under edit");
    return *em;
}

// Tracks count from 1. Zero and negative numbers are refused before the cast, because -1 as a
// size_t would become a huge index.
const mov::Track& TrackAt(int32_t track) {
    const mov::Track* t = track > 0 ? mov::trackAt(Movie(), size_t(track)) : nullptr;
    if (!t)
        throw fw::NilObjectException("no track " + std::to_string(track));
    return *t;
}

QString MediaTypeOf(const mov::Track& track) {
    return QString::fromStdString(mov::fourccText(mov::mediaType(track)));
}

}  // namespace

void Infoget(const fw::FolderItem& file) {
    THEopenFile = file;
    // A name that is already set wins, so the display name TryTempfile hands out for a working
    // copy is not replaced by "kvltemp.mov" if it was stored beforehand.
    if (emMovieName.isEmpty())
        emMovieName = file.DisplayName();
    infobasics();
    const int32_t count = int32_t(mov::trackCount(Movie()));
    for (int32_t i = 1; i <= count; ++i) {
        Infotrack(i);
        fw::YieldToOtherThreads();
    }
    if (VideoTrackCount(Movie()) < 1) {
        emMovieFPS = app::NoVideoFrameRate;
    } else {
        for (int32_t i = 1; i <= count; ++i) {
            // A type code has four characters, so a three-letter type carries a trailing space
            // that must be trimmed before it can equal "m2s".
            const QString type = MediaTypeOf(TrackAt(i)).trimmed();
            if (type.compare(u"vide", Qt::CaseInsensitive) == 0 ||
                type.compare(u"MPEG", Qt::CaseInsensitive) == 0 ||
                type.compare(u"m2s", Qt::CaseInsensitive) == 0) {
                emMovieFPS = Infogetfps(i, type);
                break;
            }
            fw::YieldToOtherThreads();
        }
    }
    // This runs after the size, durations and frame rate have been filled in; taken earlier, it
    // would come before the new movie's values.
    Changes_SaveOriginalValues();
    ArmFirstTrackWhenAsked();
}

float Infogetfps(int32_t track, const QString& mediaType) {
    const mov::Track& t = TrackAt(track);
    std::optional<float> measured;
    if (mediaType.compare(u"vide", Qt::CaseInsensitive) == 0) {
        const kits::QTTrack qt = kits::GetMovieTrack(em.get(), t.header.trackId);
        const int32_t samples = kits::GetMediaSampleCount(kits::GetTrackMedia(qt));
        measured =
            app::MeasuredRateFromSamples(samples, int64_t(t.media.duration), int32_t(t.media.timeScale));
    }
    // The engine has no media handler to ask an "MPEG" track for its rate, and "m2s" has no
    // measure at all: both take the rate from the time scale.
    return app::VideoTrackFrameRate(measured, int32_t(t.media.timeScale));
}

void Infotrack(int32_t track) {
    const mov::Track& t = TrackAt(track);
    // The product is rounded to whole movie units before the offset is taken off, so
    // floating-point noise does not reach the stored duration. For 12.5 seconds at 600 units a
    // second that is 7500, and an offset of 1500 leaves 6000.
    const double end =
        double(std::llround(mov::trackDurationSeconds(Movie(), t) * mov::movieTimeScale(Movie())));
    emTracksOriginalDuration(track, end - double(mov::trackOffset(Movie(), t)));
}

void infobasics() {
    // A movie cropped before it was opened records the picture its crop keeps.
    const mov::PixelSize size = mov::shownMovieSize(Movie());
    emOriginalBaseMovieHeight = size.height;
    emOriginalBaseMovieWidth = size.width;
}

void volume_start() {
    // TrackAt throws for a movie without tracks, so at least one must exist.
    const bool muxed = MediaTypeOf(TrackAt(1)).compare(u"MPEG", Qt::CaseInsensitive) == 0;
    WindowHooks::Call(WindowHooks::SetPlayersVolume, muxed ? 127 : 255);
}

void Infoupdate() {
    WindowHooks::Call(WindowHooks::RefreshInfo);
}

}  // namespace Globals
