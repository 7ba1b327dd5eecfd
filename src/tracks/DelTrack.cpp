#include "tracks/DelTrack.h"

#include "state/Globals.h"
#include "controls/Blink.h"
#include "platform/fw/Dialogs.h"
#include "tracks/TrackOperations.h"

namespace tracks {

DelTrack::DelTrack() : ToolDialog(QStringLiteral("Remove Track"), {312, 166}) {
    QWidget* content = Content();
    trackList_ = MakeTrackList(content, {112, 14, 180, 100});
    button_[1] = MakeButton(content, {223, 126, 69, 20}, QStringLiteral("Remove"));
    button_[0] = MakeButton(content, {112, 126, 69, 20}, QStringLiteral("Cancel"));
    text1_ = MakeLabel(content, {20, 14, 80, 26}, QStringLiteral("Select a track\nto remove:"), 10, true);
    text1_->setWordWrap(true);
    SetDialogButtons(button_[1], button_[0]);
    setTabOrder(trackList_, button_[1]);
    setTabOrder(button_[1], button_[0]);
    for (int i = 0; i < 2; ++i)
        connect(button_[i], &QPushButton::clicked, this, [this, i] { Button_Action(i); });
    connect(trackList_, &QListWidget::itemDoubleClicked, this, [this] { TrackList_DoubleClick(); });
    if (Globals::em)
        FillTrackList(*trackList_, *Globals::em);
    Present();
}

QPushButton* DelTrack::Button(int index) const {
    return index >= 0 && index < 2 ? button_[index] : nullptr;
}

QLabel* DelTrack::text(int index) const {
    return index == 1 ? text1_ : nullptr;
}

void DelTrack::TrackList_DoubleClick() {
    RemoveSelected();
}

void DelTrack::Button_Action(int index) {
    if (index == 1)
        RemoveSelected();
    else
        WinClose();
}

void DelTrack::RemoveSelected() {
    const int32_t track = SelectedTrack(*trackList_);
    if (track == 0) {
        KvlGlobals::Blink();
        return;
    }
    fw::MessageDialog dialog;
    dialog.Icon = fw::Message::Icon::Caution;
    dialog.Message = QStringLiteral("Do you really want to remove this track ?");
    dialog.Explanation = QStringLiteral(
        "You can't undo this operation !\n\nNote: No data will be actually deleted. This operation removes only "
        "the reference of the track.");
    dialog.ActionButton.Caption = QStringLiteral("Remove");
    dialog.CancelButton.Caption = QStringLiteral("Cancel");
    dialog.CancelButton.Visible = true;
    if (dialog.ShowModal() != &dialog.ActionButton)
        return;
    DeleteIt(track);
    WinClose();
}

void DelTrack::DeleteIt(int32_t n) {
    tracks::DeleteIt(n);
}

void DelTrack::WinClose() {
    Close();
}

}  // namespace tracks
