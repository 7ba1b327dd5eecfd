#pragma once
// Mac alias records (version 2), the payload of an 'alis' data reference: what the engine reads
// to find an external media file, and the record it writes so other readers find it too.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/mov/Model.h"

namespace mov {

struct AliasRecord {
    std::string volumeName;
    std::string fileName;
    int16_t levelsFrom = -1;   // folders up from the alias's folder to the common ancestor, plus one
    int16_t levelsTo = -1;     // path components from the common ancestor down to the target
    std::string parentFolder;  // extra 0
    std::string hfsPath;       // extra 2: "Volume:dir:file"
    std::string posixPath;     // extra 18
};

// Parses an alias record; nullopt when it is too short to be one.
std::optional<AliasRecord> parseAliasRecord(const Bytes& record);

// The record for `target` as seen from a movie in `movieFolder` (both absolute paths).
Bytes makeAliasRecord(const std::string& target, const std::string& movieFolder);

// Candidate paths for the target of a parsed record, in the order they should be tried: relative
// to the movie's folder first, then the absolute paths.
std::vector<std::string> aliasCandidates(const AliasRecord& alias, const std::string& movieFolder);

}  // namespace mov
