/*
 * Reads a foreign media file with libavformat and builds a movie whose samples point either into
 * that file or into a copy made in a temporary folder. Import::run fixes the order: open, choose
 * streams, read every packet, finish and commit the copy if there is one, then build the tracks. A
 * stream starts out referring to the source unless its packets must be rewritten, and its first
 * packet not found there whole moves the entire stream to the copy, which all such streams share.
 * Streams that a movie cannot hold are dropped with a reason in the report, and the import fails
 * when no stream, or none of the pictures, is left.
 */
#include "platform/av/Importer.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/intreadwrite.h>
}

#include "platform/av/CopyWriter.h"
#include "platform/av/FfmpegSupport.h"
#include "platform/av/ImportRewrite.h"
#include "platform/av/ImportTrack.h"
#include "platform/mov/FileIO.h"
#include "platform/mov/MovieFile.h"

namespace av {
namespace {

namespace fs = std::filesystem;

// A container may put some bytes of framing between a packet's position and its data (a Matroska
// block header and the sizes of its laced frames); the data is looked for this far past the
// position.
constexpr size_t kFramingSlack = 256;

struct InputCloser {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
using Input = std::unique_ptr<AVFormatContext, InputCloser>;

struct PacketFree {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};

mov::Status openInput(const std::string& path, Input& input) {
    routeFfmpegLog();
    AVFormatContext* context = nullptr;
    if (int e = avformat_open_input(&context, path.c_str(), nullptr, nullptr); e < 0)
        return mov::Status::error(mov::noMovieFound,
                                  "\"" + path + "\" is not a movie or media file: " + ffmpegErrorText(e));
    // Owned from here on, so the context is closed if reading the stream information fails. A
    // failed avformat_open_input frees its context itself.
    input.reset(context);
    if (int e = avformat_find_stream_info(context, nullptr); e < 0)
        return mov::Status::error(mov::invalidMovie,
                                  "the streams of \"" + path + "\" cannot be read: " + ffmpegErrorText(e));
    return {};
}

// The source read ahead in large blocks: one read for each packet would cost more than comparing
// its bytes. Each stream reads ahead in a window of its own, since a fragmented file keeps each
// stream's packets in runs of their own; where streams interleave, one stream's window mostly
// holds the other's next packets too.
class SourceWindows {
  public:
    SourceWindows(mov::InputFile& source, size_t streams) : source_(source), windows_(streams) {}

    mov::InputFile& file() { return source_; }

    // The `n` bytes at `offset`, read into the stream's window when no window holds them; valid
    // until the next call. Null when they cannot be read.
    const uint8_t* at(size_t stream, uint64_t offset, size_t n) {
        // Every window is tried, not just the stream's own, so interleaved streams share what was
        // read. The start is compared first because the subtraction is unsigned and would wrap.
        for (const Window& w : windows_)
            if (offset >= w.start && offset - w.start + n <= w.length)
                return w.bytes.data() + (offset - w.start);
        if (offset > source_.size())
            return nullptr;
        Window& w = windows_[stream];
        // At least `n` bytes are asked for, normally a whole block, and near the end of the file
        // only what is left. The check above keeps the subtraction from wrapping.
        const size_t length = size_t(std::min<uint64_t>(std::max(n, kReadBlock), source_.size() - offset));
        // The buffer only grows: zeroing it anew would cost as much as reading it.
        if (w.bytes.size() < length)
            w.bytes.resize(length);
        // The window counts as empty while it is being filled; after a failed read it would
        // otherwise still claim to hold its former range.
        w.length = 0;
        // A length below `n` means the file ends before the wanted bytes do.
        if (length < n || !source_.readAt(offset, w.bytes.data(), length))
            return nullptr;
        w.start = offset;
        w.length = length;
        return w.bytes.data();
    }

