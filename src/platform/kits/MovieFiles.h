#pragma once
// Opening files as movies: for editing through the movie engine, and read-only through the
// media import, for files of other formats that the program copies before it edits them.

#include <memory>
#include <string>
#include <vector>

#include "platform/mov/Model.h"
#include "platform/mov/Status.h"

namespace kits {

// What the media import said about a file: why it could not open it (when that says more than
// "it cannot be read"), and the streams it left out.
struct ImportNotes {
    std::string refusal;
    std::vector<std::string> leftOut;
};

// What the engine said of a file it could not open: its reason, and whether the file is a movie
// all the same (its top level holds a movie atom), a damaged one, whose reason is the one to tell
// whatever the import makes of the file.
struct ReaderNotes {
    mov::Status status;
    bool isMovie = false;
};

// Null when the engine cannot open the file; then `notes`, when given, say why.
std::shared_ptr<mov::Movie> OpenEditableMovie(const std::string& path, ReaderNotes* notes = nullptr);
// Null when the media import cannot read the file either. What the import must write goes
// into the temporary folder.
std::shared_ptr<mov::Movie> OpenReadOnlyMovie(const std::string& path, const std::string& temporaryFolder,
                                              ImportNotes* notes = nullptr);
// Writes the whole of `source` into a new movie file at `copy` with the plugin kit's calls. The
// kit's error when it reports one; when the copy could not be written, with a message that says
// where (and, when the disk is full, the space the copy needs).
mov::Status WriteWorkingCopy(mov::Movie& source, const std::string& copy);

}  // namespace kits
