#pragma once
// The folders the program keeps its files in, found by the desktop's (XDG) rules:
// - Temporary: $TMPDIR, else /tmp.
// - Preferences: $XDG_CONFIG_HOME, else ~/.config.
// - Desktop: $XDG_DESKTOP_DIR, else the XDG_DESKTOP_DIR line of user-dirs.dirs in the
//   preferences folder, else ~/Desktop; the home folder when that folder does not exist.
// Relative values are ignored, as the rules say. The folders are not created here.

#include "platform/fw/FolderItem.h"

namespace fw::SpecialFolder {

FolderItem Temporary();
FolderItem Preferences();
FolderItem Desktop();

}  // namespace fw::SpecialFolder
