/*
 * Runs an import from file dialog to closed window. The constructor first gets an editable movie
 * through OpenChosenFile and builds the controls only if that worked. The track the user picks
 * then arrives in Chosen, which passes it on with the opened movie and closes the window.
 */
#include "tracks/AddTrack.h"

#include "platform/fw/Dialogs.h"
#include "platform/fw/Message.h"
#include "platform/mov/TrackTime.h"
#include "state/Globals.h"
#include "state/MediaTypes.h"
#include "state/MovieOpening.h"
#include "tracks/TrackOperations.h"

namespace tracks {

AddTrack::AddTrack() : TrackChoice(QStringLiteral("Import Track:"), {312, 199}) {
    // The file comes before any control: on failure the window closes without having been built or
    // presented.
    if (!OpenChosenFile()) {
        WinClose();
        return;
    }
    QWidget* content = Content();
    text_[0] = MakeLabel(content, {20, 14, 80, 18}, QStringLiteral("Selected File:"), 10, true);
    text_[1] = MakeLabel(content, {20, 46, 80, 26}, QStringLiteral("Select a track\nfor import:"), 10, true);
    text_[1]->setWordWrap(true);
    trackName_ = MakeLabel(content, {112, 14, 180, 18}, name_, 10);
    BuildChoice({112, 47, 180, 100}, 159, QStringLiteral("Import"));
    FillTrackList(*TrackList(), *movie_);
    Present();
}

bool AddTrack::OpenChosenFile() {
    fw::OpenDialogRequest request{MediaTypes::All(), QStringLiteral("Select a File"), std::nullopt, {}};
    // The dialog starts in the open file's folder only while that file still exists.
    if (Globals::THEopenFile && Globals::THEopenFile->Exists())
        request.initialFolder = Globals::THEopenFile->Parent();
    std::optional<fw::FolderItem> file = fw::GetOpenFolderItem(request);
    // Cancelling is the one failure that shows no message.
    if (!file)
        return false;
    if (!file->Exists()) {
        fw::MsgBox(QStringLiteral("Couldn't open the selected file."));
        return false;
    }
    // The name is taken before a working copy can replace the file, so the label shows what the
    // user chose.
    name_ = file->DisplayName();
    movie_ = Globals::OpenEditableMovie(*file);
    if (!movie_) {
        // On success the file is the working copy and the name stays the chosen file's.
        Globals::TryTempfile(*file, name_);
        movie_ = Globals::OpenEditableMovie(*file);
        // The list shows only the tracks the copy holds; the streams it could not hold are named.
        if (const QString leftOut = Globals::ImportLeftOut(); movie_ && !leftOut.isEmpty())
            fw::MsgBox(leftOut);
    }
    if (!movie_) {
        fw::MsgBox(
            QStringLiteral("Couldn't open the selected file.\n\nThe selected file may be not a movie file."));
        return false;
    }
    if (mov::trackCount(*movie_) == 0) {
        fw::MsgBox(QStringLiteral("The selected movie contains no tracks."));
        return false;
    }
    return true;
}

QLabel* AddTrack::text(int index) const {
    return index >= 0 && index < 2 ? text_[index] : nullptr;
}

void AddTrack::Chosen(int32_t track) {
    ImportIt(track);
    WinClose();
}

void AddTrack::ImportIt(int32_t n) {
    // The qualifier matters: a plain ImportIt would find this method first, not the free function
    // that does the import.
    tracks::ImportIt(*movie_, n);
}

}  // namespace tracks
