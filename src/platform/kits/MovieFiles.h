#pragma once
// Opening files as movies: for editing through the movie engine, and read-only through the
// media import, for files of other formats that the program copies before it edits them.

#include <memory>
#include <string>

#include "platform/mov/Model.h"

namespace kits {

// Null when the engine cannot open the file.
std::shared_ptr<mov::Movie> OpenEditableMovie(const std::string& path);
// Null when the media import cannot read the file either. What the import must write goes
// into the temporary folder.
std::shared_ptr<mov::Movie> OpenReadOnlyMovie(const std::string& path, const std::string& temporaryFolder);

}  // namespace kits
