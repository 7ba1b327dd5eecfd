#include "app/stubs/Windows.h"

#include "app/ChangeSnapshot.h"
#include "app/Globals.h"
#include "app/MenuBar1.h"
#include "app/WindowLookup.h"
#include "platform/fw/Message.h"
#include "prefs/KvlPrefsManager.h"

Mov::Mov() : title_(new QLabel(this)) {
    setCentralWidget(title_);
    title_->setAlignment(Qt::AlignCenter);
    resize(480, 320);
    SetMenuBar(&MenuBar1());
    AddMenuHandler(QStringLiteral("MenuClose"), [this] {
        if (Globals::IsWindowOpen(QStringLiteral("Info")))
            fw::Instance<Info>().WinClose();
        else
            WinClose();
        return true;
    });
}

void Mov::SetPlaybackQuality(bool high) {
    if (!Globals::em)
        return;
    playbackQuality().Checked = high;
    KvlPrefsManager::SetPref(QStringLiteral("HighQualityPlayback"), high);
}

void Mov::size(int mode) {
    LastSizeMode = mode;
    player1_.Visible = true;
    player2_.Visible = false;
    title_->setText(windowTitle());
}

void Mov::sizef(int /*mode*/) {
    player1_.Stop();
    player1_.Visible = false;
    player2_.Visible = true;
}

void Mov::sizeg() {}

void Mov::desize() {
    player2_.Stop();
    size(1);
}

void Mov::WinClose() {
    if (player2_.Visible)
        return;
    player1_.Stop();
    Globals::Syncready = false;
    player1_.Movie.reset();
    player2_.Movie.reset();
    Hide();
    if (Globals::IsWindowOpen(QStringLiteral("textinsert")))
        fw::Instance<TextInsert>().Close();
    if (Globals::IsWindowOpen(QStringLiteral("con")))
        fw::Instance<Con>().Close();
    if (Globals::IsWindowOpen(QStringLiteral("Info")))
        fw::Instance<Info>().Close();
    Globals::Inforeset();
    Globals::em.reset();
    Globals::THEopenFile.reset();
}

void Mov::syncprepare() {
    if (Globals::em && Globals::VideoTrackCount(*Globals::em) >= 2) {
        fw::MsgBox(QStringLiteral("Can't open this movie.") + fw::EndOfLine + fw::EndOfLine +
                   QStringLiteral("Currently Korvel doesn't support movies with more than one video track.") +
                   fw::EndOfLine + QStringLiteral("This feature may be added in future versions."));
        // Closing does nothing in full screen, so leave it first.
        if (player2_.Visible)
            desize();
        WinClose();
        return;
    }
    Globals::Syncready = true;
}

void Mov::EnableMenuItems() {
    if (!player2_.Visible) {
        if (fw::MenuItem* item = MenuBar1().Child(QStringLiteral("menuInfo")))
            item->Enabled = true;
        MenuClose().Enabled = true;
    }
}

bool Mov::CancelClose() {
    WinClose();
    return false;
}

void PrefsWin::WinClose() {
    KvlPrefsManager::SavePrefs();
    Close();
}
