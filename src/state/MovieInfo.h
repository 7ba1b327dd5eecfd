#pragma once
// The state of a newly opened movie that the rest of the program reads: its file and name,
// base size, each track's reference duration, frame rate, change snapshot and armed flags.

#include <QString>
#include <cstdint>

#include "platform/fw/FolderItem.h"

namespace Globals {

// Requires Globals.em and both per-track arrays empty.
void Infoget(const fw::FolderItem& file);
// The frame rate of track `track` (from 1), a video track of that media type; always positive
// and finite. A rate that cannot be measured shows a message and is derived from the track's
// time scale.
float Infogetfps(int32_t track, const QString& mediaType);
void Infotrack(int32_t track);
void infobasics();
// Both players start at 255, or 127 when track 1 is muxed MPEG.
void volume_start();
// Refills the information window when it is open.
void Infoupdate();

}  // namespace Globals