  private:
    static constexpr size_t kReadBlock = size_t(1) << 20;
    struct Window {
        std::vector<uint8_t> bytes;
        uint64_t start = 0;
        size_t length = 0;
    };
    // Only referred to: the file must outlive the windows.
    mov::InputFile& source_;
    std::vector<Window> windows_;
};

// Where the packet's bytes lie whole in the source, if they do: at or past `from`, which is the
// packet's position, or the end of the frame before it in the same laced block.
std::optional<uint64_t> placeInSource(SourceWindows& source, size_t stream, const AVPacket& packet,
                                      uint64_t from) {
    if (from >= source.file().size())
        return std::nullopt;
    // Checked in this order so that the unsigned subtraction cannot wrap, and a packet reaching
    // past the end of the file is turned down before anything is read.
    const uint64_t available = source.file().size() - from;
    const size_t size = size_t(packet.size);
    if (available < size)
        return std::nullopt;
    // Near the end of the file the slack shrinks to what is there.
    const size_t length = size_t(std::min<uint64_t>(available, size + kFramingSlack));
    const uint8_t* window = source.at(stream, from, length);
    if (!window)
        return std::nullopt;
    // Each shift within the slack is tried and the first full match wins. For a packet at position
    // 1000 with seven bytes of framing, k = 7 matches and the place is 1007. Data that the demuxer
    // has altered matches nowhere, and the caller then copies the stream.
    for (size_t k = 0; k + size <= length; ++k) {
        if (std::memcmp(window + k, packet.data, size) == 0)
            return from + k;
    }
    return std::nullopt;
}

// Rounded up, so that the amount named is never too small: 1 byte reads as 1 MB, 1048577 bytes as
// 2 MB.
std::string megabytes(uint64_t bytes) {
    return std::to_string((bytes + (1 << 20) - 1) >> 20) + " MB";
}

// With stem "clip" the names tried are "clip.media", "clip 2.media", "clip 3.media" and so on,
// until one does not exist.
std::string uniquePath(const std::string& folder, const std::string& stem, const std::string& extension) {
    fs::path candidate = fs::path(folder) / (stem + extension);
    for (int n = 2; fs::exists(candidate); ++n)
        candidate = fs::path(folder) / (stem + " " + std::to_string(n) + extension);
    return candidate.string();
}

// The state of one import, meant for a single call of run. The steps hand results on through the
// members: streams_ is filled by chooseStreams, extended and thinned by readPackets and read by
// buildMovie.
class Import {
  public:
    // The path is made absolute because it goes into the movie as the place of the media, and
    // because a stream's mediaFile is compared with it to see whether copying has begun.
    Import(const std::string& path, const std::string& folder, ImportReport& report)
        : path_(fs::absolute(path).lexically_normal().string()), folder_(folder), report_(report) {}

    mov::Status run(mov::Movie& movie) {
        mov::Status s = openInput(path_, input_);
        if (s)
            s = chooseStreams();
        if (s)
            s = readPackets();
        // The writer is finished before the file is committed, so that whatever it still holds
        // gets into the file.
        if (s && copy_)
            s = spaceMessage(writer_->finish());
        if (s && copy_)
            s = spaceMessage(copy_->commit());
        if (!s)
            return s;
        // Set only on success, as is `movie`; the list of streams left out and the refusal may be
        // filled on failure too.
        report_.referencesSource = !copy_;
        report_.copiedMedia = copy_ ? copyPath_ : std::string();
        movie = buildMovie();
        return {};
    }

  private:
    struct Entry {
        ImportedStream stream;
        bool referenced = true;                  // every packet so far lies whole in the source
        std::unique_ptr<PacketRewrite> rewrite;  // the packets' bytes are stored in another form
        // Frames laced into one block share a position, so the search for the next one has to
        // start where the last one ended.
        int64_t lastPosition = -1;               // of the packet before, and where its bytes end
        uint64_t lastEnd = 0;
        size_t window = 0;  // the stream's own window onto the source
    };

