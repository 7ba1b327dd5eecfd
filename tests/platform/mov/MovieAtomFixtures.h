#pragma once
// Helpers shared by the movie-atom tests: the generated movies, their movie atoms, and what
// ffprobe says about them (fixture paths, files and commands are in FileTools.h).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/mov/Model.h"

namespace movtest {

// The generated QuickTime and ISO movies (tests/fixtures/make-fixtures).
const std::vector<std::string>& fixtureMovies();
// The 'moov' atom of a file, found among its top-level atoms; empty when there is none.
mov::Bytes movieAtomOf(const mov::Bytes& file);

// The sections ([STREAM], [PACKET], ...) of `ffprobe <args> <path>`, each as its key=value pairs.
using ProbeSection = std::map<std::string, std::string>;
std::vector<ProbeSection> ffprobe(const std::string& path, const std::string& args);

}  // namespace movtest
