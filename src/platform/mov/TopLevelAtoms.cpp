/*
 * Walks the atoms at the top level of a movie file by their size fields and produces the opening
 * bytes of a new file. The scan notes where the first 'moov' lies without reading its contents,
 * parses a leading 'ftyp' and stores small atoms of other types in movie.keptTopLevel. fileStart
 * writes those stored atoms back after a fresh 'ftyp', so they reach a new file only if the movie
 * was scanned first.
 */
#include "platform/mov/TopLevelAtoms.h"

#include "platform/mov/ByteIO.h"

namespace mov {

namespace {

Status damaged(const std::string& what) {
    return Status::error(invalidMovie, "The file is damaged: " + what);
}

std::string at(uint64_t offset) {
    return " at offset " + std::to_string(offset);
}

Status readFileType(InputFile& file, uint64_t offset, uint64_t size, Movie& movie) {
    // Checked before the buffer is sized: 16 bytes hold the header, brand and version, and 4096
    // caps the allocation.
    if (size < 16 || size > 4096)
        return damaged("the file type atom has an impossible size" + at(offset));
    Bytes payload(size_t(size - 8));
    Status s = file.readAt(offset + 8, payload.data(), payload.size());
    if (!s)
        return s;
    ByteReader r(payload);
    movie.fileType.present = true;
    movie.fileType.majorBrand = r.u32();
    movie.fileType.minorVersion = r.u32();
    movie.fileType.compatibleBrands.clear();
    // A size of 20 leaves 12 payload bytes: brand, version and one compatible brand. One to three
    // odd bytes at the end are ignored.
    while (r.remaining() >= 4)
        movie.fileType.compatibleBrands.push_back(r.u32());
    return Status::success();
}

}  // namespace

Bytes fileStart(const Movie& movie) {
    ByteWriter w;
    size_t start = w.beginAtom(fourcc("ftyp"));
    w.u32(fourcc("qt  "));
    w.u32(0x200);
    w.u32(fourcc("qt  "));
    w.endAtom(start);
    for (const RawAtom& atom : movie.keptTopLevel.unknown) {
        start = w.beginAtom(atom.type);
        w.bytes(atom.payload);
        w.endAtom(start);
    }
    return w.take();
}

Status scanTopLevelAtoms(InputFile& file, Movie& movie, TopLevelScan& scan) {
    movie.fileType.present = false;
    const uint64_t end = file.size();
    uint64_t offset = 0;
    bool found = false;
    // Each pass handles the atom at offset. The size checks below force at least 8 bytes of
    // progress and keep offset from passing end, so the loop terminates.
    for (size_t count = 0; offset < end; ++count) {
        if (count == kMaxTopLevelAtoms)
            return damaged("more than " + std::to_string(count) + " top-level atoms");
        uint8_t header[16];
        if (end - offset < 8)
            return damaged("a truncated atom header" + at(offset));
        Status s = file.readAt(offset, header, 8);
        if (!s)
            return s;
        ByteReader r(header, 8);
        uint64_t size = r.u32();
        FourCC type = r.u32();
        uint64_t headerSize = 8;
        // A 32-bit size of 1 means that the real size follows the type as 64 bits, which makes the
        // header 16 bytes long.
        if (size == 1) {
            if (end - offset < 16)
                return damaged("a truncated atom header" + at(offset));
            s = file.readAt(offset + 8, header + 8, 8);
            if (!s)
                return s;
            ByteReader ext(header + 8, 8);
            size = ext.u64();
            headerSize = 16;
        } else if (size == 0) {
            size = end - offset;  // the last atom, to the end of the file
        }
        // Must precede the subtractions of headerSize below, which would wrap around for a smaller
        // size.
        if (size < headerSize)
            return damaged("atom '" + fourccText(type) + "'" + at(offset) + " is smaller than its header");
        // Compared with the bytes left, because offset + size could overflow with a huge 64-bit
        // size.
        if (size > end - offset)
            return damaged("atom '" + fourccText(type) + "'" + at(offset) +
                           " runs past the end of the file (" + std::to_string(size) + " bytes, " +
                           std::to_string(end - offset) + " left)");
        if (type == fourcc("moof"))
            return Status::error(featureUnsupported, "Fragmented movies cannot be opened");
        if (type == fourcc("ftyp") && count == 0) {
            s = readFileType(file, offset, size, movie);
            if (!s)
                return s;
        } else if (type == fourcc("moov")) {
            // The first 'moov' wins; later ones are stepped over.
            if (!found) {
                scan.movieOffset = offset;
                scan.movieSize = size;
                found = true;
            }
        } else if (type != fourcc("mdat") && type != fourcc("free") && type != fourcc("skip") &&
                   type != fourcc("wide") && type != fourcc("ftyp") &&
                   size - headerSize <= kMaxKeptTopLevelAtom) {
            RawAtom kept{type, Bytes(size_t(size - headerSize))};
            s = file.readAt(offset + headerSize, kept.payload.data(), kept.payload.size());
            if (!s)
                return s;
            movie.keptTopLevel.order.push_back(type);
            movie.keptTopLevel.unknown.push_back(std::move(kept));
        }
        offset += size;
    }
    if (!found)
        return Status::error(noMovieFound, "The file holds no movie (no 'moov' atom)");
    // Tested after the loop, so damage anywhere at the top level is reported ahead of an oversized
    // movie atom.
    if (scan.movieSize > kMaxMovieAtomSize)
        return Status::error(memFullErr, "The movie atom is too large to read (" +
                                             std::to_string(scan.movieSize) + " bytes, at most " +
                                             std::to_string(kMaxMovieAtomSize) + ")");
    return Status::success();
}

}  // namespace mov
