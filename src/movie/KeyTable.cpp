/*
 * Maps a key, the modifiers and the window's mode to a command, without carrying anything out.
 * DecideKey first settles which key counts, then picks the command, and takes the arrows' shuttle
 * mode from ArrowMode. A default KeyDecision means no command and a key that isn't consumed.
 */
#include "movie/KeyTable.h"

#include "controls/KeyCodes.h"

namespace movie {

ShuttleMode ArrowMode(bool command, bool shift, bool option) {
    // The order of the tests settles combinations: Ctrl+Option gives Command, but
    // Ctrl+Shift+Option falls through to Option. Shift alone ends as Frame.
    if (command && !shift)
        return ShuttleMode::Command;
    if (option)
        return ShuttleMode::Option;
    if (command && shift)
        return ShuttleMode::CommandShift;
    return ShuttleMode::Frame;
}

KeyDecision DecideKey(char32_t key, const KeyContext& c) {
    // Replaced before the switch, so a 0 key that types another character with Shift still reaches
    // the "0" case.
    if (c.zeroKeyDown)
        key = U'0';
    // The sync keys need full screen, a hidden console and no Ctrl; with the console visible, "1"
    // yields an empty decision.
    const bool fullScreenKeys = !c.command && c.player2Visible && !c.consoleVisible;
    auto consumed = [](KeyCommand command) { return KeyDecision{command, true}; };
    // Sync keys only count when they are allowed.
    auto syncKey = [&](KeyCommand command) { return fullScreenKeys ? consumed(command) : KeyDecision{}; };

    switch (key) {
        case U' ':
            return consumed(KeyCommand::PlayOrStop);
        case controls::KeyEscape:
            // Escape is consumed outside full screen too, though it then does nothing.
            return consumed(c.player2Visible ? KeyCommand::LeaveFullScreen : KeyCommand::None);
        case controls::KeyLeft:
        case controls::KeyRight: {
            KeyDecision d = consumed(KeyCommand::Shuttle);
            d.forward = key == controls::KeyRight;
            d.mode = ArrowMode(c.command, c.shift, c.option);
            return d;
        }
        case controls::KeyUp:
            return consumed(KeyCommand::VolumeUp);
        case controls::KeyDown:
            return consumed(KeyCommand::VolumeDown);
        case U'0': {
            if (c.command)
                return {};  // Ctrl+0 is the half size of the View menu
            KeyDecision d = consumed(KeyCommand::JumpSeconds);
            d.back = !c.option;
            d.shift = c.shift;
            return d;
        }
        case controls::KeyTab: {
            KeyDecision d = syncKey(KeyCommand::NextTrack);
            // Masked with the same condition as the command, so a refused Tab equals an empty
            // decision even with Shift held.
            d.shift = fullScreenKeys && c.shift;
            return d;
        }
        case U'1':
            return syncKey(KeyCommand::OffsetEarlier);
        case U'2':
            return syncKey(KeyCommand::ShowOffsets);
        case U'3':
            return syncKey(KeyCommand::OffsetLater);
        case U'4':
            return syncKey(KeyCommand::NextUnit);
        case U'5':
            return syncKey(KeyCommand::NextStep);
        case U'7':
            return syncKey(KeyCommand::DurationShorter);
        case U'8':
            return syncKey(KeyCommand::ShowDurations);
        case U'9':
            // "9" has two roles, so the full-screen one is tested first; Ctrl rules that one out
            // and leads to the window move below.
            if (fullScreenKeys)
                return consumed(KeyCommand::DurationLonger);
            // Moves the window but leaves the key to others.
            if (c.player1Visible && c.command)
                return {KeyCommand::NormalTopRight, false};
            return {};
        case U't':
        case U'T':
            // Unlike the sync keys, this one works in full screen even while the console is
            // visible.
            return !c.command && c.player2Visible ? consumed(KeyCommand::PlayTimeOverlay) : KeyDecision{};
        default:
            return {};
    }
}

}  // namespace movie