    mov::Status chooseStreams() {
        for (unsigned i = 0; i < input_->nb_streams; ++i) {
            const AVStream* st = input_->streams[i];
            const AVCodecParameters& par = *st->codecpar;
            // A cover picture is stored as a video stream but does not count, so a song with
            // artwork is not refused for lacking video.
            hasPicture_ = hasPicture_ || (par.codec_type == AVMEDIA_TYPE_VIDEO &&
                                          !(st->disposition & AV_DISPOSITION_ATTACHED_PIC));
            ImportedStream s;
            auto rewrite = packetRewriteFor(par);
            // A stream to be rewritten has no usable configuration yet; its description is made by
            // describeRewritten once all packets are read.
            if (!rewrite) {
                std::string error;
                auto description = importedDescription(par, error);
                if (!description) {
                    leaveOut(int(i), error);
                    continue;
                }
                s.description = std::move(*description);
            }
            s.video = par.codec_type == AVMEDIA_TYPE_VIDEO;
            s.width = par.width;
            s.height = par.height;
            s.sampleRate = par.sample_rate;
            s.frameSize = par.frame_size;
            s.timeBase = st->time_base;
            s.mediaFile = path_;
            Entry entry;
            entry.stream = std::move(s);
            // Rewritten bytes do not exist in the source, so such a stream is copied from its
            // first packet on.
            entry.referenced = !rewrite;
            entry.rewrite = std::move(rewrite);
            // The entry's place in streams_ at this moment. It stays below the number of windows,
            // as entries are removed only after reading is over.
            entry.window = streams_.size();
            // The file's own stream index is kept alongside, because streams left out make the two
            // numberings differ.
            streams_.emplace_back(int(i), std::move(entry));
        }
        return refuseWhenNothingIsLeft();
    }

    // Produces lines such as "sound stream 1 (vorbis): " followed by the reason.
    void leaveOut(int index, const std::string& why) {
        const AVCodecParameters& par = *input_->streams[index]->codecpar;
        const char* kind = par.codec_type == AVMEDIA_TYPE_VIDEO   ? "video"
                           : par.codec_type == AVMEDIA_TYPE_AUDIO ? "sound"
                                                                  : "other";
        report_.leftOut.push_back(std::string(kind) + " stream " + std::to_string(index) + " (" +
                                  avcodec_get_name(par.codec_id) + "): " + why);
    }

    // A file whose every stream, or every picture stream, is left out is not opened.
    mov::Status refuseWhenNothingIsLeft() {
        mov::Status s = whyNothingIsLeft();
        // The refusal is set only when streams were left out for a reason; a file without any
        // streams gives just the error.
        if (!s && !report_.leftOut.empty())
            report_.refusal = s.message;
        return s;
    }

    mov::Status whyNothingIsLeft() const {
        std::string reasons;
        for (const auto& line : report_.leftOut)
            reasons += "\n" + line;
        if (streams_.empty())
            return mov::Status::error(
                mov::invalidMovie,
                "\"" + path_ + "\" has no video or sound that a movie can hold:" + reasons);
        const bool picture = std::any_of(streams_.begin(), streams_.end(),
                                         [](const auto& e) { return e.second.stream.video; });
        // A film without its pictures is refused even if its sound could be kept. A file that
        // never had a real video stream passes.
        if (hasPicture_ && !picture)
            return mov::Status::error(mov::invalidMovie,
                                      "the video of \"" + path_ + "\" cannot be held in a movie:" + reasons);
        return {};
    }

    // Null for a stream that was left out, whose packets are then skipped. The pointer holds
    // during reading because streams_ does not change until the loop is done.
    Entry* entryOf(int index) {
        for (auto& [i, e] : streams_)
            if (i == index)
                return &e;
        return nullptr;
    }

