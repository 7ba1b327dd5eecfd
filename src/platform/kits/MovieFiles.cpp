#include "platform/kits/MovieFiles.h"

#include "platform/av/Importer.h"
#include "platform/mov/MovieFile.h"

namespace kits {

std::shared_ptr<mov::Movie> OpenEditableMovie(const std::string& path) {
    auto movie = std::make_shared<mov::Movie>();
    return mov::openMovieFile(path, *movie) ? movie : nullptr;
}

std::shared_ptr<mov::Movie> OpenReadOnlyMovie(const std::string& path, const std::string& temporaryFolder) {
    auto movie = std::make_shared<mov::Movie>();
    return av::importMovieFile(path, temporaryFolder, *movie) ? movie : nullptr;
}

}  // namespace kits
