// The "Crop Movie" window's preview: one frame of the movie with the cut-off area painted over,
// shown from a one-frame movie in the temporary folder, and the slider that picks the frame.

#include <QFile>

#include "geometry/Crop.h"
#include "geometry/PreviewMath.h"
#include "geometry/PreviewMovie.h"
#include "movie/Mov.h"
#include "platform/av/FrameServices.h"
#include "platform/fw/Application.h"
#include "platform/mov/TrackGeometry.h"
#include "platform/mov/TrackTime.h"
#include "state/Globals.h"

namespace {

const QString PreviewFileName = QStringLiteral("kvlCRtemp.mov");

double MovieDuration() {
    return Globals::em ? mov::movieDurationSeconds(*Globals::em) : 0;
}

}  // namespace

void Crop::UserWantsPreview() {
    CalculateNewDim();
    if (!WindowReady)
        return;
    previewPanel_->setCurrentIndex(DoCropPreview() ? 1 : 0);
    // Repaints and timers run; user input waits. A refresh runs from a field's commit, which can
    // happen while the focus moves: keys handled now would reach the next field before it
    // takes the focus, and its amount would be lost.
    fw::YieldToOtherThreads();
}

bool Crop::DoCropPreview() {
    previewPlayer_->setMovie(nullptr);
    preview_.reset();
    if (!Globals::TempFolder)
        return false;
    const QString path = Globals::TempFolder->Child(PreviewFileName).NativePath();
    QFile::remove(path);
    if (snip_.isNull() && !CreateSnip(5.0))
        CreateSnip(0);
    if (snip_.isNull())
        return false;

    const mov::PixelSize base = mov::baseMovieSize(*Globals::em);
    mov::Movie movie;
    if (!geometry::WritePreviewMovie(
            snip_, geometry::KeptBox(cropValues_, origwidth, origheight), base.width, base.height,
            path.toStdString(), [] { fw::YieldToOtherThreads(); }, movie))
        return false;
    PreviewShowMovie(std::make_shared<mov::Movie>(std::move(movie)));
    return true;
}

bool Crop::CreateSnip(double seconds) {
    if (!Globals::em || origwidth <= 0 || origheight <= 0)
        return false;
    av::FrameServices frames(*Globals::em);
    const std::optional<QImage> picture = frames.pictureAt(geometry::SnapshotTime(seconds));
    if (!picture || picture->isNull())
        return false;
    snip_ = picture->scaled(origwidth, origheight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_RGB32);
    return !snip_.isNull();
}

void Crop::PreviewPositionSlider_Open() {
    if (Globals::em)
        previewPositionSlider_->setValue(
            geometry::PreviewSliderValue(fw::Instance<Mov>().Player1().Position(), MovieDuration()));
}

void Crop::PreviewPositionSlider_ValueChanged() {
    PreviewPositionChange(previewPositionSlider_->value() / 100.0);
}

void Crop::PreviewPositionChange(double fraction) {
    CreateSnip(fraction * MovieDuration());
    UserWantsPreview();
}

void Crop::PreviewSize() {
    const mov::PixelSize base = Globals::em ? mov::baseMovieSize(*Globals::em) : mov::PixelSize{};
    // The player lies on a page of the panel: placed from the panel's corner.
    if (const std::optional<QRect> place = geometry::PreviewPlayerPlace(base.width, base.height, 0, 0))
        previewPlayer_->setGeometry(*place);
}

void Crop::PreviewShowMovie(std::shared_ptr<mov::Movie> movie) {
    preview_ = std::move(movie);
    previewPlayer_->setMovie(preview_.get());
    previewPlayer_->setPosition(0);
    previewPanel_->setCurrentIndex(1);
}

void Crop::PreviewPlayer_Play() {
    previewPlayer_->Stop();
    previewPlayer_->setPosition(0);
}