    // The bytes the movie stores for the packet; empty for a packet that is not kept.
    static const uint8_t* storedBytes(Entry& entry, const AVPacket& packet, std::vector<uint8_t>& rewritten,
                                      size_t& size) {
        // The result points into the packet or into `rewritten`, so it lasts only until either is
        // used for the next packet.
        size = 0;
        if (packet.size <= 0)
            return nullptr;
        if (!entry.rewrite) {
            size = size_t(packet.size);
            return packet.data;
        }
        // A packet that cannot be rewritten is dropped without ending the import.
        if (!entry.rewrite->rewrite(packet, rewritten))
            return nullptr;
        size = rewritten.size();
        return rewritten.data();
    }

    static void noteSkippedSamples(ImportedStream& stream, const AVPacket& packet) {
        if (stream.video)
            return;
        size_t size = 0;
        const uint8_t* skip = av_packet_get_side_data(&packet, AV_PKT_DATA_SKIP_SAMPLES, &size);
        // The side data starts with two little-endian 32-bit counts: samples to skip at the start,
        // then at the end.
        const bool has = skip && size >= 8;
        // Works only if called before the packet is added, since the empty list is what marks the
        // first packet.
        if (has && stream.packets.empty())
            stream.skipStart = AV_RL32(skip);
        // Overwritten by each packet, so the value that stays is the last packet's: padding
        // matters only at the very end.
        stream.skipEnd = has ? AV_RL32(skip + 4) : 0;
    }

    // A raw stream's packets carry no times: each is decoded when the one before it ends.
    static void timeUntimed(const ImportedStream& stream, ImportedPacket& p) {
        if (p.dts != AV_NOPTS_VALUE || p.pts != AV_NOPTS_VALUE)
            return;
        const ImportedPacket* before = stream.packets.empty() ? nullptr : &stream.packets.back();
        // With durations of 1024 the times become 0, 1024, 2048. The presentation time stays
        // unset, and timingOf then takes it as equal to the decode time. This too has to run
        // before the packet is added.
        p.dts = before && before->dts != AV_NOPTS_VALUE ? before->dts + std::max<int64_t>(before->duration, 0)
                                                        : 0;
    }

    mov::Status readPackets() {
        mov::InputFile source;
        if (mov::Status s = source.open(path_); !s)
            return s;
        SourceWindows windows(source, streams_.size());
        // One packet is reused for the whole loop and freed on every way out, early returns
        // included.
        std::unique_ptr<AVPacket, PacketFree> packet(av_packet_alloc());
        std::vector<uint8_t> rewritten;
        // Declared outside the loop because its last value tells the end of the file from a read
        // error.
        int e;
        while ((e = av_read_frame(input_.get(), packet.get())) >= 0) {
            Entry* entry = entryOf(packet->stream_index);
            size_t size = 0;
            const uint8_t* bytes = entry ? storedBytes(*entry, *packet, rewritten, size) : nullptr;
            if (bytes) {
                // The offset is 0 for now; one of the two branches below sets it.
                ImportedPacket p{packet->pts, packet->dts,    packet->duration,
                                 0,           uint32_t(size), (packet->flags & AV_PKT_FLAG_KEY) != 0};
                if (entry->referenced) {
                    // If a block at position 5000 gave a frame of 100 bytes at 5010, the next
                    // frame with that position is searched from 5110. Starting at 5000 again could
                    // find an equal earlier frame.
                    const uint64_t from = packet->pos >= 0 && packet->pos == entry->lastPosition
                                              ? entry->lastEnd
                                              : uint64_t(std::max<int64_t>(packet->pos, 0));
                    // A negative position means that the demuxer does not know it, which counts as
                    // not found.
                    if (auto place = packet->pos >= 0 ? placeInSource(windows, entry->window, *packet, from)
                                                      : std::nullopt) {
                        p.offset = *place;
                        entry->lastPosition = packet->pos;
                        entry->lastEnd = *place + size;
                    } else {
                        // One miss settles it for the rest of the stream, since a track refers to
                        // a single media file.
                        entry->referenced = false;
                    }
                }
                // Tested anew instead of in an else, because the flag may have been cleared just
                // above and this packet then needs copying as well.
                if (!entry->referenced) {
                    // mediaFile still naming the source shows that this stream has not begun
                    // copying; startCopying changes it, so that runs once for each stream.
                    mov::Status s = entry->stream.mediaFile == path_ ? startCopying(entry->stream, source)
                                                                     : mov::Status{};
                    if (s) {
                        // Taken before the append, when the count of bytes so far is where this
                        // packet will begin.
                        p.offset = writer_->appended();
                        s = spaceMessage(writer_->append(bytes, size));
                    }
                    if (!s)
                        return s;
                }
                noteSkippedSamples(entry->stream, *packet);
                timeUntimed(entry->stream, p);
                entry->stream.packets.push_back(p);
            }
            // av_read_frame hands over a new reference each time, so it is dropped for skipped
            // packets too.
            av_packet_unref(packet.get());
        }
        if (e != AVERROR_EOF)
            return mov::Status::error(mov::ioErr,
                                      "\"" + path_ + "\" cannot be read to its end: " + ffmpegErrorText(e));
        for (auto it = streams_.begin(); it != streams_.end();) {
            // Packets come first: only a stream that has some is asked for its description.
            std::string why =
                it->second.stream.packets.empty() ? "it has no packets" : describeRewritten(*it);
            if (!why.empty()) {
                leaveOut(it->first, why);
                it = streams_.erase(it);
            } else {
                ++it;
            }
        }
        // Asked a second time, since the loop above may have removed the last stream or the last
        // picture.
        return refuseWhenNothingIsLeft();
    }

