#pragma once
// Step 4 of the assistant: a destination that would destroy what the combined movie is made
// of is refused.

#include <QString>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/mov/Model.h"

namespace combine {

// The files whose samples the movie reads, each once.
std::vector<std::filesystem::path> FilesRead(const mov::Movie& movie);

// Why `destination` cannot take the combined movie: it is one of `protectedFiles` (the chosen
// source files, their working copies and every file their samples lie in), or a folder.
// Nothing when it can.
std::optional<QString> DestinationRefusal(const std::filesystem::path& destination,
                                          const std::vector<std::filesystem::path>& protectedFiles);

}  // namespace combine
