// App.OpenTheFile: makes one movie file the movie under edit.

#include "shell/App.h"
#include "state/Globals.h"
#include "state/MovieInfo.h"
#include "state/MovieOpening.h"
#include "state/MovieTracks.h"
#include "shell/Windows.h"
#include "platform/fw/Message.h"
#include "platform/mov/TrackTime.h"
#include "prefs/KvlPrefsManager.h"

namespace {

QString Pref(const char* key) {
    return KvlPrefsManager::GetPref(QString::fromLatin1(key)).toText();
}

bool Is(const QString& value, const char* expected) {
    return value.compare(QString::fromLatin1(expected), Qt::CaseInsensitive) == 0;
}

void Refuse(const QString& detail) {
    fw::MsgBox(OpenFailureText(detail));
    Globals::em.reset();
    Globals::emMovieName.clear();
}

const QString kBugReport = QStringLiteral("If you think this is an error, please write me a bug report.");

}  // namespace

QString OpenFailureText(const QString& reason) {
    return QStringLiteral("Sorry, couldn't open the file.") + fw::EndOfLine + fw::EndOfLine + reason;
}

void App::OpenTheFile(std::optional<fw::FolderItem> chosen) {
    if (!chosen || !chosen->Exists())
        return;
    fw::FolderItem file = *chosen;
    Globals::em = Globals::OpenEditableMovie(file);
    bool imported = false;
    const QString readerRefusal = Globals::ReaderRefusal();
    if (!Globals::em) {
        QString name;
        imported = Globals::TryTempfile(file, name);
        if (imported)
            Globals::emMovieName = name;
        Globals::em = Globals::OpenEditableMovie(file);
    }
    if (!Globals::em) {
        // The reader's reason for a damaged movie; else the import's, when it left out what the
        // file is for or had no room for the copy.
        const QString reason = readerRefusal.isEmpty() ? Globals::ImportRefusal() : readerRefusal;
        Refuse(reason.isEmpty() ? kBugReport : reason);
        return;
    }
    Mov& window = fw::Instance<Mov>();
    window.SetPlaybackQuality(KvlPrefsManager::GetPref(QStringLiteral("HighQualityPlayback")).toBoolean());
    Globals::RemoveMovieAperture(Globals::em.get());
    Globals::RemoveNegativeLayerNumbers(*Globals::em);
    // A movie without tracks has nothing to show or edit.
    const size_t tracks = mov::trackCount(*Globals::em);
    if (tracks == 0) {
        Refuse(kBugReport);
        return;
    }
    if (tracks > size_t(Globals::MaxTracks)) {
        Refuse(QStringLiteral("Korvel can't open movies with more than %1 tracks.").arg(Globals::MaxTracks));
        return;
    }
    // Refused before anything is shown, so nothing of it is left open.
    if (Globals::VideoTrackCount(*Globals::em) >= 2) {
        fw::MsgBox(QStringLiteral("Can't open this movie.") + fw::EndOfLine + fw::EndOfLine +
                   QStringLiteral("Currently Korvel doesn't support movies with more than one video track.") +
                   fw::EndOfLine + QStringLiteral("This feature may be added in future versions."));
        Globals::em.reset();
        Globals::emMovieName.clear();
        return;
    }
    window.SetMovie(Globals::em);
    Globals::emTracksArmed_Reset();
    Globals::emTracksOriginalDuration_Reset();
    Globals::Infoget(file);
    window.setWindowTitle(Globals::emMovieName);
    Globals::volume_start();
    if (Is(Pref("SetDefaultOffset"), "NewMovie"))
        Globals::SetOffsetStepAndOffsetUnit();
    // The movie window is shown first: the console belongs to it, and a window manager learns
    // that only when the console is shown after it. The console is made before, since making
    // it lets events run, and the shown window's activation would ask for a console meanwhile.
    Con& console = fw::Instance<Con>();
    window.Show();
    console.Show();
    const QString opensIn = Pref("NewMovieOpensIn");
    const bool autoStart = KvlPrefsManager::GetPref(QStringLiteral("NewMovieAutoStart")).toBoolean();
    if (Is(opensIn, "Normal")) {
        window.size(1);
        if (autoStart)
            window.Player1().Play();
    } else if (Is(opensIn, "FullScreen") || Is(opensIn, "FullScreenWithoutController")) {
        window.sizef(3);
        if (Is(opensIn, "FullScreenWithoutController"))
            window.sizeg();
        // A movie without a picture stays in the window, and plays there.
        if (autoStart)
            (window.Player2().Visible() ? window.Player2() : window.Player1()).Play();
    } else {
        fw::MsgBox(QStringLiteral("Error 99 - Change Programmer."));
    }
    window.syncprepare();
    // Told once, over the open movie, so that a save is not mistaken for the whole file.
    if (imported && Globals::em)
        if (const QString leftOut = Globals::ImportLeftOut(); !leftOut.isEmpty())
            fw::MsgBox(leftOut);
}
