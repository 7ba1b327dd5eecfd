#pragma once
// Opening movie files for editing, and the working copy of a file that cannot be edited in
// place.

#include <QString>
#include <memory>

#include "platform/fw/FolderItem.h"
#include "platform/mov/Model.h"

namespace Globals {

// The most tracks a movie may have.
inline constexpr int32_t MaxTracks = 21;

// The file as an editable movie, or null when the engine cannot open it.
std::shared_ptr<mov::Movie> OpenEditableMovie(const fw::FolderItem& file);

// Why the last OpenEditableMovie refused a file that is a movie (damaged, then); empty when the
// file is no movie or was opened.
QString ReaderRefusal();

// The file opened read-only through the media import (files of other formats), or null.
std::shared_ptr<mov::Movie> OpenReadOnlyMovie(const fw::FolderItem& file);

// What the media import of the last working copy told about its file, for the user: why it
// refused the file, and the streams it left out (one line each). Empty when it had nothing to say.
QString ImportRefusal();
QString ImportLeftOut();

// The working copy's file in the temporary folder: "kvltemp.mov", else "kvltemp" with the
// first free number and ".mov".
fw::FolderItem WorkingCopyFile();

// Writes an editable working copy of `file` into the temporary folder. On success `file` is
// the copy and `name` the display name of the file given; otherwise neither changes.
bool TryTempfile(fw::FolderItem& file, QString& name);

}  // namespace Globals
