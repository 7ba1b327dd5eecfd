#pragma once
// The movie model: what the engine reads from a movie atom, edits and writes back.
//
// Atoms the engine understands become fields; every other atom is kept as raw bytes together
// with the order of the children it stood among, so a container is written back with its
// unknown children in their places. Sample tables stay in the run-length form of the file.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/mov/FourCC.h"

namespace mov {

using Bytes = std::vector<uint8_t>;

// An atom the engine does not model: its type and its payload (everything after the header).
struct RawAtom {
    FourCC type = 0;
    Bytes payload;
    bool largeSize = false;  // the header had a 64-bit size
};

// What the fields of a modelled atom do not hold about how it stood in the file, so that an
// unchanged atom is written back byte for byte. Recorded only when it differs from the default.
struct AtomForm {
    FourCC type = 0;
    uint32_t occurrence = 0;    // which modelled child of this type ('trak' repeats)
    bool largeSize = false;     // the header had a 64-bit size
    bool sizeToEnd = false;     // size 0: the atom ran to the end of the file
    uint32_t versionFlags = 0;  // of tables whose version and flags the model does not hold
    Bytes tail;                 // bytes after the modelled fields or the last child
};

// The children of a container as they stood in the file. `order` lists every child's type in
// file order; `unknown` holds the unmodelled ones, in the same order. The writer walks `order`,
// writes a modelled child from the fields and an unknown one from `unknown`, then appends the
// modelled children that were not in the file.
struct KeptChildren {
    std::vector<FourCC> order;
    std::vector<RawAtom> unknown;
    std::vector<AtomForm> forms;  // of the modelled children, where not the default
};

// 3x3 transformation matrix, values as stored: a b c d tx ty in 16.16, u v w in 2.30.
struct Matrix {
    int32_t a = 0x10000, b = 0, u = 0;
    int32_t c = 0, d = 0x10000, v = 0;
    int32_t tx = 0, ty = 0, w = 0x40000000;
    bool operator==(const Matrix&) const = default;
};

struct RGBColor {
    uint16_t red = 0, green = 0, blue = 0;
    bool operator==(const RGBColor&) const = default;
};

struct FileType {
    FourCC majorBrand = fourcc("qt  ");
    uint32_t minorVersion = 0x200;
    std::vector<FourCC> compatibleBrands{fourcc("qt  ")};
    bool present = true;  // false when the file had no ftyp
};

struct MovieHeader {
    uint8_t version = 0;
    uint32_t flags = 0;
    uint64_t creationTime = 0;
    uint64_t modificationTime = 0;
    uint32_t timeScale = 600;
    uint64_t duration = 0;            // movie units: the end of the longest track
    int32_t preferredRate = 0x10000;  // 16.16
    int16_t preferredVolume = 0x100;  // 8.8
    Bytes reserved = Bytes(10, 0);
    Matrix matrix;
    uint32_t previewTime = 0, previewDuration = 0, posterTime = 0;
    uint32_t selectionTime = 0, selectionDuration = 0, currentTime = 0;
    uint32_t nextTrackId = 1;
};

struct TrackHeader {
    enum Flags : uint32_t { Enabled = 0x1, InMovie = 0x2, InPreview = 0x4, InPoster = 0x8 };
    uint8_t version = 0;
    uint32_t flags = Enabled | InMovie | InPreview;
    uint64_t creationTime = 0;
    uint64_t modificationTime = 0;
    uint32_t trackId = 0;
    uint64_t duration = 0;  // movie units, the sum of the edits (the offset included)
    int16_t layer = 0;
    int16_t alternateGroup = 0;
    int16_t volume = 0;  // 8.8; 0x100 is normal
    Matrix matrix;
    int32_t width = 0, height = 0;  // 16.16
    Bytes reserved = Bytes(14, 0);  // the three reserved fields, in file order
};

// One entry of an edit list. A media time of -1 is an empty edit.
struct Edit {
    uint64_t duration = 0;   // movie units
    int64_t mediaTime = 0;   // media units, -1 = empty
    int32_t rate = 0x10000;  // 16.16
    bool empty() const { return mediaTime == -1; }
    bool operator==(const Edit&) const = default;
};

struct TrackReference {
    FourCC type = 0;  // 'tmcd', 'chap', ...
    std::vector<uint32_t> trackIds;
};

// User data: the items in file order, with the track's or movie's name among them.
struct UserData {
    std::vector<RawAtom> items;
    bool zeroTerminated = false;  // the list ended with a 32-bit zero
};

// QuickDraw region of a clip atom: the bounding box and the region data after it.
struct ClipRegion {
    int16_t top = 0, left = 0, bottom = 0, right = 0;
    Bytes data;  // empty for a rectangle
    KeptChildren kept;
};

// A data reference entry of 'dref'.
struct DataReference {
    enum : uint32_t { SelfReference = 0x1 };
    FourCC type = fourcc("alis");  // 'alis', 'url ', 'rsrc', ...
    uint8_t version = 0;
    uint32_t flags = SelfReference;
    Bytes data;  // what follows version and flags (the alias record, the URL, ...)

