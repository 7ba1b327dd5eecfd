#pragma once
// The program's temporary folder, which lives from start-up to quit, the folders beside saved
// files that hold the files the saves displaced, and the Finder update.
//
// The folders are private: made with mode 0700 under their name (or that name with the first
// free number) by an exclusive mkdir, so nobody can slip a folder or link of their own in
// between, and checked to be a real folder of this user before they are used. The temporary
// folder lies in the system's temporary folder, on disk; a displaced file stays on its own file
// system, so replacing a file of any size is a rename.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/fw/FolderItem.h"

namespace Globals {

// The folder that holds the temporary folder.
fw::FolderItem TempFolderParent();

// How many names of a series are tried before giving up.
constexpr int PrivateFolderTries = 1000;

// The first free name in `parent`: `name`, then `name` " 1", " 2", ...; each name is tried
// with an exclusive mkdir (mode 0700) and checked afterwards. Nothing when no folder could be
// made (errno set; EEXIST when every name that was tried is taken).
std::optional<fw::FolderItem> CreatePrivateFolder(const fw::FolderItem& parent,
                                                  const QString& name = QStringLiteral("Korvel Temp Folder"));

// Makes Globals.TempFolder; when it cannot, says so and quits. First the temporary folders of
// runs that ended without quitting go, with the empty displacement folders they made; one that
// still holds a file is kept, and the user is told of it once.
void TempFolderCreate();

// Deletes the temporary folder and the displacement folders with what they hold, never
// following a link. A displaced file that must survive, or that the open movie or a movie
// saved in this run (NoteSavedMovie) still refers to, goes to the desktop trash of its own file
// system instead, or stays where it is when that fails.
void TempFolderDestroy();

// The private hidden folder in `folder` that takes the files a save displaces there, made on
// first use in this run. Nothing when it cannot be made (errno set).
std::optional<fw::FolderItem> DisplacementFolderIn(const fw::FolderItem& folder);
// In `folder`, the displacement folders of runs that have ended: an empty one goes. Returns the
// names of the files they hold that `folder` lacks: the targets of replaces cut short.
QStringList ReclaimDisplacementFolders(const fw::FolderItem& folder);
// Whether `path` lies in the temporary folder or in a displacement folder, which go at quit.
bool InProgramFolders(const std::filesystem::path& path);

// A file that a save displaced; one that must survive is never deleted at quit.
void KeepDisplacedFile(const fw::FolderItem& file, bool mustSurvive = false);
// A movie file written in this run.
void NoteSavedMovie(const fw::FolderItem& file);
// The movies written in this run that take samples from `file` (and are not that file).
std::vector<fw::FolderItem> SavedMoviesReferringTo(const fw::FolderItem& file);
// Forgets the displaced files, the displacement folders and the saved movies (at program end
// and between tests).
void ForgetDisplacedFiles();

// Tells the file manager that the file changed; failures are ignored.
void finderupdate(const fw::FolderItem& file);

}  // namespace Globals
