#include "tracks/AddTrack.h"

#include "state/Globals.h"
#include "state/MediaTypes.h"
#include "state/MovieOpening.h"
#include "controls/Blink.h"
#include "platform/fw/Dialogs.h"
#include "platform/fw/Message.h"
#include "platform/mov/TrackTime.h"
#include "tracks/TrackOperations.h"

namespace tracks {

AddTrack::AddTrack() : ToolDialog(QStringLiteral("Import Track:"), {312, 199}) {
    if (!OpenChosenFile()) {
        WinClose();
        return;
    }
    Build();
    Present();
}

bool AddTrack::OpenChosenFile() {
    fw::OpenDialogRequest request{MediaTypes::All(), QStringLiteral("Select a File"), std::nullopt};
    if (Globals::THEopenFile && Globals::THEopenFile->Exists())
        request.initialFolder = Globals::THEopenFile->Parent();
    std::optional<fw::FolderItem> file = fw::GetOpenFolderItem(request);
    if (!file)
        return false;
    if (!file->Exists()) {
        fw::MsgBox(QStringLiteral("Couldn't open the selected file."));
        return false;
    }
    name_ = file->DisplayName();
    movie_ = Globals::OpenEditableMovie(*file);
    if (!movie_) {
        // On success the file is the working copy and the name stays the chosen file's.
        Globals::TryTempfile(*file, name_);
        movie_ = Globals::OpenEditableMovie(*file);
    }
    if (!movie_) {
        fw::MsgBox(QStringLiteral("Couldn't open the selected file.\n\nThe selected file may be not a movie file."));
        return false;
    }
    if (mov::trackCount(*movie_) == 0) {
        fw::MsgBox(QStringLiteral("The selected movie contains no tracks."));
        return false;
    }
    return true;
}

void AddTrack::Build() {
    QWidget* content = Content();
    text_[0] = MakeLabel(content, {20, 14, 80, 18}, QStringLiteral("Selected File:"), 10, true);
    text_[1] = MakeLabel(content, {20, 46, 80, 26}, QStringLiteral("Select a track\nfor import:"), 10, true);
    text_[1]->setWordWrap(true);
    trackName_ = MakeLabel(content, {112, 14, 180, 18}, name_, 10);
    trackList_ = MakeTrackList(content, {112, 47, 180, 100});
    button_[1] = MakeButton(content, {223, 159, 69, 20}, QStringLiteral("Import"));
    button_[0] = MakeButton(content, {112, 159, 69, 20}, QStringLiteral("Cancel"));
    SetDialogButtons(button_[1], button_[0]);
    setTabOrder(trackList_, button_[1]);
    setTabOrder(button_[1], button_[0]);
    for (int i = 0; i < 2; ++i)
        connect(button_[i], &QPushButton::clicked, this, [this, i] { Button_Action(i); });
    connect(trackList_, &QListWidget::itemDoubleClicked, this, [this] { TrackList_DoubleClick(); });
    FillTrackList(*trackList_, *movie_);
}

QLabel* AddTrack::text(int index) const {
    return index >= 0 && index < 2 ? text_[index] : nullptr;
}

QPushButton* AddTrack::Button(int index) const {
    return index >= 0 && index < 2 ? button_[index] : nullptr;
}

void AddTrack::TrackList_DoubleClick() {
    ImportSelected();
}

void AddTrack::Button_Action(int index) {
    if (index == 1)
        ImportSelected();
    else
        WinClose();
}

void AddTrack::ImportSelected() {
    const int32_t track = SelectedTrack(*trackList_);
    if (track == 0) {
        KvlGlobals::Blink();
        return;
    }
    ImportIt(track);
    WinClose();
}

void AddTrack::ImportIt(int32_t n) {
    tracks::ImportIt(*movie_, n);
}

void AddTrack::WinClose() {
    Close();
}

}  // namespace tracks
