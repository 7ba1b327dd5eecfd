// The movie window's entry points into the offset and duration engine. Accepting an opened
// movie is done here; the rest waits for the engine and only records its calls.

#include "app/Globals.h"
#include "app/stubs/Windows.h"
#include "movie/Mov.h"
#include "platform/fw/Message.h"

namespace {

void Record(const QString& call) {
    SyncEngine::Calls.append(call);
}

}  // namespace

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

void Mov::sync(float value, int track) {
    Record(QStringLiteral("sync %1 %2").arg(value).arg(track));
}

void Mov::syncdelta(float delta) {
    Record(QStringLiteral("syncdelta %1").arg(delta));
}

void Mov::trackselect(int track) {
    Record(QStringLiteral("trackselect %1").arg(track));
}

bool Mov::checkforONEenabledtrack() {
    Record(QStringLiteral("checkforONEenabledtrack"));
    return SyncEngine::OneTrackArmed;
}

void Mov::Key5() {
    Record(QStringLiteral("Key5"));
}

void Mov::KeyTAB(bool shift) {
    Record(QStringLiteral("KeyTAB %1").arg(shift));
}

void Mov::textinsertoffset() {
    Record(QStringLiteral("textinsertoffset"));
}

void Mov::dur(float value, int track) {
    Record(QStringLiteral("dur %1 %2").arg(value).arg(track));
}

void Mov::durdelta(float delta) {
    Record(QStringLiteral("durdelta %1").arg(delta));
}

void Mov::durtoolbox(int newEnd, int track) {
    Record(QStringLiteral("durtoolbox %1 %2").arg(newEnd).arg(track));
}

void Mov::Key4() {
    Record(QStringLiteral("Key4"));
}

void Mov::textinsertduration() {
    Record(QStringLiteral("textinsertduration"));
}
