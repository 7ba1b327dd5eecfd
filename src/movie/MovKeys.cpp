// The movie window's keys: playback, shuttle, volume and the sync engine's keys in full screen.

#include "state/Globals.h"
#include "movie/Mov.h"
#include "movie/TimeInsert.h"
#include "platform/fw/Application.h"
#include "platform/mov/FourCC.h"
#include "platform/mov/TrackSound.h"
#include "platform/mov/TrackTime.h"
#include "prefs/KvlPrefsManager.h"
#include "prefs/PrefRanges.h"
#include "sync/console/Con.h"

namespace {

bool Pref(const char* key) {
    return KvlPrefsManager::GetPref(QString::fromLatin1(key)).toBoolean();
}

// Case is ignored, so "Up" and "up" name the same command.
bool Is(const QString& text, const char* word) {
    return text.compare(QString::fromLatin1(word), Qt::CaseInsensitive) == 0;
}

bool IsSound(const mov::Track& track) {
    return mov::fourccText(mov::mediaType(track)) == "soun";
}

}  // namespace

// Adds the window's own state to the modifiers, lets DecideKey choose the command and carries it
// out here. The result tells keyPressEvent whether to stop; on false it passes the key to the base
// window.
bool Mov::Event_KeyDown(char32_t key, const movie::KeyContext& modifiers) {
    movie::KeyContext context = modifiers;
    // The visibility fields are overwritten whatever the caller put there. When command is held or
    // the full-screen player is hidden, consoleVisible becomes true by short circuit and the
    // console is not consulted.
    context.player1Visible = player1_->Visible();
    context.player2Visible = player2_->Visible();
    // The console only matters for the full-screen keys.
    context.consoleVisible = context.command || !player2_->Visible() || fw::Instance<Con>().IsVisible;
    const movie::KeyDecision d = movie::DecideKey(key, context);
    const float step = Globals::offsetstep;
    using movie::KeyCommand;
    switch (d.command) {
        case KeyCommand::None:
            break;
        case KeyCommand::PlayOrStop:
            for (controls::KvlMoviePlayer* player : {player1_, player2_})
                if (player->Visible()) {
                    // Only a rate of exactly 1 counts as playing. A paused player at 0, or one
                    // running backwards at -1 after a reverse shuttle, is started forwards
                    // instead.
                    if (player->Rate() == 1)
                        player->Stop();
                    else
                        player->Play();
                }
            break;
        case KeyCommand::LeaveFullScreen:
            desize();
            break;
        case KeyCommand::Shuttle: {
            // The order must match the enumerators of the decision's mode, because its integer
            // value is the index: value 2 picks "option". A new mode needs a name here too.
            static const char* const names[] = {"command", "commandshift", "option", "frame"};
            shuttle(d.forward, QString::fromLatin1(names[int(d.mode)]));
            break;
        }
        case KeyCommand::VolumeUp:
            volume(QStringLiteral("up"));
            break;
        case KeyCommand::VolumeDown:
            volume(QStringLiteral("down"));
            break;
        case KeyCommand::JumpSeconds:
            Key0(d.back, d.shift);
            break;
        case KeyCommand::NextTrack:
            KeyTAB(d.shift);
            break;
        case KeyCommand::OffsetEarlier:
        case KeyCommand::OffsetLater:
            // The check comes first, so when it fails neither the offset nor the display changes.
            // With a step of 0.5, the earlier key passes -0.5 and the later key 0.5.
            if (checkforONEenabledtrack()) {
                syncdelta(d.command == KeyCommand::OffsetEarlier ? -step : step);
                if (Pref("FullScreenShowOffsetDurationDisplays"))
                    textinsertoffset();
            }
            break;
        case KeyCommand::ShowOffsets:
            textinsertoffset();
            break;
        case KeyCommand::NextUnit:
            Key4();
            break;
        case KeyCommand::NextStep:
            Key5();
            break;
        case KeyCommand::DurationShorter:
        case KeyCommand::DurationLonger:
            if (checkforONEenabledtrack()) {
                durdelta(d.command == KeyCommand::DurationShorter ? -step : step);
                if (Pref("FullScreenShowOffsetDurationDisplays"))
                    textinsertduration();
            }
            break;
        case KeyCommand::ShowDurations:
            textinsertduration();
            break;
        case KeyCommand::NormalTopRight:
            size(9);
            break;
        case KeyCommand::PlayTimeOverlay:
            fw::Instance<TimeInsert>().write();
            break;
    }
    // This is the decision's own flag, not a sign of success: an offset key whose track check
    // failed still returns it unchanged.
    return d.consumed;
}

