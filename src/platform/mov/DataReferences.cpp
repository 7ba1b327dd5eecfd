/*
 * Turns data references into file paths and builds the references a saved movie needs. Resolving
 * branches on the reference's type: an alias record yields a list of candidate paths, a URL yields
 * one path, and other types yield an empty string. resolveDataReferences stores two results in
 * each reference, the file found on disk and the file merely named. missingMediaFiles and
 * samplesFile read those stored paths and do not touch the disk, so for a movie that was read it
 * has to run before them.
 */
#include "platform/mov/DataReferences.h"

#include <algorithm>
#include <filesystem>

#include "platform/mov/AliasRecord.h"

namespace mov {

namespace fs = std::filesystem;

namespace {

// The error_code overload reports a failed lookup as false instead of throwing. A folder is not
// accepted either.
bool isFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

// A relative movie path is taken against the current directory, so the folder stays usable as a
// base for relative references.
std::string folderOf(const std::string& moviePath) {
    return fs::absolute(fs::path(moviePath)).parent_path().string();
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string percentDecoded(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // An escape counts only when two characters follow the percent sign and both are hex
        // digits. Otherwise the sign is copied as it stands: "b%20c" becomes "b c", while "50%"
        // and "%zz" stay unchanged.
        int hi = s[i] == '%' && i + 2 < s.size() ? hexValue(s[i + 1]) : -1;
        int lo = hi >= 0 ? hexValue(s[i + 2]) : -1;
        if (lo >= 0) {
            out += char(hi * 16 + lo);
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

std::string cString(const Bytes& data) {
    std::string s(data.begin(), data.end());
    // Without a NUL, find gives npos and the whole data is kept.
    return s.substr(0, s.find('\0'));
}

}  // namespace

std::string pathFromUrl(const std::string& url, const std::string& folder) {
    const std::string scheme = "file://";
    if (url.compare(0, scheme.size(), scheme) == 0) {
        std::string rest = url.substr(scheme.size());
        size_t slash = rest.find('/');  // skip the host ("localhost" or empty)
        if (slash == std::string::npos)
            return "";
        return percentDecoded(rest.substr(slash));
    }
    if (url.find("://") != std::string::npos || url.empty())
        return "";
    // A relative URL is decoded before it is joined: "../b%20c.mov" against "/m/x" gives "/m/b
    // c.mov". The string is not empty here, so looking at its first character is valid.
    std::string path = percentDecoded(url);
    if (path[0] == '/')
        return path;
    return (fs::path(folder) / path).lexically_normal().string();
}

std::string resolveDataReference(const DataReference& ref, const std::string& moviePath) {
    // This test has to come before the type is examined: selfReference also uses type 'alis' but
    // sets no record data to parse.
    if (ref.isSelf())
        return moviePath;
    std::string folder = folderOf(moviePath);
    if (ref.type == fourcc("alis")) {
        auto alias = parseAliasRecord(ref.data);
        if (!alias)
            return "";
        // The order of the candidates decides: the first one that exists wins.
        for (const auto& candidate : aliasCandidates(*alias, folder))
            if (isFile(candidate))
                return candidate;
        return "";
    }
    if (ref.type == fourcc("url ")) {
        std::string path = pathFromUrl(cString(ref.data), folder);
        return isFile(path) ? path : "";
    }
    return "";
}

std::string namedDataReference(const DataReference& ref, const std::string& moviePath) {
    if (ref.isSelf())
        return moviePath;
    if (ref.type == fourcc("alis")) {
        auto alias = parseAliasRecord(ref.data);
        if (!alias)
            return "";
        auto candidates = aliasCandidates(*alias, folderOf(moviePath));
        // The first candidate is taken without looking at the disk, so a missing file still has a
        // name to report.
        return candidates.empty() ? "" : candidates.front();
    }
    if (ref.type == fourcc("url "))
        return pathFromUrl(cString(ref.data), folderOf(moviePath));
    return "";
}

void resolveDataReferences(Movie& movie) {
    for (auto& track : movie.tracks)
        for (auto& ref : track.media.dataReferences) {
            ref.resolvedPath = resolveDataReference(ref, movie.path);
            ref.namedPath = namedDataReference(ref, movie.path);
        }
}

std::vector<std::string> missingMediaFiles(const Movie& movie) {
    std::vector<std::string> missing;
    for (const auto& track : movie.tracks)
        for (const auto& ref : track.media.dataReferences)
            if (ref.resolvedPath.empty() && !ref.namedPath.empty() &&
                std::find(missing.begin(), missing.end(), ref.namedPath) == missing.end())
                missing.push_back(ref.namedPath);
    return missing;
}

DataReference aliasReference(const std::string& target, const std::string& moviePath) {
    DataReference ref;
    ref.type = fourcc("alis");
    ref.flags = 0;
    // The record is built from an absolute target, whereas resolvedPath keeps the target as the
    // caller wrote it.
    std::string absoluteTarget = fs::absolute(fs::path(target)).lexically_normal().string();
    ref.data = makeAliasRecord(absoluteTarget, folderOf(moviePath));
    ref.resolvedPath = target;
    return ref;
}

DataReference selfReference(const std::string& moviePath) {
    DataReference ref;
    ref.type = fourcc("alis");
    ref.flags = DataReference::SelfReference;
    ref.resolvedPath = moviePath;
    return ref;
}

Status samplesFile(const Track& track, uint32_t descriptionIndex, std::string& path) {
    const Media& media = track.media;
    const auto& descriptions = media.samples.descriptions;
    const std::string where = "track " + std::to_string(track.header.trackId);
    // Both indices are 1-based, so 0 is rejected before 1 is subtracted.
    if (descriptionIndex == 0 || descriptionIndex > descriptions.size())
        return Status::error(invalidSampleDescIndex,
                             "The sample description index of " + where + " is invalid");
    const uint16_t ref = descriptions[descriptionIndex - 1].dataReferenceIndex();
    if (ref == 0 || ref > media.dataReferences.size())
        return Status::error(badDataRefIndex, "The data reference index of " + where + " is invalid");
    const DataReference& reference = media.dataReferences[ref - 1];
    // The path is assigned before the test, so an unresolved file leaves it empty; the two index
    // errors above leave the caller's string untouched.
    path = reference.resolvedPath;
    if (path.empty())
        return Status::error(couldNotResolveDataRef,
                             "The media file of " + where + " cannot be found" +
                                 (reference.namedPath.empty() ? "" : ": " + reference.namedPath));
    return Status::success();
}

Status checkSampleReferences(const Track& track) {
    // Without samples no description is used, so leftover runs cannot cause an error.
    if (track.media.samples.sampleCount == 0)
        return Status::success();
    for (const SampleToChunk& run : track.media.samples.sampleToChunk) {
        std::string path;
        const Status s = samplesFile(track, run.descriptionIndex, path);
        if (!s && s.code != couldNotResolveDataRef)  // a missing file is the writer's own question
            return s;
    }
    return Status::success();
}

}  // namespace mov
