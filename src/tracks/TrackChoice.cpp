/*
 * Lets the user pick one track from a list and hands its number to the derived window. A
 * double-click and the default button both go through Button_Action, which passes a selected track
 * to Chosen. BuildChoice has to run first, since the list and button pointers are null until then.
 */
#include "tracks/TrackChoice.h"

#include "controls/Blink.h"

namespace tracks {

void TrackChoice::BuildChoice(QRect listBounds, int buttonsTop, const QString& defaultCaption) {
    QWidget* content = Content();
    trackList_ = MakeTrackList(content, listBounds);
    // QRect::right() is left + width - 1, hence the + 1: a list at 20 that is 300 wide puts this
    // button at 251, flush with its right edge.
    button_[1] = MakeButton(content, {listBounds.right() + 1 - 69, buttonsTop, 69, 20}, defaultCaption);
    button_[0] = MakeButton(content, {listBounds.left(), buttonsTop, 69, 20}, QStringLiteral("Cancel"));
    SetDialogButtons(button_[1], button_[0]);
    setTabOrder(trackList_, button_[1]);
    setTabOrder(button_[1], button_[0]);
    for (int i = 0; i < 2; ++i)
        connect(button_[i], &QPushButton::clicked, this, [this, i] { Button_Action(i); });
    connect(trackList_, &QListWidget::itemDoubleClicked, this, [this] { TrackList_DoubleClick(); });
}

QPushButton* TrackChoice::Button(int index) const {
    return index >= 0 && index < 2 ? button_[index] : nullptr;
}

void TrackChoice::TrackList_DoubleClick() {
    Button_Action(1);
}

void TrackChoice::Button_Action(int index) {
    // Every index but 1 counts as Cancel.
    if (index != 1) {
        WinClose();
        return;
    }
    const int32_t track = SelectedTrack(*trackList_);
    if (track == 0)
        KvlGlobals::Blink();
    else
        Chosen(track);
}

void TrackChoice::WinClose() {
    Close();
}

}  // namespace tracks
