/*
 * Converts text descriptions and text samples to and from their big-endian byte layouts, and
 * collects samples into a movie file with one text track. The builder prepares the style atoms
 * once, appends them to every sample, and keeps the sample bytes, sizes and duration runs in step
 * as samples arrive. Saving fixes the length of the file's head first, since all chunk offsets
 * count from there, then derives the sample tables and writes head, data and movie atom in that
 * order. Decoding checks lengths before it trusts counts read from the data.
 */
#include "platform/mov/TextMedia.h"

#include <algorithm>
#include <cstring>

#include "platform/mov/ByteIO.h"
#include "platform/mov/ColorBytes.h"
#include "platform/mov/FileIO.h"
#include "platform/mov/MovieAtom.h"
#include "platform/mov/MovieFile.h"
#include "platform/mov/TimeMath.h"
#include "platform/mov/TopLevelAtoms.h"

namespace mov {

namespace {

// Samples are grouped so that the chunk offset table holds one entry per 256 samples instead of
// one per sample.
constexpr uint32_t samplesPerChunk = 256;

// Writes 20 bytes: 14 of numbers, face and padding, then 6 of colour. decodeTextSample relies on
// that size, and encodeTextDescription embeds the same record, so a change here must be matched in
// readStyle and in both decoders.
void writeStyle(ByteWriter& w, const TextStyle& s) {
    w.u32(s.startChar);
    w.u16(s.lineHeight);
    w.u16(s.ascent);
    w.u16(s.font);
    w.u8(s.face);
    w.u8(0);
    w.u16(s.size);
    writeColor(w, s.color);
}

TextStyle readStyle(ByteReader& r) {
    TextStyle s;
    s.startChar = r.u32();
    s.lineHeight = r.u16();
    s.ascent = r.u16();
    s.font = r.u16();
    s.face = r.u8();
    r.u8();
    s.size = r.u16();
    s.color = readColor(r);
    return s;
}

// Returns a styl atom with all the runs followed by an ftab atom with a single font. Runs that use
// another font number get no entry in that table.
Bytes styleAtoms(const std::vector<TextStyle>& styles, uint16_t font, const std::string& fontName) {
    ByteWriter w;
    const size_t styl = w.beginAtom(fourcc("styl"));
    w.u16(uint16_t(styles.size()));
    for (const TextStyle& s : styles)
        writeStyle(w, s);
    w.endAtom(styl);
    // A style record needs the font table that names its fonts.
    const size_t ftab = w.beginAtom(fourcc("ftab"));
    w.u16(1);
    w.u16(font);
    // The name is a length byte followed by the characters, so both lines cut it at 255 to stay in
    // agreement.
    w.u8(uint8_t(std::min<size_t>(fontName.size(), 255)));
    w.text(fontName.substr(0, 255));
    w.endAtom(ftab);
    return w.take();
}

Bytes identityMatrix() {
    ByteWriter w;
    const Matrix m;
    for (int32_t v : {m.a, m.b, m.u, m.c, m.d, m.v, m.tx, m.ty, m.w})
        w.u32(uint32_t(v));
    return w.take();
}

}  // namespace

// Writes the layout that decodeTextDescription calls recordLayout: 30 bytes up to the text box and
// 8 unused ones, then a 20-byte style record, which puts the font name's length byte at offset 50.
SampleDescription encodeTextDescription(const TextDescription& d) {
    ByteWriter w;
    w.zeros(6);
    w.u16(1);  // data reference index
    w.u32(d.displayFlags);
    w.u32(uint32_t(d.justification));
    writeColor(w, d.background);
    // Negative coordinates keep their two's complement bits in the cast and come back through s16.
    for (int16_t v : {d.textBox.top, d.textBox.left, d.textBox.bottom, d.textBox.right})
        w.u16(uint16_t(v));
    writeStyle(w, defaultTextStyle(d));
    w.u8(uint8_t(std::min<size_t>(d.fontName.size(), 255)));
    w.text(d.fontName.substr(0, 255));
    return {fourcc("text"), w.take()};
}

Status decodeTextDescription(const SampleDescription& entry, TextDescription& d) {
    // Offsets in the body, which starts after the entry's size and format.
    constexpr size_t recordLayout = 50, proseLayout = 51;
    // The minimum size covers every fixed field and the name's length byte of the shorter layout.
    // The longer one is chosen only when fits has found its length byte inside the body.
    const Bytes& b = entry.body;
    if (entry.format != fourcc("text") || b.size() < recordLayout + 1)
        return Status::error(invalidSampleDescIndex, "The track has no text description.");
    // Tests whether a name length byte at this offset leads exactly to the end of the body, or to
    // 4 bytes before it. With 56 bytes and the value 5 at offset 50, the end is 50 + 1 + 5 = 56,
    // so that layout fits.
    auto fits = [&](size_t at) {
        if (at >= b.size())
            return false;
        const size_t end = at + 1 + b[at];
        return end == b.size() || end + 4 == b.size();
    };
    // The record layout wins when both fit and when neither does; the other is taken only when it
    // alone fits.
    const bool record = fits(recordLayout) || !fits(proseLayout);
    ByteReader r(b);
    r.skip(8);
    d.displayFlags = r.u32();
    d.justification = r.s32();
    d.background = readColor(r);
    d.textBox.top = r.s16();
    d.textBox.left = r.s16();
    d.textBox.bottom = r.s16();
    d.textBox.right = r.s16();
    r.skip(8);  // start char, line height, ascent
    d.fontNumber = r.u16();
    if (record) {
        d.face = r.u8();
        r.u8();
        d.fontSize = r.u16();
    } else {
        // Here the face takes 2 bytes and 3 more are skipped, 5 in place of the 4 above, which
        // moves the colour and the name on by one byte.
        d.face = uint8_t(r.u16());
        r.skip(3);
        d.fontSize = 0;  // this layout has no size
    }
    d.foreground = readColor(r);
    const uint8_t length = r.u8();
    // A length that runs past the body is cut to what is there, so a damaged name does not make
    // the whole description fail.
    d.fontName = r.text(std::min<size_t>(length, r.remaining()));
    if (r.failed())
        return Status::error(invalidSampleDescIndex, "The text description is cut short.");
    return Status::success();
}

// The style starts at character 0. Line height is 1.3 times the font size in whole numbers, so
// size 12 gives 156 / 10 = 15; a size of 0 gives zero height and ascent.
TextStyle defaultTextStyle(const TextDescription& d) {
    TextStyle s;
    s.lineHeight = uint16_t(d.fontSize * 13 / 10);
    s.ascent = d.fontSize;
    s.font = d.fontNumber;
    s.face = d.face;
    s.size = d.fontSize;
    s.color = d.foreground;
    return s;
}

Bytes encodeTextSample(const TextSample& sample) {
    ByteWriter w;
    // The length field has 16 bits, so text beyond 65535 bytes is dropped.
    const size_t length = std::min<size_t>(sample.text.size(), 0xFFFF);
    w.u16(uint16_t(length));
    w.text(sample.text.substr(0, length));
    if (!sample.styles.empty())
        w.bytes(styleAtoms(sample.styles, sample.styles.front().font, ""));
    return w.take();
}

// Replaces the text and the styles of the sample. A failure in a later atom leaves the text and
// any runs read so far in place, so the result counts only on success.
Status decodeTextSample(const Bytes& data, TextSample& sample) {
    ByteReader r(data);
    const uint16_t length = r.u16();
    if (r.failed() || length > r.remaining())
        return Status::error(invalidMedia, "The text sample is cut short.");
    sample.text = r.text(length);
    sample.styles.clear();
    // Fewer than 8 bytes cannot hold an atom header and are ignored as trailing bytes.
    while (r.remaining() >= 8) {
        const uint32_t size = r.u32();
        const FourCC type = r.u32();
        if (size < 8 || size - 8 > r.remaining())
            return Status::error(invalidMedia, "A text sample atom is damaged.");
        // The atom gets a reader of its own, limited to its body, and the outer reader moves past
        // it at once. The next atom is therefore found correctly whatever is read from this one.
        ByteReader atom(r.current(), size - 8);
        r.skip(size - 8);
        if (type != fourcc("styl"))
            continue;
        const uint16_t count = atom.u16();
        // Checked before the loop so that a false count cannot add runs that are not there: a
        // count of 3 needs 60 bytes.
        if (size_t(count) * 20 > atom.remaining())
            return Status::error(invalidMedia, "The style record is damaged.");
        for (uint16_t i = 0; i < count; ++i)
            sample.styles.push_back(readStyle(atom));
    }
    return Status::success();
}

Status readTextSample(const Movie& movie, const Track& track, uint32_t sample, TextSample& out) {
    Bytes data;
    if (Status st = readSample(movie, track, sample, data); !st)
        return st;
    return decodeTextSample(data, out);
}

TextTrackBuilder::TextTrackBuilder(TextTrackSettings settings) : settings_(std::move(settings)) {
    // Reads settings_, not the parameter, which has been moved from by now.
    styleTail_ = styleAtoms({defaultTextStyle(settings_.description)}, settings_.description.fontNumber,
                            settings_.description.fontName);
}

void TextTrackBuilder::addSample(std::string_view text, uint32_t duration) {
    if (duration == 0)
        duration = 24;
    const size_t length = std::min<size_t>(text.size(), 0xFFFF);
    const size_t size = 2 + length + styleTail_.size();
    const size_t at = data_.size();
    // Growing the buffer once and filling it in place avoids a temporary sample per call; the
    // bytes match what encodeTextSample lays out, a 16-bit length, the text, then the atoms.
    data_.resize(at + size);
    uint8_t* out = data_.data() + at;
    out[0] = uint8_t(length >> 8);
    out[1] = uint8_t(length);
    std::memcpy(out + 2, text.data(), length);
    std::memcpy(out + 2 + length, styleTail_.data(), styleTail_.size());
    sizes_.push_back(uint32_t(size));
    // Equal neighbouring durations share a run: 24, 24, 48 become {2, 24} and {1, 48}. The result
    // serves as the time-to-sample table without further work.
    if (!durations_.empty() && durations_.back().delta == duration)
        ++durations_.back().count;
    else
        durations_.push_back({1, duration});
    mediaDuration_ += duration;
}

void TextTrackBuilder::reserve(uint32_t samples, size_t textLength) {
    data_.reserve(data_.size() + size_t(samples) * (2 + textLength + styleTail_.size()));
    sizes_.reserve(sizes_.size() + samples);
}

// dataStart is the file offset of the first sample byte, so the caller must have settled
// everything that comes before the samples.
Movie TextTrackBuilder::buildMovie(const std::string& path, uint64_t dataStart) const {
    Movie movie;
    movie.path = path;
    movie.header.timeScale = settings_.movieTimeScale;
    movie.header.nextTrackId = 2;

    Track t;
    t.header.trackId = 1;
    t.header.width = settings_.trackWidth << 16;
    t.header.height = settings_.trackHeight << 16;
    const uint64_t length = rescaleTime(mediaDuration_, settings_.mediaTimeScale, settings_.movieTimeScale);
    // Without any duration there is no edit to add, yet the track is still marked as having an
    // edit list.
    if (length > 0)
        t.edits.push_back(Edit{length, 0, 0x10000});
    t.hasEditList = true;
    t.header.duration = length;
    movie.header.duration = length;

    Media& m = t.media;
    m.timeScale = settings_.mediaTimeScale;
    m.duration = mediaDuration_;
    m.handler.componentType = fourcc("mhlr");
    m.handler.subtype = fourcc("text");
    m.dataHandler.componentType = fourcc("dhlr");
    m.dataHandler.subtype = fourcc("alis");
    m.infoHeader.type = fourcc("gmhd");
    m.infoHeader.hasBaseInfo = true;
    m.infoHeader.graphicsMode = settings_.graphicsMode;
    m.infoHeader.opColor = settings_.graphicsColor;
    m.infoHeader.kept.order = {fourcc("gmin"), fourcc("text")};
    m.infoHeader.kept.unknown = {RawAtom{fourcc("text"), identityMatrix()}};
    DataReference self;
    self.resolvedPath = path;
    m.dataReferences.push_back(self);

    SampleTable& s = m.samples;
    s.descriptions.push_back(encodeTextDescription(settings_.description));
    s.timeToSample = durations_;
    s.sampleCount = uint32_t(sizes_.size());
    const bool sameSize =
        std::all_of(sizes_.begin(), sizes_.end(), [&](uint32_t v) { return v == sizes_.front(); });
    // all_of is true for an empty list, so the emptiness test is what keeps front() from being
    // called on it.
    if (sameSize && !sizes_.empty())
        s.constantSampleSize = sizes_.front();
    else
        s.sampleSizes = sizes_;
    uint64_t offset = dataStart;
    for (size_t i = 0; i < sizes_.size(); ++i) {
        if (i % samplesPerChunk == 0)
            s.chunkOffsets.push_back(offset);
        offset += sizes_[i];
    }
    // One entry describes all the full chunks, and a second is needed when the last chunk is
    // shorter. 600 samples give {1, 256, 1} and {3, 88, 1}; 512 need just the first, and 200 give
    // {1, 200, 1}.
    const uint32_t n = s.sampleCount;
    if (n > 0)
        s.sampleToChunk.push_back({1, std::min(n, samplesPerChunk), 1});
    if (n > samplesPerChunk && n % samplesPerChunk != 0)
        s.sampleToChunk.push_back({uint32_t(s.chunkOffsets.size()), n % samplesPerChunk, 1});
    // offset is now the end of the data, so 64-bit offsets are chosen even if only the tail of the
    // last chunk lies beyond 4 GiB.
    s.chunkOffsets64 = offset > 0xFFFFFFFFu;
    movie.tracks.push_back(std::move(t));
    return movie;
}

Status TextTrackBuilder::save(const std::string& path, Movie& movie) const {
    ByteWriter head;
    head.bytes(fileStart(Movie{}));
    // A size field of 1 announces a 64-bit size after the type, which makes the header 16 bytes
    // instead of 8. head.size() includes whichever form was written, so the chunk offsets come out
    // right in both cases.
    if (data_.size() + 8 > 0xFFFFFFFFu) {
        head.u32(1);
        head.u32(fourcc("mdat"));
        head.u64(16 + data_.size());
    } else {
        head.u32(uint32_t(8 + data_.size()));
        head.u32(fourcc("mdat"));
    }
    Movie built = buildMovie(path, head.size());
    const Bytes moov = writeMovieAtom(built);

    if (Status st = writeFilePieces(
            path,
            {{head.buffer().data(), head.size()}, {data_.data(), data_.size()}, {moov.data(), moov.size()}});
        !st)
        return st;
    movie = std::move(built);
    return Status::success();
}

}  // namespace mov
