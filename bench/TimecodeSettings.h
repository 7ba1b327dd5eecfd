#pragma once
// The inserter's settings for the timecode track the benches insert: 25 fps from the start of
// the movie, white Monaco 24 on black, starting at `hours`:00:00:00.

#include "inserter/InserterSettings.h"

inline inserter::Settings benchTimecodeSettings(int hours) {
    inserter::Settings s;
    s.ModeNr = inserter::Mode::TC;
    s.TC = {hours, 0, 0, 0};
    s.FrameRateTC = QStringLiteral("25");
    s.StartTC = QStringLiteral("Start");
    s.Font = QStringLiteral("Monaco");
    s.FontSize = 24;
    s.FontColor = {fw::Color::RGB(255, 255, 255), fw::Color::RGB(0, 0, 0)};
    return s;
}
