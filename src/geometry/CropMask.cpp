#include "geometry/CropMask.h"

#include <optional>
#include <utility>
#include <vector>

#include "geometry/VideoTracks.h"
#include "movie/Mov.h"
#include "platform/fw/Application.h"
#include "platform/fw/Message.h"
#include "platform/kits/MBS.h"
#include "platform/mov/TrackGeometry.h"
#include "platform/mov/TrackTime.h"
#include "state/ChangeSnapshot.h"
#include "state/CropMasks.h"
#include "state/Globals.h"

namespace geometry {
namespace {

// A track's size in whole pixels, as its clip mask must have it.
int32_t Pixels(int32_t fixed) {
    return (fixed + 0x8000) >> 16;
}

}  // namespace

bool CreateCrop(mov::Movie& movie, int32_t width, int32_t height, const CropAmounts& amounts) {
    const Box box = KeptBox(amounts, width, height);
    const mov::Bitmap mask = Globals::MaskBitmap(
        *Globals::CreateTrackMask(width, height, box.left, box.top, box.right, box.bottom));
    std::vector<std::pair<uint32_t, std::optional<mov::ClipRegion>>> previous;
    int32_t failure = mov::noErr;
    for (size_t i = 1; i <= mov::trackCount(movie) && failure == mov::noErr; ++i) {
        mov::Track& track = *mov::trackAt(movie, i);
        if (IsVideoTrack(track)) {
            previous.emplace_back(track.header.trackId, track.clip);
            const mov::Dimensions size = mov::trackDimensions(track);
            const int32_t w = Pixels(size.width), h = Pixels(size.height);
            failure =
                kits::GetTrackIndexMBS(movie, int32_t(i))
                    ->SetTrackClipMask(w == mask.width && h == mask.height ? mask : StretchMask(mask, w, h));
        }
        fw::YieldToOtherThreads();
    }
    if (failure != mov::noErr) {
        for (auto& [id, clip] : previous)
            if (mov::Track* track = mov::trackWithId(movie, id))
                track->clip = std::move(clip);
        fw::MsgBox(QStringLiteral("Sorry. Couldn't crop the movie.") + fw::EndOfLine + fw::EndOfLine +
                   QStringLiteral("A video track did not take the mask (error %1). The movie is as it was.")
                       .arg(failure));
        return false;
    }
    Globals::Changes_MarkEdited();
    // The movie keeps its base size (the cut-off part shows blank); the size recorded is that of
    // the picture the crop leaves, which the "Change Ratio" window offers as the original.
    Globals::emOriginalBaseMovieHeight = box.height();
    Globals::emOriginalBaseMovieWidth = box.width();
    fw::Instance<Mov>().size(1);
    return true;
}

}  // namespace geometry
