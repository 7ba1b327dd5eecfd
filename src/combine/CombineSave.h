#pragma once
// Writing the combined movie to its destination, as a reference or a self-contained movie. The
// destination is left as it is until the whole movie has been written under a temporary name
// beside it; only then does the new file take its name, and a file there moves aside. Every
// failure is shown and leaves the destination as it was.

#include <filesystem>
#include <vector>

#include "platform/fw/FolderItem.h"
#include "platform/mov/Model.h"

namespace combine {

enum class ResultKind { Reference, SelfContained };

// `protectedFiles`: the files the combined movie is made of, which the destination must not be.
// A reference movie whose samples lie in the folders deleted at quit is refused, and the user may
// save it self-contained instead. True when the destination now holds the combined movie.
bool SaveCombinedMovie(const mov::Movie& joined, ResultKind kind, const fw::FolderItem& destination,
                       const std::vector<std::filesystem::path>& protectedFiles);

}  // namespace combine
