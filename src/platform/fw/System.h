#pragma once
// Calls on the system: the tick counter, the version query, the program's activation, the
// file manager's update and the desktop's browser and mail program.

#include <QString>
#include <cstdint>

#include "platform/fw/FolderItem.h"

namespace fw {

// Sixtieths of a second since the program started.
std::uint32_t Ticks();

// The system query by four-character selector. "sysv" answers the system level in the form
// one hexadecimal digit per decimal digit of the version (0x1039 for 10.3.9). Every system this
// program runs on offers all that the program's version checks ask for, so it answers the
// level they require at most: kSystemLevel. Unknown selectors fail and leave response alone.
inline constexpr std::int32_t kSystemLevel = 0x1039;
bool Gestalt(const QString& selector, std::int32_t& response);

// Brings the program to the front: raises and activates its front window.
void BringToFront();

// Tells the file manager that the item changed. Nothing to do here: file managers watch the
// file system themselves.
inline void FinderUpdate(const FolderItem& /*item*/) {}

// Opens a web address in the browser, or a "mailto:" address in the mail program. Tests can
// catch it with QDesktopServices::setUrlHandler.
bool ShowURL(const QString& url);

}  // namespace fw
