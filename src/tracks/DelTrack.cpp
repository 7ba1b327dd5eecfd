/*
 * Builds the list of removable tracks and puts a confirmation between the user's choice and the
 * removal. Chosen is the step where both meet: it asks, then removes the track through DeleteIt
 * and closes.
 */
#include "tracks/DelTrack.h"

#include "platform/fw/Dialogs.h"
#include "state/Globals.h"
#include "tracks/TrackOperations.h"

namespace tracks {

DelTrack::DelTrack() : TrackChoice(QStringLiteral("Remove Track"), {312, 166}) {
    BuildChoice({112, 14, 180, 100}, 126, QStringLiteral("Remove"));
    text1_ = MakeLabel(Content(), {20, 14, 80, 26}, QStringLiteral("Select a track\nto remove:"), 10, true);
    text1_->setWordWrap(true);
    // With no movie under edit the window still appears, with its list unfilled.
    if (Globals::em)
        FillTrackList(*TrackList(), *Globals::em);
    Present();
}

QLabel* DelTrack::text(int index) const {
    return index == 1 ? text1_ : nullptr;
}

void DelTrack::Chosen(int32_t track) {
    fw::MessageDialog dialog;
    dialog.Icon = fw::Message::Icon::Caution;
    dialog.Message = QStringLiteral("Do you really want to remove this track ?");
    dialog.Explanation = QStringLiteral(
        "You can't undo this operation !\n\nNote: No data will be actually deleted. This operation removes "
        "only "
        "the reference of the track.");
    dialog.ActionButton.Caption = QStringLiteral("Remove");
    dialog.CancelButton.Caption = QStringLiteral("Cancel");
    dialog.CancelButton.Visible = true;
    // Any answer but "Remove" leaves the window open, so another track can be chosen.
    if (dialog.ShowModal() != &dialog.ActionButton)
        return;
    DeleteIt(track);
    WinClose();
}

void DelTrack::DeleteIt(int32_t n) {
    // Without the qualifier this would call itself instead of the free function.
    tracks::DeleteIt(n);
}

}  // namespace tracks
