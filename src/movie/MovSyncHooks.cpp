// The movie window's entry points into the offset and duration engine and the sync keys. The
// logic lives in the sync library; the window shows its notices and dialogs and redraws.

#include "state/Globals.h"
#include "state/WindowLookup.h"
#include "movie/Mov.h"
#include "movie/TextInsert.h"
#include "platform/fw/Message.h"
#include "sync/DurationEngine.h"
#include "sync/OffsetEngine.h"
#include "sync/Readouts.h"
#include "sync/console/Con.h"
#include "sync/console/MovieWindowLink.h"
#include "sync/TrackArming.h"

namespace {

void ShowNotice(const tracksync::Notice& notice) {
    fw::Instance<TextInsert>().write(notice.caption, notice.value, notice.type);
}

}  // namespace

void Mov::sync(double value, int track) {
    tracksync::SetTrackOffsetTo(value, track);
}

void Mov::syncprepare() {
    if (Globals::em && Globals::VideoTrackCount(*Globals::em) >= 2) {
        fw::MsgBox(QStringLiteral("Can't open this movie.") + fw::EndOfLine + fw::EndOfLine +
                   QStringLiteral("Currently Korvel doesn't support movies with more than one video track.") +
                   fw::EndOfLine + QStringLiteral("This feature may be added in future versions."));
        // Closing does nothing in full screen, so leave it first.
        if (player2_->Visible())
            desize();
        WinClose();
        return;
    }
    Globals::Syncready = true;
}

void Mov::syncdelta(double delta) {
    tracksync::ShiftArmedOffsets(delta);
}

void Mov::trackselect(int track) {
    ShowNotice(tracksync::SelectTrack(track));
}

bool Mov::checkforONEenabledtrack() {
    const std::optional<fw::Message> problem = tracksync::OneArmedTrackProblem();
    if (!problem)
        return true;
    fw::ShowMessage(*problem);
    setFocus();
    return false;
}

void Mov::Key5() {
    if (const std::optional<tracksync::Notice> notice = tracksync::NextStep())
        ShowNotice(*notice);
}

void Mov::KeyTAB(bool shift) {
    if (const std::optional<int32_t> track = tracksync::TabTarget(shift))
        trackselect(*track);
}

void Mov::textinsertoffset() {
    ShowNotice(tracksync::OffsetReadout());
}

void Mov::dur(double value, int track) {
    tracksync::SetTrackEnd(value, track);
    Refresh();
}

void Mov::durdelta(double delta) {
    if (tracksync::MoveArmedEnds(delta))
        Refresh();
}

void Mov::durtoolbox(int64_t newEnd, int track) {
    tracksync::ScaleTrackToEnd(newEnd, track);
    Refresh();
}

void Mov::Key4() {
    const tracksync::Notice notice = tracksync::NextUnit();
    // The console's pop-up follows; its change handling redraws the console in the new unit.
    if (Globals::IsWindowOpen(QStringLiteral("con")))
        fw::Instance<Con>().Popup1()->SetListIndex(Globals::offsetunit);
    ShowNotice(notice);
}

void Mov::textinsertduration() {
    // The console's "Total" button; a console made now would open it from the preference.
    const bool total = Globals::IsWindowOpen(QStringLiteral("con")) ? fw::Instance<Con>().durbevel(1)->Value()
                                                                     : tracksync::TotalDurationsShown();
    ShowNotice(tracksync::DurationReadout(total));
}

namespace {

class ConsoleLink : public console::MovieWindowLink {
  public:
    explicit ConsoleLink(Mov& movie) : movie_(movie) {}
    void syncdelta(double delta) override { movie_.syncdelta(delta); }
    void sync(double offset, int track) override { movie_.sync(offset, track); }
    void durdelta(double delta) override { movie_.durdelta(delta); }
    void dur(double end, int track) override { movie_.dur(end, track); }
    bool FullScreen() const override { return movie_.FullScreen(); }
    void TakeFocus() override {
        movie_.activateWindow();
        movie_.setFocus();
    }

  private:
    Mov& movie_;
};

}  // namespace

void Mov::LinkConsole() {
    consoleLink_ = std::make_unique<ConsoleLink>(*this);
    console::SetMovieWindow(consoleLink_.get());
}

void Mov::UnlinkConsole() {
    // A newer movie window may have linked itself already.
    if (console::MovieWindow() == consoleLink_.get())
        console::SetMovieWindow(nullptr);
}
