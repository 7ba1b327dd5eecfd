#pragma once
// Putting a written file in the place of another in one rename, so that at every instant the
// target's name holds the old file or the complete new one. Every writer of the program and of
// the engine ends its save here.

#include <functional>
#include <string>

#include "platform/mov/Status.h"

namespace mov {

// An error number of the system in the media library's numbering (-54 permission, -43 not
// found, -34 disk full, -36 otherwise).
int fileErrorCode(int systemError);

// The file that a save to `path` replaces: `path` itself, or the file that a link there names,
// through any number of links up to the system's own bound (a relative link counts from the
// link's real folder).
Status resolveLinks(const std::string& path, std::string& resolved);

// Gives `written` the name `target`. The new file is flushed to the disk first and takes the
// mode of a plain file already at the target; the folders are flushed after the rename. With
// `aside` (on the target's file system), the old file keeps that name: it is linked there
// before the rename; where the file system refuses the link, the two files swap names and the
// old one then moves there. After a failure the target and `written` are as they were. A
// caller that has flushed `written` itself says so with `writtenFlushed`.
Status replaceFile(const std::string& written, const std::string& target, const std::string& aside = {},
                   bool writtenFlushed = false);

// Runs once the old file has its second name and before the new one takes the target's; tests
// stop a save there. Returns the previous hook.
using ReplaceHook = std::function<void()>;
ReplaceHook setReplaceHook(ReplaceHook hook);

}  // namespace mov
