/*
 * Makes crop masks, turns them into bitmaps and removes them from a movie. Black is the marked
 * area throughout: the mask picture is painted with a black rectangle on white, and the conversion
 * sets a bit for each dark pixel. Uncropping runs its checks and the optional question before it
 * touches the movie, then clears the masks and brings the shared state and the window up to date.
 */
#include "state/CropMasks.h"

#include "platform/fw/Application.h"
#include "platform/fw/Dialogs.h"
#include "platform/fw/Message.h"
#include "platform/kits/MBS.h"
#include "platform/mov/TrackGeometry.h"
#include "platform/mov/TrackTime.h"
#include "state/ChangeSnapshot.h"
#include "state/Globals.h"
#include "state/TrackKinds.h"
#include "state/WindowHooks.h"

namespace Globals {
namespace {

app::TrackKind KindOf(const mov::Track& track) {
    return app::KindOfMediaType(mov::fourccText(mov::mediaType(track)));
}

}  // namespace

std::shared_ptr<fw::Picture> CreateTrackMask(int32_t width, int32_t height, int32_t left, int32_t top,
                                             int32_t right, int32_t bottom) {
    auto mask = std::make_shared<fw::Picture>(width, height, 1);
    fw::Graphics& g = mask->Graphics();
    g.ForeColor = fw::Color::RGB(255, 255, 255);
    // White goes over the whole picture first; painted second, it would cover the rectangle.
    g.FillRect(0, 0, width, height);
    g.ForeColor = fw::Color::RGB(0, 0, 0);
    // Edges become a size here: left 10, right 90, top 5, bottom 45 fill 80 by 40 pixels.
    g.FillRect(left, top, right - left, bottom - top);
    return mask;
}

// Every channel must be 126 or less: (126, 126, 126) is dark, (127, 0, 0) is not.
bool IsDark(int red, int green, int blue) {
    return red <= 126 && green <= 126 && blue <= 126;
}

mov::Bitmap MaskBitmap(const fw::Picture& mask) {
    mov::Bitmap bits(mask.Width(), mask.Height());
    for (int32_t y = 0; y < mask.Height(); ++y)
        for (int32_t x = 0; x < mask.Width(); ++x) {
            const fw::Color pixel = mask.Pixel(x, y);
            bits.set(x, y, IsDark(pixel.Red, pixel.Green, pixel.Blue));
        }
    return bits;
}

// Needs a movie under edit. Returns true only when masks were removed; a refusal or a cancelled
// question returns false with the movie unchanged.
bool UnCrop(bool ask) {
    mov::Movie& movie = *em;
    const int32_t count = int32_t(mov::trackCount(movie));
    bool cropped = false;
    // One cropped video track is enough, so the search ends at the first.
    for (int32_t i = 1; i <= count && !cropped; ++i) {
        cropped = KindOf(*mov::trackAt(movie, size_t(i))) == app::TrackKind::Video &&
                  kits::GetTrackIndexMBS(movie, i)->TrackClipMask().has_value();
        fw::YieldToOtherThreads();
    }
    if (!cropped) {
        fw::MsgBox(QStringLiteral("This movie is not cropped."));
        return false;
    }
    // Any text track blocks the uncrop, so all tracks are looked at before the user is asked.
    for (int32_t i = 1; i <= count; ++i) {
        if (KindOf(*mov::trackAt(movie, size_t(i))) == app::TrackKind::Text) {
            fw::MsgBox(QStringLiteral("A movie with a Text Track can not be uncropped.") + fw::EndOfLine +
                       fw::EndOfLine + QStringLiteral("Remove the Text Track and try again."));
            return false;
        }
        fw::YieldToOtherThreads();
    }
    if (ask) {
        fw::MessageDialog dialog;
        dialog.Message = QStringLiteral("Are you sure you want to uncrop this movie ?");
        dialog.ActionButton = {QStringLiteral("Uncrop"), true};
        dialog.CancelButton = {QStringLiteral("Cancel"), true};
        if (dialog.ShowModal() != &dialog.ActionButton)
            return false;
    }
    for (int32_t i = 1; i <= count; ++i) {
        if (KindOf(*mov::trackAt(movie, size_t(i))) == app::TrackKind::Video)
            kits::GetTrackIndexMBS(movie, i)->SetTrackClipMask(std::nullopt);
        fw::YieldToOtherThreads();
    }
    Changes_MarkEdited();
    // Read after the masks are cleared, so the stored original size is that of the uncropped
    // movie; the window is resized once it is in place.
    const mov::PixelSize size = mov::baseMovieSize(movie);
    emOriginalBaseMovieHeight = size.height;
    emOriginalBaseMovieWidth = size.width;
    WindowHooks::Call(WindowHooks::SizeMovieWindow, 1);
    return true;
}

}  // namespace Globals
