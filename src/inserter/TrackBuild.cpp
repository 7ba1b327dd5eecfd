/*
 * Builds the inserter's text track, either for the open movie or for a preview. Both ways check
 * the settings, work out the box's corner and have WriteTextTrack write a movie file, whose first
 * track is then added to a target movie. CreateTextTrack targets Globals::em and names its file in
 * the folder from TrackFileFolder, while PreviewTextTrack makes a new movie around a still picture
 * and keeps its files in the temp folder. If the box starts left of or above the picture, the
 * tracks already in the target are shifted to make room.
 */
#include "inserter/TrackBuild.h"

#include <QFileInfo>
#include <cmath>

#include "inserter/Checks.h"
#include "inserter/Rates.h"
#include "inserter/TextTrackWriter.h"
#include "inserter/TrackFileName.h"
#include "platform/fw/Dialogs.h"
#include "platform/fw/Message.h"
#include "platform/fw/SystemFolders.h"
#include "platform/kits/MBS.h"
#include "platform/kits/MovieFiles.h"
#include "platform/mov/MovieFile.h"
#include "platform/mov/StillMovie.h"
#include "platform/mov/TrackGeometry.h"
#include "platform/mov/TrackTime.h"
#include "state/CodecString.h"
#include "state/Globals.h"
#include "state/MovieTracks.h"
#include "state/QuickTimeLibrary.h"

