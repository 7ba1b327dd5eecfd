// The movie window's menu commands and their enabling.

#include "state/ChangeSnapshot.h"
#include "state/CropMasks.h"
#include "state/Globals.h"
#include "state/WindowLookup.h"
#include "movie/Info.h"
#include "state/MenuBar1.h"
#include "sync/console/Con.h"
#include "movie/MenuEnabling.h"
#include "movie/Mov.h"
#include "platform/fw/Dialogs.h"
#include "platform/mov/TrackGeometry.h"
#include "prefs/KvlPrefsManager.h"

// Ties menu item names to member functions. The constructor calls this once, and the handlers hold
// a plain pointer to the window, so they must not run after it is gone.
void Mov::AddMenuHandlers() {
    const std::pair<const char*, bool (Mov::*)()> handlers[] = {
        {"MenuClose", &Mov::_MenuClose_Action},
        {"MenuSize1", &Mov::_MenuSize1_Action},
        {"MenuSize2", &Mov::_MenuSize2_Action},
        {"MenuSize3", &Mov::_MenuSize3_Action},
        {"MenuSize0", &Mov::_MenuSize0_Action},
        {"MenuSaveAs", &Mov::_MenuSaveAs_Action},
        {"MenuSizef", &Mov::_MenuSizef_Action},
        {"MenuSizeg", &Mov::_MenuSizeg_Action},
        {"MenuSaveAsSelfContained", &Mov::_MenuSaveAsSelfContained_Action},
        {"EditUnCrop", &Mov::_EditUnCrop_Action},
        {"FileExport", &Mov::_FileExport_Action},
        {"PlaybackQuality", &Mov::_PlaybackQuality_Action},
    };
    for (const auto& entry : handlers) {
        // The lambda takes its own copy of the member pointer, because the table is local and ends
        // with this call.
        const auto handler = entry.second;
        AddMenuHandler(QString::fromLatin1(entry.first), [this, handler] { return (this->*handler)(); });
    }
}

void Mov::EnableMenuItems() {
    movie::MenuState state;
    state.toolWindowOpen = Globals::IsWindowOpen(QStringLiteral("ratio")) ||
                           Globals::IsWindowOpen(QStringLiteral("crop")) ||
                           Globals::IsWindowOpen(QStringLiteral("TCgen"));
    state.fullScreen = player2_->Visible();
    // Width and track count stay 0 with a tool window open or in full screen; MenuEnabling returns
    // before reading them in both cases.
    if (!state.toolWindowOpen && !state.fullScreen && Globals::em) {
        state.baseWidth = mov::baseMovieSize(*Globals::em).width;
        state.videoTracks = Globals::VideoTrackCount(*Globals::em);
    }
    // A name the menu bar does not have is skipped, as is the whole list when there is no menu
    // bar.
    for (const auto& [name, enabled] : movie::MenuEnabling(state))
        if (fw::MenuItem* item = MenuBar() ? MenuBar()->Child(QString::fromLatin1(name)) : nullptr)
            item->Enabled = enabled;
}

bool Mov::_MenuClose_Action() {
    // An open Info window takes the command for itself. The movie stays open, and closing it takes
    // a second use of the command.
    if (Globals::IsWindowOpen(QStringLiteral("Info"))) {
        fw::Instance<Info>().WinClose();
        return false;
    }
    // The question has to come before WinClose, which drops the movie and with it any unsaved
    // edits.
    if (!cancelWinClose())
        WinClose();
    return false;
}

// The visible player decides the family of sizes: mode 2 doubles the picture inside full screen or
// resizes the window.
bool Mov::SizeCommand(int mode) {
    if (player2_->Visible())
        sizef(mode);
    else
        size(mode);
    return false;
}

bool Mov::_MenuSizef_Action() {
    sizef(3);
    return false;
}

bool Mov::_MenuSizeg_Action() {
    Con& console = fw::Instance<Con>();
    // During a fade the command does nothing and returns true, so a second fade cannot start over
    // the first.
    if (console.Transitioning)
        return true;
    if (console.IsVisible)
        sizeg();
    else
        desizeg();
    return false;
}

bool Mov::_MenuSaveAs_Action() {
    // Only a written movie renews the recorded original values. After a save that returned false
    // they stay as they were, so closing can still ask about the changes.
    if (MovieSave(QStringLiteral("SaveAs")))
        Globals::Changes_SaveOriginalValues();
    return false;
}

bool Mov::_MenuSaveAsSelfContained_Action() {
    fw::MessageDialog dialog;
    dialog.Icon = fw::Message::Icon::Caution;
    dialog.Title = QStringLiteral("Save As Self-Contained Movie");
    dialog.Message = QStringLiteral("Do you really want to save this movie as Self-Contained Movie?");
    dialog.Explanation =
        QStringLiteral("A Self-Contained Movie contains all the required media data.") + fw::EndOfLine +
        QStringLiteral(
            "Depending on the size of the movie, this operaton could take several minutes to complete.");
    dialog.ActionButton.Caption = QStringLiteral("Continue");
    dialog.CancelButton.Visible = true;
    dialog.CancelButton.Caption = QStringLiteral("Cancel");
    // ShowModal returns the pressed button's address, so Cancel or a dismissed dialog writes
    // nothing.
    if (dialog.ShowModal() == &dialog.ActionButton)
        MovieSave(QStringLiteral("SelfContained"));
    return false;
}

bool Mov::_FileExport_Action() {
    MovieSave(QStringLiteral("Export"));
    return false;
}

bool Mov::_EditUnCrop_Action() {
    Globals::UnCrop(true);
    return false;
}

bool Mov::_PlaybackQuality_Action() {
    // The toggle follows the stored preference, not the check mark.
    SetPlaybackQuality(!KvlPrefsManager::GetPref(QStringLiteral("HighQualityPlayback")).toBoolean());
    return false;
}

// Keeps both players, the check mark and the stored preference in step. The menu command derives
// its next value from the preference: a stored false turns all of them on. Without an open movie
// nothing changes, the preference included.
void Mov::SetPlaybackQuality(bool on) {
    if (!Globals::em)
        return;
    player1_->setHighQuality(on);
    player2_->setHighQuality(on);
    playbackQuality().Checked = on;
    KvlPrefsManager::SetPref(QStringLiteral("HighQualityPlayback"), on);
}
