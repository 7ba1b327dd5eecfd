#pragma once
// The file steps of a save around the writing: reserving the temporary file beside the
// target, and giving the written file the target's name once the write has succeeded, with a
// file already there moved into the temporary folder. A step that fails leaves the target as
// it was and says why.

#include <QString>
#include <optional>

#include "platform/fw/FolderItem.h"

namespace movie {

// An error number of the system in the media library's numbering (-54 permission, -43 not
// found, -34 disk full, -36 otherwise).
int FileErrorCode(int systemError);

struct FileStep {
    bool ok = false;
    int code = 0;    // in the media library's numbering
    QString reason;  // for the message; empty when the plain error text will do
};

// Creates the first name of the temporary series that is free in `folder`, exclusively, so
// that no other file is ever written over.
FileStep ReserveTemporaryFile(const fw::FolderItem& folder, std::optional<fw::FolderItem>& reserved);

// Gives `written` (beside `target`) the target's name. A file already at the target moves into
// `tempFolder` first, under its own name (in a new numbered folder there when that name is
// taken); `displaced` then says where it went. When the rename fails the displaced file moves
// back. A folder at the target is never moved.
FileStep ReplaceTarget(fw::FolderItem& written, const fw::FolderItem& target,
                       const std::optional<fw::FolderItem>& tempFolder,
                       std::optional<fw::FolderItem>& displaced);

}  // namespace movie
