#pragma once
// The file steps of a save around the writing: finding the file a link names, clearing what
// killed saves left in the folder, reserving the temporary file beside the target, and giving
// the written file the target's name once the write has succeeded, with a file already there
// moved aside within its own folder. A step that fails leaves the target as it was and says why.

#include <QString>
#include <optional>

#include "platform/fw/FolderItem.h"

namespace movie {

struct FileStep {
    bool ok = false;
    int code = 0;    // in the media library's numbering
    QString reason;  // for the message; empty when the plain error text will do
};

// The file a save to `chosen` writes: `chosen` itself, or the file that a link there names,
// through any number of links up to a sane bound.
FileStep ResolveLinks(const fw::FolderItem& chosen, std::optional<fw::FolderItem>& resolved);

// Held while a save writes into a folder. The first save into a folder that no running save
// writes into removes the files of the temporary series that killed saves left there, and the
// empty hidden folders of ended runs; a whole movie left in place of a file that is missing
// (its old copy hidden) is not removed but takes that name, or is kept, and the user is told.
class SaveFolderLock {
  public:
    explicit SaveFolderLock(const fw::FolderItem& folder);
    ~SaveFolderLock();
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

  private:
    int fd_;
};

// Creates the first name of the temporary series that is free in `folder`, exclusively, so
// that no other file is ever written over.
FileStep ReserveTemporaryFile(const fw::FolderItem& folder, std::optional<fw::FolderItem>& reserved);

// Gives `written` (beside `target`) the target's name in one rename (mov::replaceFile), so that
// the target's name holds the old file or the new one at every instant. A file already at the
// target keeps a second name in `displacementFolder` under its own name (in a new numbered
// folder there when that name is taken), and `displaced` says where it is; the new file takes
// its permissions. After a failure the target is as it was. A folder at the target is never
// replaced.
FileStep ReplaceTarget(fw::FolderItem& written, const fw::FolderItem& target,
                       const std::optional<fw::FolderItem>& displacementFolder,
                       std::optional<fw::FolderItem>& displaced);

}  // namespace movie
