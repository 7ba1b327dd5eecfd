/*
 * Measures the crop of the first video track and later resizes that track together with its clip
 * mask. The CropMeasure taken by MeasureCrop is handed to the other two functions, so it must
 * belong to the same movie and still describe its mask. SizeChange lets TrackSizeFor decide the
 * target, applies it, reads it back, and then either marks the movie edited or restores the old
 * state.
 */
#include "geometry/VideoTrackSize.h"

#include "geometry/VideoTracks.h"
#include "movie/Mov.h"
#include "platform/fw/Application.h"
#include "platform/fw/Message.h"
#include "platform/kits/MBS.h"
#include "platform/kits/QuickTime.h"
#include "platform/mov/PixelShape.h"
#include "platform/mov/TrackGeometry.h"
#include "platform/mov/TrackTime.h"
#include "state/ChangeSnapshot.h"

namespace geometry {

CropMeasure MeasureCrop(mov::Movie& movie) {
    CropMeasure measure;
    measure.track = FirstVideoTrack(movie);
    if (measure.track > 0)
        measure.mask = kits::GetTrackIndexMBS(movie, measure.track)->TrackClipMask();
    if (measure.mask) {
        measure.visible = mov::visibleBox(*measure.mask);
    } else {
        // Also reached without a video track, so the window still has a size to show; TrackSizeFor
        // then refuses any change because the track number is 0.
        const mov::PixelSize size = mov::baseMovieSize(movie);
        measure.visible = Box{0, 0, size.width, size.height};
    }
    return measure;
}

std::optional<Size> TrackSizeFor(const mov::Movie& movie, const CropMeasure& measure, Size typed) {
    // The track number was taken earlier, so it is checked against the present track count before
    // trackAt is dereferenced.
    if (!IsValidSize(typed) || measure.track < 1 || size_t(measure.track) > mov::trackCount(movie))
        return std::nullopt;
    if (!measure.mask)
        return typed;
    if (!measure.visible)
        return std::nullopt;
    // Dimensions are 16.16 fixed point, so 41943040 / 65536 is 640 pixels. The present size is
    // read anew rather than kept in the measure.
    const mov::Dimensions present = mov::trackDimensions(*mov::trackAt(movie, size_t(measure.track)));
    return ScaledTrackSize(present.width / 65536.0, present.height / 65536.0,
                           {measure.visible->width(), measure.visible->height()}, typed);
}

ResizeOutcome SizeChange(mov::Movie& movie, const CropMeasure& measure, Size typed) {
    const std::optional<Size> size = TrackSizeFor(movie, measure, typed);
    if (!size)
        return ResizeOutcome::Refused;
    mov::Track& track = *mov::trackAt(movie, size_t(measure.track));
    const kits::QTTrack qtTrack = kits::GetMovieTrack(&movie, track.header.trackId);
    int32_t oldWidth = 0, oldHeight = 0;
    kits::GetTrackDimensions(qtTrack, oldWidth, oldHeight);
    // Copied before either setter runs, since the new mask replaces the track's clip.
    const std::optional<mov::ClipRegion> oldClip = track.clip;
    // The size the track already has: nothing to change, and nothing to save.
    if (oldWidth == size->width << 16 && oldHeight == size->height << 16) {
        fw::Instance<Mov>().size(1);
        return ResizeOutcome::Done;
    }

    // The mask is stretched only after the track has accepted its size. TrackSizeFor's limit of
    // 32767 keeps the shift by 16 within 32 bits.
    bool taken = kits::SetTrackDimensions(qtTrack, size->width << 16, size->height << 16) == mov::noErr;
    if (taken && measure.mask)
        taken = kits::GetTrackIndexMBS(movie, measure.track)
                    ->SetTrackClipMask(StretchMask(*measure.mask, size->width, size->height)) == mov::noErr;
    int32_t width = 0, height = 0;
    kits::GetTrackDimensions(qtTrack, width, height);
    // Success is judged by reading the size back, not by the return codes alone. Dividing as
    // doubles makes a leftover fraction of a pixel count as a mismatch, which an integer shift
    // would hide.
    if (taken && width / 65536.0 == size->width && height / 65536.0 == size->height) {
        mov::fitPixelAspectToTrack(track);
        Globals::Changes_MarkEdited();
        fw::Instance<Mov>().size(1);
        return ResizeOutcome::Done;
    }
    // The track keeps what it had: its size and its clip exactly as they were.
    kits::SetTrackDimensions(qtTrack, oldWidth, oldHeight);
    track.clip = oldClip;
    fw::MsgBox(QStringLiteral("Sorry. Couldn't complete the operation. This is a bug. Please report this."));
    return ResizeOutcome::Failed;
}

}  // namespace geometry