    bool isSelf() const { return (flags & SelfReference) != 0; }
    // Where the samples of this reference lie, found when the movie was opened (the movie's own
    // file for a self reference); empty when the reference could not be resolved.
    std::string resolvedPath;
    // The file the reference names, where it was looked for first: what is missing when
    // resolvedPath is empty.
    std::string namedPath;
};

// One entry of 'stsd': its format and the bytes after size and format (reserved bytes, data
// reference index and the format's own fields and extensions), kept as they are.
struct SampleDescription {
    FourCC format = 0;
    Bytes body;

    uint16_t dataReferenceIndex() const;  // 1-based, 0 when the body is too short
    void setDataReferenceIndex(uint16_t index);
};

struct TimeToSample {
    uint32_t count = 0;
    uint32_t delta = 0;
};
struct CompositionOffset {
    uint32_t count = 0;
    int32_t offset = 0;
};
struct SampleToChunk {
    uint32_t firstChunk = 1;  // 1-based
    uint32_t samplesPerChunk = 0;
    uint32_t descriptionIndex = 1;  // 1-based
};

// The sample table in the run-length form of the file; samples are numbered from 0 here.
struct SampleTable {
    std::vector<SampleDescription> descriptions;
    std::vector<TimeToSample> timeToSample;
    uint8_t compositionVersion = 0;
    std::vector<CompositionOffset> compositionOffsets;  // empty: decode order is display order
    bool hasSyncTable = false;                          // false: every sample is a sync sample
    std::vector<uint32_t> syncSamples;                  // 1-based, as stored
    std::vector<SampleToChunk> sampleToChunk;
    uint32_t constantSampleSize = 0;  // non-zero: every sample has this size
    uint32_t sampleCount = 0;
    std::vector<uint32_t> sampleSizes;   // when constantSampleSize is 0
    std::vector<uint64_t> chunkOffsets;  // file offsets in the file of the chunk's data reference
    bool chunkOffsets64 = false;         // stored as co64
    KeptChildren kept;                   // stps, sdtp, cslg, sgpd, ...
};

// Media information header: vmhd, smhd or gmhd, by the media's kind.
struct MediaInfoHeader {
    FourCC type = 0;  // 'vmhd', 'smhd', 'gmhd', or another kind kept raw
    uint32_t versionFlags = 0;
    uint16_t graphicsMode = 0;   // vmhd, and gmin inside gmhd
    RGBColor opColor;            // vmhd, gmin
    int16_t balance = 0;         // smhd, gmin
    uint16_t soundReserved = 0;  // smhd
    bool hasBaseInfo = false;    // gmhd holds a gmin
    uint32_t baseInfoVersionFlags = 0;
    uint16_t baseInfoReserved = 0;
    Bytes raw;          // payload of a kind not modelled here
    KeptChildren kept;  // gmhd's other children ('text', 'tmcd' > 'tcmi', ...)
};

struct HandlerReference {
    uint32_t versionFlags = 0;
    FourCC componentType = 0;  // 'mhlr', 'dhlr' or 0 in ISO files
    FourCC subtype = 0;        // media type or data reference type
    uint32_t manufacturer = 0, componentFlags = 0, componentFlagsMask = 0;
    std::string name;
    bool pascalName = true;  // counted string (QuickTime) or NUL-terminated (ISO)
    bool present = true;
};

struct Media {
    uint8_t version = 0;
    uint32_t flags = 0;
    uint64_t creationTime = 0;
    uint64_t modificationTime = 0;
    uint32_t timeScale = 600;
    uint64_t duration = 0;  // media units: the sum of the sample durations
    uint16_t language = 0;
    uint16_t quality = 0;
    HandlerReference handler;      // mdia/hdlr: the media type is handler.subtype
    MediaInfoHeader infoHeader;    // minf/vmhd|smhd|gmhd
    HandlerReference dataHandler;  // minf/hdlr, often absent in ISO files
    std::vector<DataReference> dataReferences;
    uint32_t drefVersionFlags = 0;
    SampleTable samples;
    KeptChildren keptMdia, keptMinf, keptDinf;
    // The file's media held no readable sample table ('minf' or its 'stbl' under a damaged
    // type): its atoms are written back as they were, never replaced by an empty table that
    // other readers refuse.
    bool sampleTableMissing = false;

    FourCC type() const { return handler.subtype; }
};

struct Track {
    TrackHeader header;
    std::vector<Edit> edits;  // empty and !hasEditList: the whole media from time 0
    bool hasEditList = false;
    uint8_t editListVersion = 0;
    uint32_t editListFlags = 0;
    std::vector<TrackReference> references;
    std::optional<ClipRegion> clip;
    std::optional<RawAtom> matte;     // 'matt' payload, kept whole
    std::optional<RawAtom> aperture;  // 'tapt' payload, kept whole
    std::optional<RawAtom> load;      // 'load' payload
    std::optional<UserData> userData;
    Media media;
    KeptChildren kept, keptEdts, keptTref;
};

struct Movie {
    FileType fileType;
    MovieHeader header;
    std::optional<ClipRegion> clip;
    std::optional<UserData> userData;
    std::vector<Track> tracks;
    KeptChildren keptTopLevel;  // top-level atoms other than ftyp, moov and mdat
    KeptChildren keptMoov;
    AtomForm movieAtomForm;  // of the 'moov' atom itself
    std::string path;        // the file the movie was read from; its folder resolves relative references
};

}  // namespace mov
