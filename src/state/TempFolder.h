#pragma once
// The program's temporary folder, which lives from start-up to quit, and the Finder update.
//
// The folder is private: made with mode 0700 under the name "Korvel Temp Folder" (or that name
// with the first free number) in $XDG_RUNTIME_DIR, else in the system's temporary folder. The
// name is taken by an exclusive mkdir, so nobody can slip a folder or link of their own in
// between, and it is checked to be a real folder of this user before it is used.

#include <QString>
#include <optional>

#include "platform/fw/FolderItem.h"

namespace Globals {

// The folder that holds the temporary folder.
fw::FolderItem TempFolderParent();

// The first free name in `parent`: "Korvel Temp Folder", then "Korvel Temp Folder 1", ...; each
// name is tried with an exclusive mkdir (mode 0700) and checked afterwards. Nothing when no
// folder could be made (errno set).
std::optional<fw::FolderItem> CreatePrivateFolder(const fw::FolderItem& parent);

// Makes Globals.TempFolder; when it cannot, says so and quits.
void TempFolderCreate();

// Deletes the temporary folder with what it holds, never following a link. A file that a save
// moved there (KeepDisplacedFile) and that the open movie or a movie saved in this run
// (NoteSavedMovie) still refers to is moved to the user's trash instead, or left where it is
// when that fails, so the referring movie's data is not lost.
void TempFolderDestroy();

// A file that a save displaced into the temporary folder.
void KeepDisplacedFile(const fw::FolderItem& file);
// A movie file written in this run.
void NoteSavedMovie(const fw::FolderItem& file);
// Forgets both lists (at program end and between tests).
void ForgetDisplacedFiles();

// Tells the file manager that the file changed; failures are ignored.
void finderupdate(const fw::FolderItem& file);

}  // namespace Globals
