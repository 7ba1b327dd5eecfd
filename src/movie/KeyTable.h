#pragma once
// The movie window's keys: which command a key stands for with the modifiers held and the
// window's mode, and whether the key counts as consumed. Decided apart from the window so
// that the whole table is checked without a display.

namespace movie {

// Arrow-key shuttle modes.
enum class ShuttleMode { Command, CommandShift, Option, Frame };

enum class KeyCommand {
    None,
    PlayOrStop,       // space: each visible player
    LeaveFullScreen,  // Escape, only while in full screen
    Shuttle,          // arrows left and right
    VolumeUp,
    VolumeDown,
    JumpSeconds,      // "0"
    NextTrack,        // Tab
    OffsetEarlier,    // "1"
    ShowOffsets,      // "2"
    OffsetLater,      // "3"
    NextUnit,         // "4"
    NextStep,         // "5"
    DurationShorter,  // "7"
    ShowDurations,    // "8"
    DurationLonger,   // "9"
    NormalTopRight,   // Ctrl+9 in a window
    PlayTimeOverlay,  // "t"
};

struct KeyContext {
    bool command = false, shift = false, option = false;
    bool zeroKeyDown = false;  // the main keyboard's 0 key is held: every key is "0"
    bool player1Visible = true;
    bool player2Visible = false;
    bool consoleVisible = true;
};

struct KeyDecision {
    KeyCommand command = KeyCommand::None;
    bool consumed = false;
    // Arrows: the direction and mode. "0": back (Option not held) and the 30-second jump (Shift).
    // Tab: backwards with Shift.
    bool forward = false;
    ShuttleMode mode = ShuttleMode::Frame;
    bool back = false;
    bool shift = false;
    bool operator==(const KeyDecision&) const = default;
};

// The arrow keys' mode for the modifiers held.
ShuttleMode ArrowMode(bool command, bool shift, bool option);

// `key` is the typed character, with the program's codes for special keys (9 Tab, 27 Escape,
// 28 to 31 the arrows).
KeyDecision DecideKey(char32_t key, const KeyContext& context);

}  // namespace movie