    // The description of a rewritten stream, from the configuration its packets gave; why not, if
    // there is none.
    std::string describeRewritten(std::pair<int, Entry>& indexed) const {
        Entry& entry = indexed.second;
        if (!entry.rewrite)
            return {};
        const std::vector<uint8_t> configuration = entry.rewrite->configuration();
        if (configuration.empty())
            return "its packets carry no decoder configuration";
        // The changes go into a private copy of the parameters, so those owned by the input stay
        // as they were.
        std::unique_ptr<AVCodecParameters, void (*)(AVCodecParameters*)> par(
            avcodec_parameters_alloc(), [](AVCodecParameters* p) { avcodec_parameters_free(&p); });
        if (!par || avcodec_parameters_copy(par.get(), input_->streams[indexed.first]->codecpar) < 0)
            return "it cannot be described";
        // The copy brought its own extradata, which has to be freed before the pointer is
        // replaced. av_freep also nulls it.
        av_freep(&par->extradata);
        // libavcodec expects zeroed padding behind extradata; extradata_size below leaves it out.
        par->extradata =
            static_cast<uint8_t*>(av_mallocz(configuration.size() + AV_INPUT_BUFFER_PADDING_SIZE));
        if (!par->extradata)
            return "it cannot be described";
        std::memcpy(par->extradata, configuration.data(), configuration.size());
        par->extradata_size = int(configuration.size());
        std::string error;
        // The same function as for streams stored as they are, now with the configuration that the
        // packets supplied.
        auto description = importedDescription(*par, error);
        if (!description)
            return error;
        entry.stream.description = std::move(*description);
        return {};
    }

    mov::Movie buildMovie() const {
        mov::Movie movie;
        movie.header.timeScale = kImportMovieScale;
        // Larger than any real start, so the first stream replaces it. refuseWhenNothingIsLeft has
        // made sure that there is one.
        double start = 1e300;
        for (const auto& [i, e] : streams_)
            start = std::min(start, streamStart(e.stream));
        for (const auto& [i, e] : streams_) {
            // The list's size before the push gives track numbers from 1. Every track gets the
            // same start, which keeps the streams in step with each other.
            movie.tracks.push_back(importedTrack(e.stream, uint32_t(movie.tracks.size() + 1), start));
            // The movie lasts as long as its longest track, offset included.
            movie.header.duration = std::max(movie.header.duration, movie.tracks.back().header.duration);
        }
        movie.header.nextTrackId = uint32_t(movie.tracks.size() + 1);
        return movie;
    }