namespace inserter {
namespace {

Size BaseSize(const mov::Movie& movie) {
    const mov::PixelSize base = mov::baseMovieSize(movie);
    return {base.width, base.height};
}

// Never outside in a cropped movie, whose mask would hide the text there.
bool OutsideAllowed(const BuildInputs& in) {
    return in.outsideAllowed && !in.mask;
}

// The box's corner in the visible picture, kept inside it unless outside positions are allowed.
Point CheckedCorner(const BuildInputs& in) {
    const bool outside = OutsideAllowed(in);
    return {CheckValidPos(in.settings.hpos, in.visible.width(), in.box.width, outside),
            CheckValidPos(in.settings.vpos, in.visible.height(), in.box.height, outside)};
}

// Shows the reason, if there is one, and returns true when the caller has to stop.
bool Refused(const std::optional<QString>& refusal) {
    if (refusal)
        fw::MsgBox(*refusal);
    return refusal.has_value();
}

bool FontInstalled(const Settings& s) {
    return Globals::FontNumber(s.Font) != -1;
}

// "Continue" or "Cancel" when the track's rate and the movie's differ.
bool RateAccepted(const Settings& s) {
    const auto question = RateMismatch(s, Globals::emMovieFPS);
    if (!question)
        return true;
    fw::MessageDialog dialog;
    dialog.Icon = fw::Message::Icon::Caution;
    dialog.Message = question->message;
    dialog.Explanation = question->explanation;
    dialog.ActionButton = {QStringLiteral("Continue"), true};
    dialog.CancelButton = {QStringLiteral("Cancel"), true};
    // Only the "Continue" button accepts; any other way out of the dialog counts as a refusal.
    return dialog.ShowModal() == &dialog.ActionButton;
}

void ReportUnknownRate(const Settings& s) {
    // Static text has no counting rate, so it is left out. This only reports: the build goes on,
    // and AddSamples then writes a single value.
    if (s.ModeNr != Mode::ST && !CountingRateOf(RateNameOf(s)))
        fw::MsgBox(QStringLiteral("Error No.99: Change Programmer. - TCgen,TCinsert"));
}

int64_t CurrentFrame(const Settings& s, double playerSeconds) {
    const auto rate = CountingRateOf(RateNameOf(s));
    if (s.ModeNr == Mode::ST || !rate)
        return 0;
    // Rounded down to the frame being shown: 2.5 seconds at 25 frames per second is 62.5, hence
    // frame 62.
    return int64_t(std::floor(playerSeconds * double(rate->rate)));
}

// Moves every track of the movie right by -corner.x and down by -corner.y where those are
// positive, so that a box left of or above the picture lies beside it.
void MoveTracksBeside(mov::Movie& movie, Point corner, int32_t trackCount) {
    // Matrix offsets are 16.16 fixed point, so a corner at -20 moves the tracks by 20 * 65536 =
    // 1310720. A corner at 0 or above moves nothing on that axis.
    const int32_t dx = corner.x < 0 ? -corner.x * 65536 : 0;
    const int32_t dy = corner.y < 0 ? -corner.y * 65536 : 0;
    if (dx == 0 && dy == 0)
        return;
    // Track indices start at 1, so the loop includes trackCount itself.
    for (int32_t i = 1; i <= trackCount; ++i) {
        const kits::QTTrack track = kits::GetMovieIndTrack(&movie, i);
        mov::Matrix matrix;
        QuickTimeLibrary::GetTrackMatrix(track, matrix);
        QuickTimeLibrary::TranslateMatrix(matrix, dx, dy);
        QuickTimeLibrary::SetTrackMatrix(track, matrix);
    }
}

bool CreationFailed() {
    fw::MsgBox(QStringLiteral("TC track creation failed."));
    return false;
}

void Delete(const std::string& path) {
    fw::FolderItem(path).Delete();
}

}  // namespace

fw::FolderItem TrackFileFolder() {
    std::optional<fw::FolderItem> folder =
        Globals::THEopenFile ? Globals::THEopenFile->Parent() : std::nullopt;
    // The desktop is used when no file is open, when the file has no parent folder, or when the
    // movie lies in the temp folder.
    if (!folder || (Globals::TempFolder && *folder == *Globals::TempFolder))
        return fw::SpecialFolder::Desktop();
    return *folder;
}

bool AddTextTrackToMovie(const std::string& path, Point corner, const std::optional<mov::Bitmap>& mask) {
    const std::shared_ptr<mov::Movie> text = kits::OpenEditableMovie(path);
    if (!text || text->tracks.empty() || !Globals::em)
        return CreationFailed();
    mov::Movie& movie = *Globals::em;
    // Counted before the track is added: the new track gets the next index, and only the tracks up
    // to this count are moved later, as the new one is already placed by its boxes.
    const int32_t oldCount = int32_t(mov::trackCount(movie));
    const kits::QTTrack source =
        QuickTimeLibrary::GetMovieTrack(text.get(), text->tracks.front().header.trackId);
    if (!Globals::AddTrack(source, &movie, 0, int64_t(text->header.duration), 0))
        return CreationFailed();
    const int32_t added = oldCount + 1;
    // If the mask cannot be set, the track just added is removed again, so the movie is not left
    // with an unmasked text track.
    if (mask && kits::GetTrackIndexMBS(movie, added)->SetTrackClipMask(mask) != 0) {
        Globals::DeleteTrack(movie, added);
        return CreationFailed();
    }
    // Only now that the track is in: a failure before leaves the picture where it was.
    MoveTracksBeside(movie, corner, oldCount);
    Globals::InfoupdateAFTER(QStringLiteral("add"), added);
    return true;
}

bool CreateTextTrack(const BuildInputs& in) {
    // Keeps the movie alive during the build, even if it is closed meanwhile, and lets the check
    // after writing tell whether it is still the open one.
    const std::shared_ptr<mov::Movie> movie = Globals::em;
    if (!movie)
        return false;
    const Settings& s = in.settings;
    const int64_t currentFrame = CurrentFrame(s, in.playerSeconds);
    // The checks stop at the first refusal, so only one message appears. The question about the
    // rate comes last, asked only when nothing else prevents the build.
    if (Refused(TrackLimitRefusal(s.ModeNr, int32_t(mov::trackCount(*movie)))) ||
        Refused(SettingsRefusal(s, Purpose::Create, FontInstalled(s))) || !RateAccepted(s))
        return false;

    const fw::FolderItem folder = TrackFileFolder();
    // The callback reports which names are already taken in the folder.
    const QString name = TrackFileName(Globals::emMovieName, s.ModeNr,
                                       [&](const QString& n) { return folder.Child(n).Exists(); });
    const std::string path = folder.Child(name).Path().string();
    ReportUnknownRate(s);

    Point corner = CheckedCorner(in);
    // The position was checked relative to the visible picture and is now moved to the movie's
    // coordinates: 10 in a picture that starts at left 40 becomes 50. Doing this before the check
    // would apply the limits to the wrong origin.
    corner = {corner.x + in.visible.left, corner.y + in.visible.top};
    const Size maskSize = in.mask ? Size{in.mask->width, in.mask->height} : Size{};
    const TrackBoxes boxes = TextTrackBoxes(corner, in.box, BaseSize(*movie), in.mask ? &maskSize : nullptr);
    mov::Movie written;
    const mov::Status st = WriteTextTrack(
        s, boxes, {Purpose::Create, mov::movieDurationSeconds(*movie), currentFrame}, path, written);
    if (!st) {
        fw::MsgBox(QString::number(st.code));
        return false;
    }
    if (Globals::em != movie) {  // closed while the file was written
        Delete(path);
        return false;
    }
    return AddTextTrackToMovie(path, corner, in.mask);
}

std::shared_ptr<mov::Movie> PreviewTextTrack(const BuildInputs& in, const QString& stillPath,
                                             Size stillSize) {
    if (!Globals::em || !Globals::TempFolder)
        return nullptr;
    const Settings& s = in.settings;
    if (Refused(SettingsRefusal(s, Purpose::Preview, FontInstalled(s))))
        return nullptr;
    const fw::FolderItem textFile = Globals::TempFolder->Child(QStringLiteral("kvlTCtemp.mov"));
    const fw::FolderItem previewFile = Globals::TempFolder->Child(QStringLiteral("kvlTCpretemp.mov"));
    // The names are fixed, so the files of the previous preview are removed before new ones are
    // written.
    fw::FolderItem(textFile).Delete();
    fw::FolderItem(previewFile).Delete();
    ReportUnknownRate(s);

    // Stays relative to the visible picture, unlike the corner in CreateTextTrack, and no mask
    // size is passed on.
    const Point corner = CheckedCorner(in);
    const TrackBoxes boxes = TextTrackBoxes(corner, in.box, BaseSize(*Globals::em), nullptr);
    mov::Movie written;
    const std::string textPath = textFile.Path().string();
    // Duration and current frame can be 0 because AddSamples does not use them for a preview.
    if (const mov::Status st = WriteTextTrack(s, boxes, {Purpose::Preview, 0, 0}, textPath, written); !st) {
        fw::MsgBox(QString::number(st.code));
        return nullptr;
    }
    const std::shared_ptr<mov::Movie> text = kits::OpenEditableMovie(textPath);
    const QFileInfo still(stillPath);
    // Without a readable text track or an existing still there is nothing to show, so the text
    // file just written is deleted.
    if (!text || text->tracks.empty() || stillPath.isEmpty() || !still.exists()) {
        Delete(textPath);
        return nullptr;
    }
    const mov::StillSample picture{
        mov::fourcc("png "),   stillSize.width, stillSize.height, still.filePath().toStdString(), false, 0,
        uint32_t(still.size())};
    auto preview =
        std::make_shared<mov::Movie>(mov::stillMovie(picture, stillSize.width, stillSize.height, 600));
    preview->path = previewFile.Path().string();
    // Only the still's track is moved. This has to happen before the text track is added, whose
    // boxes already allow for the corner.
    MoveTracksBeside(*preview, corner, 1);
    const kits::QTTrack source =
        QuickTimeLibrary::GetMovieTrack(text.get(), text->tracks.front().header.trackId);
    // A reference movie points to media in other files, so the text file stays in place on success
    // and is deleted here only when adding or saving fails.
    if (!Globals::AddTrack(source, preview.get(), 0, int64_t(text->header.duration), 0) ||
        !mov::saveReferenceMovie(*preview, preview->path)) {
        Delete(textPath);
        return nullptr;
    }
    return preview;
}

}  // namespace inserter