void Mov::shuttle(bool forward, const QString& mode) {
    controls::KvlMoviePlayer& player = VisiblePlayer();
    if (Is(mode, "command")) {
        if (forward) {
            player.Play();
        } else {
            // Reverse play starts a tenth of a second earlier: from 12.0 the player goes to 11.9
            // and then runs at rate -1.
            player.setPosition(player.Position() - 0.1);
            player.setRate(-1);
        }
    } else if (Is(mode, "commandshift")) {
        const int speed = prefs::ShuttleSpeedInUse();
        // The signed speed is kept for shuttlerate() and also used as a jump in seconds. With a
        // speed of 5, going back from 20 stores -5 and lands on 15.
        shuttlerate_ = forward ? speed : -speed;
        player.setPosition(player.Position() + shuttlerate_);
    } else if (Is(mode, "option")) {
        // The condition covers both parts, so going forward without an open movie leads to 0, just
        // as going back does.
        player.setPosition(forward && Globals::em ? mov::movieDurationSeconds(*Globals::em) : 0);
    } else if (Is(mode, "frame")) {
        // To the next or previous picture of the movie itself, whatever its frame rate says.
        player.Step(forward ? 1 : -1);
    }
}

movie::VolumeLevels Mov::SoundLevels() const {
    movie::VolumeLevels levels{player1_->Volume(), player2_->Volume(), {}};
    if (!Globals::em)
        return levels;
    // Tracks are counted from 1 up to and including the track count. Levels are stored by track
    // id, so writing them back does not depend on this numbering.
    for (size_t i = 1; i <= mov::trackCount(*Globals::em); ++i) {
        const mov::Track& track = *mov::trackAt(*Globals::em, i);
        if (IsSound(track))
            levels.tracks.push_back({track.header.trackId, mov::trackVolume(track)});
        fw::YieldToOtherThreads();
    }
    return levels;
}

// Writes back what SoundLevels read, possibly changed in between. Tracks are matched by id, and a
// level whose id is no longer in the movie changes nothing.
void Mov::ApplySoundLevels(const movie::VolumeLevels& levels) {
    player1_->setVolume(levels.player1);
    player2_->setVolume(levels.player2);
    if (!Globals::em)
        return;
    for (const movie::SoundTrackLevel& level : levels.tracks) {
        for (mov::Track& track : Globals::em->tracks)
            if (track.header.trackId == level.trackId)
                mov::setTrackVolume(track, int16_t(level.volume));
        fw::YieldToOtherThreads();
    }
}

// Reads the current levels, lets the volume rules change that copy together with boosts_, then
// writes the copy back. Since boosts_ lasts between key presses, a reset can find the earlier
// volumes, and MovieSave takes its original volumes from it.
void Mov::volume(const QString& direction) {
    movie::VolumeLevels levels = SoundLevels();
    if (Is(direction, "up"))
        movie::VolumeUp(levels, boosts_);
    else if (Is(direction, "down"))
        movie::VolumeDown(levels, boosts_);
    else if (Is(direction, "reset"))
        movie::RestoreTrackVolumes(levels, boosts_);
    else
        return;
    // Reached only for a known direction; with another word the players and tracks are not
    // touched.
    ApplySoundLevels(levels);
}

void Mov::Key0(bool back, bool shift) {
    // Shift takes precedence over the preference: back with shift moves from 45 to 15 seconds,
    // whatever length is set.
    const int seconds = shift ? 30 : prefs::ZeroKeySecondsInUse();
    controls::KvlMoviePlayer& player = VisiblePlayer();
    player.setPosition(player.Position() + (back ? -seconds : seconds));
}
