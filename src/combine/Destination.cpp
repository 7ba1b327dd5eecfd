/*
 * Keeps the combined movie from being written over a file it reads from. FilesRead gathers the
 * distinct files behind a movie's data references, and DestinationRefusal checks a proposed path
 * against such a list and words the refusal. Both compare through SameFile, so two spellings of
 * one path count as one file.
 */
#include "combine/Destination.h"

#include <algorithm>

namespace combine {
namespace {

namespace fs = std::filesystem;

bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code error;
    // With an error code the call gives false for a missing file instead of throwing, and control
    // reaches the comparison by path.
    if (fs::equivalent(a, b, error))
        return true;
    // A file that does not exist yet is compared by its place.
    return fs::weakly_canonical(a, error) == fs::weakly_canonical(b, error);
}

}  // namespace

std::vector<fs::path> FilesRead(const mov::Movie& movie) {
    std::vector<fs::path> files;
    for (const mov::Track& track : movie.tracks)
        for (const mov::DataReference& ref : track.media.dataReferences)
            if (!ref.resolvedPath.empty() &&
                std::none_of(files.begin(), files.end(),
                             [&](const fs::path& known) { return SameFile(known, ref.resolvedPath); }))
                files.emplace_back(ref.resolvedPath);
    return files;
}

std::optional<QString> DestinationRefusal(const fs::path& destination, const std::vector<fs::path>& protectedFiles) {
    const QString name = QString::fromStdString(destination.filename().string());
    std::error_code error;
    // A path that does not exist yet is no folder, so a new name passes on to the loop.
    if (fs::is_directory(destination, error))
        return QStringLiteral("\"%1\" is a folder.").arg(name);
    for (const fs::path& file : protectedFiles)
        if (SameFile(destination, file))
            return QStringLiteral(
                       "The combined movie is made of \"%1\", so it cannot replace that file. "
                       "Please choose another name or place.")
                .arg(name);
    return std::nullopt;
}

}  // namespace combine
