#pragma once
// The movie window's Edit and Tools commands that open a tool window. The tool windows lie above
// the movie window (they refresh it), so the shell, which opens every window, carries out these
// commands; the movie window enables them.

#include "platform/fw/Menu.h"

namespace shell {

void AddToolWindowHandlers(fw::MenuTarget& target);

}  // namespace shell