    // From now on the stream's packets are copied into the temporary folder, those before too.
    mov::Status startCopying(ImportedStream& stream, mov::InputFile& source) {
        // The file and its writer are made for the first stream that needs them; later streams
        // append to the same file.
        if (!copy_) {
            std::error_code ec;
            const fs::space_info space = fs::space(folder_, ec);
            // Checked before anything is written. If the free space cannot be determined, the copy
            // is tried anyway, and a full disk shows up when writing.
            if (!ec && space.available < spaceNeeded())
                return noSpace();
            copyPath_ = uniquePath(folder_, fs::path(path_).stem().string(), ".media");
            copy_ = std::make_unique<mov::OutputFile>();
            const mov::Status created = copy_->create(copyPath_, mov::OutputFile::Durability::Scratch);
            if (!created)
                return spaceMessage(created);
            // The writer holds a plain pointer to the file, so it must not outlive copy_.
            writer_ = std::make_unique<CopyWriter>(
                [file = copy_.get()](const uint8_t* bytes, size_t size) { return file->write(bytes, size); });
        }
        std::vector<uint8_t> bytes;
        // Packets so far point into the source: each is read back from there, appended, and its
        // offset changed to its place in the copy. A rewritten stream has none yet, as it copies
        // from the start.
        for (auto& p : stream.packets) {
            bytes.resize(p.size);
            if (!source.readAt(p.offset, bytes.data(), bytes.size()))
                return mov::Status::error(mov::ioErr, "\"" + path_ + "\" cannot be read again");
            p.offset = writer_->appended();
            if (mov::Status s = spaceMessage(writer_->append(bytes.data(), bytes.size())); !s)
                return s;
        }
        // Set last, once every earlier packet has moved, because it redirects all of the stream's
        // offsets at once.
        stream.mediaFile = copyPath_;
        return {};
    }

    // What the copy may need: no more than the file holds.
    uint64_t spaceNeeded() const {
        std::error_code ec;
        const uintmax_t size = fs::file_size(path_, ec);
        // An unknown size counts as 0, so the check for free space then passes.
        return ec ? 0 : uint64_t(size);
    }

    mov::Status noSpace() {
        report_.refusal = noSpaceForCopy(folder_, spaceNeeded());
        return mov::Status::error(mov::dskFulErr, report_.refusal);
    }

    // A full disk is reported with the folder and the space needed, and noted as the refusal;
    // every other status passes through unchanged.
    mov::Status spaceMessage(const mov::Status& s) { return s.code == mov::dskFulErr ? noSpace() : s; }

    std::string path_, folder_;
    ImportReport& report_;
    bool hasPicture_ = false;  // the file has a video stream that is not a cover picture
    std::unique_ptr<mov::OutputFile> copy_;  // the packets that cannot be referred to in place
    std::unique_ptr<CopyWriter> writer_;     // into copy_; declared after it, so gone first
    std::string copyPath_;
    Input input_;
    // Pairs of the file's stream index and its entry, in file order, which is also the order of
    // the tracks.
    std::vector<std::pair<int, Entry>> streams_;
};

}  // namespace

std::string noSpaceForCopy(const std::string& folder, uint64_t bytesNeeded) {
    return "there is not enough space in the folder \"" + folder + "\" for a copy of the file: it needs up to " +
           megabytes(bytesNeeded) + ".";
}

mov::Status importMovieFile(const std::string& path, const std::string& temporaryFolder, mov::Movie& movie,
                            ImportReport* report) {
    // Lets Import write to a report in every case; without one from the caller the notes are
    // thrown away.
    ImportReport ignored;
    // The importer is a temporary, so the input is closed and the writer and copy file objects are
    // gone when the function returns.
    return Import(path, temporaryFolder, report ? *report : ignored).run(movie);
}

}  // namespace av
