/*
 * Reads and writes the alias records by which a movie names another file, and turns a parsed
 * record into paths to try. parseAliasRecord and makeAliasRecord share one layout: a fixed part of
 * 150 bytes, then tagged extras for the parent folder, the HFS path and the POSIX path.
 * aliasCandidates combines these texts with the two level counts; it builds paths without looking
 * at the disk.
 */
#include "platform/mov/AliasRecord.h"

#include <algorithm>
#include <filesystem>

#include "platform/mov/ByteIO.h"

namespace mov {

namespace fs = std::filesystem;

namespace {

constexpr size_t kFixedPart = 150;
constexpr uint16_t kParentFolder = 0, kHfsPath = 2, kPosixPath = 18, kEnd = 0xFFFF;
// Linux has no volumes; every path lies on one volume whose root is "/".
const char* const kVolumeName = "Korvel";

// Reads a length byte and its text, then skips the rest, so that the next field is read from its
// own place. The length is capped at field - 1: in a 28-byte field a length byte of 200 gives 27
// characters.
std::string pascal(ByteReader& r, size_t field) {
    size_t start = r.position();
    size_t n = std::min<size_t>(r.u8(), field - 1);
    std::string s = r.text(n);
    r.skip(field - (r.position() - start));
    return s;
}

void writePascal(ByteWriter& w, const std::string& s, size_t field) {
    // Longer text is cut to keep the fields after it in place; a 64-byte field holds 63 bytes of a
    // name. The extras carry the full path.
    size_t n = std::min(s.size(), field - 1);
    w.u8(uint8_t(n));
    w.text(s.substr(0, n));
    w.zeros(field - 1 - n);
}

// The stored length leaves out the padding byte, and the parser skips that byte by the same
// odd-length rule. "abc" takes 4 + 3 + 1 = 8 bytes.
void writeExtra(ByteWriter& w, uint16_t tag, const std::string& data) {
    w.u16(tag);
    w.u16(uint16_t(data.size()));
    w.text(data);
    if (data.size() % 2)
        w.u8(0);
}

std::string trimNuls(std::string s) {
    while (!s.empty() && s.back() == '\0')
        s.pop_back();
    return s;
}

// Dropping the root and empty parts makes "/a/b/" and "a/b" both give a and b, so the callers can
// compare and count folder names alone.
std::vector<std::string> components(const fs::path& p) {
    std::vector<std::string> out;
    for (const auto& part : p)
        if (part != "/" && !part.empty())
            out.push_back(part.string());
    return out;
}

// The path with the volume prefix removed and ':' as '/', as the record's HFS path reads.
std::string posixFromHfs(const AliasRecord& a) {
    // With the volume "Korvel", "Korvel:films:a.mov" becomes ":films:a.mov" and then
    // "/films/a.mov".
    std::string p = a.hfsPath;
    if (!a.volumeName.empty() && p.compare(0, a.volumeName.size(), a.volumeName) == 0)
        p = p.substr(a.volumeName.size());
    std::replace(p.begin(), p.end(), ':', '/');
    if (p.empty() || p[0] != '/')
        p = "/" + p;
    return p;
}

}  // namespace

std::optional<AliasRecord> parseAliasRecord(const Bytes& record) {
    // One check covers the whole fixed part, whose reads and skips below add up to exactly 150
    // bytes.
    if (record.size() < kFixedPart)
        return std::nullopt;
    ByteReader r(record);
    AliasRecord a;
    r.skip(10);
    a.volumeName = pascal(r, 28);
    r.skip(12);
    a.fileName = pascal(r, 64);
    r.skip(16);
    a.levelsFrom = r.s16();
    a.levelsTo = r.s16();
    r.skip(16);
    // The record's own size field is not trusted; the extras end at the end tag or the payload.
    while (r.remaining() >= 4) {
        uint16_t tag = r.u16();
        uint16_t length = r.u16();
        if (tag == kEnd)
            break;
        std::string data = trimNuls(r.text(length));
        if (length % 2)
            r.skip(1);
        // An extra that runs past the end is dropped, while the fixed part and the extras before
        // it are kept.
        if (r.failed())
            break;
        // Extras with other tags are read past and ignored; when a tag occurs twice, the later one
        // wins.
        if (tag == kParentFolder)
            a.parentFolder = data;
        if (tag == kHfsPath)
            a.hfsPath = data;
        if (tag == kPosixPath)
            a.posixPath = data;
    }
    return a;
}

Bytes makeAliasRecord(const std::string& target, const std::string& movieFolder) {
    fs::path t = fs::path(target).lexically_normal();
    std::vector<std::string> to = components(t.parent_path());
    std::vector<std::string> from = components(fs::path(movieFolder).lexically_normal());
    size_t common = 0;
    // Counts the leading folders both paths share. For the target /v/films/a.mov and the movie
    // folder /v/cuts that is 1, the folder v.
    while (common < to.size() && common < from.size() && to[common] == from[common])
        ++common;

    std::string hfs = kVolumeName;
    for (const auto& part : components(t))
        hfs += ":" + part;

    ByteWriter w;
    w.u32(0);  // application type
    w.u16(0);  // record size, patched below
    w.u16(2);  // version
    w.u16(0);  // kind: file
    writePascal(w, kVolumeName, 28);
    w.u32(0);      // volume creation date
    w.text("H+");  // file system
    w.u16(0);      // fixed disk
    w.u32(0);      // parent folder id
    writePascal(w, t.filename().string(), 64);
    w.u32(0);  // file id
    w.u32(0);  // file creation date
    w.u32(0);  // type
    w.u32(0);  // creator
    // Each count is one more than the folders left below the shared one, so neither is less than
    // 1. In the example both are 2: one step up plus one, and films plus the file name.
    w.u16(uint16_t(from.size() - common + 1));
    w.u16(uint16_t(to.size() - common + 1));
    w.u32(0);  // volume attributes
    w.u16(0);  // volume file system id
    w.zeros(10);
    writeExtra(w, kParentFolder, t.parent_path().filename().string());
    writeExtra(w, kHfsPath, hfs);
    writeExtra(w, kPosixPath, t.string());
    w.u16(kEnd);
    w.u16(0);
    // The total is known only now, so the size is filled in after everything else is written.
    w.patchU32(4, uint32_t(w.size()) << 16 | 2);  // record size and version share the word
    return w.take();
}

// The paths come in the order to try them: relative to the movie's folder, the bare file name in
// that folder, the POSIX path, the HFS path. The same path may appear more than once.
std::vector<std::string> aliasCandidates(const AliasRecord& a, const std::string& movieFolder) {
    std::vector<std::string> out;
    std::string path = !a.posixPath.empty() ? a.posixPath : (!a.hfsPath.empty() ? posixFromHfs(a) : "");
    fs::path folder(movieFolder);
    // Counts of zero or less give no relative path, nor does a record without a full path.
    if (a.levelsFrom > 0 && a.levelsTo > 0 && !path.empty()) {
        std::vector<std::string> parts = components(path);
        // With fewer names than levelsTo the subtraction below would wrap around.
        if (parts.size() >= size_t(a.levelsTo)) {
            fs::path p = folder;
            // Starts at 1 because levelsFrom is one more than the steps up. From /v/cuts with both
            // counts 2, one step leads to /v, and the last two names, films and a.mov, give
            // /v/films/a.mov. A movie and its file moved together are still found this way.
            for (int i = 1; i < a.levelsFrom; ++i)
                p /= "..";
            for (size_t i = parts.size() - size_t(a.levelsTo); i < parts.size(); ++i)
                p /= parts[i];
            out.push_back(p.lexically_normal().string());
        }
    }
    if (!a.fileName.empty())
        out.push_back((folder / a.fileName).string());
    if (!a.posixPath.empty())
        out.push_back(a.posixPath[0] == '/' ? a.posixPath : "/" + a.posixPath);
    if (!a.hfsPath.empty())
        out.push_back(posixFromHfs(a));
    return out;
}

}  // namespace mov
