// The movie window's key table with its modifier combinations.

#include <gtest/gtest.h>

#include "controls/KeyCodes.h"
#include "movie/KeyTable.h"

namespace {

using movie::KeyCommand;
using movie::KeyContext;
using movie::ShuttleMode;

// Modifiers as letters: C Ctrl, S Shift, O Option (Alt), Z the 0 key held.
// Modes: W windowed, F full screen with the console shown, H full screen with it hidden.
KeyContext Context(const char* modifiers, char mode) {
    // The letters are looked up one by one, so their order means nothing ("SO" equals "OS"), an
    // empty string leaves the four flags false, and a letter outside C, S, O and Z is ignored.
    KeyContext c;
    const std::string m = modifiers;
    c.command = m.find('C') != std::string::npos;
    c.shift = m.find('S') != std::string::npos;
    c.option = m.find('O') != std::string::npos;
    c.zeroKeyDown = m.find('Z') != std::string::npos;
    // Exactly one player is visible for a given mode. 'W' gives player 1 with the console, 'F'
    // player 2 with the console, 'H' player 2 alone. The console flag is therefore also true in a
    // window, and only the player flags tell 'W' from 'F'.
    c.player1Visible = mode == 'W';
    c.player2Visible = mode != 'W';
    c.consoleVisible = mode != 'H';
    return c;
}

// The command and the consumed flag are expected separately because neither follows from the
// other: Esc in a window gives None yet is consumed, while Ctrl+9 there gives NormalTopRight and
// is not.
struct Row {
    char32_t key;
    const char* modifiers;
    char mode;
    KeyCommand command;
    bool consumed;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Row. The
// key is printed as its number, since keys such as Esc have no readable character.
void PrintTo(const Row& r, std::ostream* os) {
    *os << "key " << int(r.key) << " '" << r.modifiers << "' mode " << r.mode;
}

class KeyTableTest : public ::testing::TestWithParam<Row> {};

TEST_P(KeyTableTest, CommandAndResult) {
    const Row& r = GetParam();
    const movie::KeyDecision d = movie::DecideKey(r.key, Context(r.modifiers, r.mode));
    EXPECT_EQ(d.command, r.command);
    EXPECT_EQ(d.consumed, r.consumed);
}

constexpr char32_t Esc = controls::KeyEscape, Tab = controls::KeyTab, Left = controls::KeyLeft,
                   Up = controls::KeyUp, Down = controls::KeyDown;
using K = KeyCommand;

// The rows cover the command and the consumed flag only; the shuttle mode, direction, back and
// shift fields have their own tests below. Test names come from the row's position, so a row
// inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Table, KeyTableTest,
    ::testing::Values(Row{U' ', "", 'W', K::PlayOrStop, true}, Row{U' ', "C", 'H', K::PlayOrStop, true},
                      Row{Esc, "", 'W', K::None, true}, Row{Esc, "", 'F', K::LeaveFullScreen, true},
                      Row{Left, "COS", 'W', K::Shuttle, true}, Row{Up, "", 'W', K::VolumeUp, true},
                      Row{Down, "S", 'H', K::VolumeDown, true}, Row{U'0', "", 'W', K::JumpSeconds, true},
                      Row{U'0', "SO", 'F', K::JumpSeconds, true}, Row{U'0', "C", 'W', K::None, false},
                      // While the 0 key is held, every key is "0".
                      Row{U' ', "Z", 'W', K::JumpSeconds, true}, Row{Left, "Z", 'H', K::JumpSeconds, true},
                      Row{U')', "SZ", 'W', K::JumpSeconds, true},
                      // The sync keys count only in full screen with the console hidden and without Ctrl.
                      Row{Tab, "", 'H', K::NextTrack, true}, Row{Tab, "", 'F', K::None, false},
                      Row{Tab, "", 'W', K::None, false}, Row{Tab, "C", 'H', K::None, false},
                      Row{U'1', "", 'H', K::OffsetEarlier, true}, Row{U'2', "", 'H', K::ShowOffsets, true},
                      Row{U'3', "", 'H', K::OffsetLater, true}, Row{U'4', "", 'H', K::NextUnit, true},
                      Row{U'5', "", 'H', K::NextStep, true}, Row{U'6', "", 'H', K::None, false},
                      Row{U'7', "", 'H', K::DurationShorter, true},
                      Row{U'8', "", 'H', K::ShowDurations, true}, Row{U'9', "", 'H', K::DurationLonger, true},
                      Row{U'1', "", 'F', K::None, false}, Row{U'5', "", 'W', K::None, false},
                      Row{U'8', "C", 'H', K::None, false},
                      // Ctrl+9 in a window moves it and still leaves the key unconsumed.
                      Row{U'9', "C", 'W', K::NormalTopRight, false}, Row{U'9', "", 'W', K::None, false},
                      Row{U'9', "C", 'F', K::None, false},
                      // The play-time overlay: in full screen, console shown or not.
                      Row{U't', "", 'F', K::PlayTimeOverlay, true},
                      Row{U'T', "S", 'H', K::PlayTimeOverlay, true}, Row{U't', "", 'W', K::None, false},
                      Row{U't', "C", 'F', K::None, false}, Row{U'x', "", 'H', K::None, false}),
    [](const auto& info) { return "row" + std::to_string(info.index); });

struct Arrow {
    const char* modifiers;
    ShuttleMode mode;
};

class ArrowModeTest : public ::testing::TestWithParam<Arrow> {};

// Checks the modifier rule twice: directly through ArrowMode, then through DecideKey, so that the
// key table cannot drift from the function.
TEST_P(ArrowModeTest, ModeOfTheModifiers) {
    const KeyContext c = Context(GetParam().modifiers, 'W');
    EXPECT_EQ(movie::ArrowMode(c.command, c.shift, c.option), GetParam().mode);
    // Both arrows run with the same modifiers: the mode must be equal for the two, and only the
    // direction may differ.
    for (char32_t key : {controls::KeyLeft, controls::KeyRight}) {
        const movie::KeyDecision d = movie::DecideKey(key, c);
        EXPECT_EQ(d.mode, GetParam().mode);
        EXPECT_EQ(d.forward, key == controls::KeyRight);
    }
}

// Shift matters only together with Ctrl. Ctrl+Option stays Command, but adding Shift to that pair
// gives Option, so the result for three modifiers can't be inferred from the pairs.
INSTANTIATE_TEST_SUITE_P(Modifiers, ArrowModeTest,
                         ::testing::Values(Arrow{"", ShuttleMode::Frame}, Arrow{"S", ShuttleMode::Frame},
                                           Arrow{"C", ShuttleMode::Command},
                                           Arrow{"CO", ShuttleMode::Command},
                                           Arrow{"CS", ShuttleMode::CommandShift},
                                           Arrow{"O", ShuttleMode::Option}, Arrow{"OS", ShuttleMode::Option},
                                           Arrow{"COS", ShuttleMode::Option}));

// The two flags are independent: Option alone decides back, Shift alone decides shift. With "OS"
// both apply, giving back false and shift true.
TEST(KeyTable, ZeroKeyJumpsBackUnlessOptionAndFarWithShift) {
    const struct {
        const char* modifiers;
        bool back, shift;
    } rows[] = {{"", true, false}, {"S", true, true}, {"O", false, false}, {"OS", false, true}};
    for (const auto& r : rows) {
        const movie::KeyDecision d = movie::DecideKey(U'0', Context(r.modifiers, 'W'));
        // The modifiers are streamed into the message because the loop runs four cases in one
        // test, and a failure would not otherwise say which one.
        EXPECT_EQ(d.back, r.back) << r.modifiers;
        EXPECT_EQ(d.shift, r.shift) << r.modifiers;
    }
}

// Mode 'H' is needed here, as Tab has no command in the other modes. Only the shift flag is
// compared.
TEST(KeyTable, ShiftTabArmsThePreviousTrack) {
    EXPECT_TRUE(movie::DecideKey(controls::KeyTab, Context("S", 'H')).shift);
    EXPECT_FALSE(movie::DecideKey(controls::KeyTab, Context("", 'H')).shift);
}

}  // namespace
