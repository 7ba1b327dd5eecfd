#include "platform/av/Importer.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>

extern "C" {
#include <libavformat/avformat.h>
}

#include "platform/av/FfmpegSupport.h"
#include "platform/av/ImportTrack.h"
#include "platform/mov/FileIO.h"
#include "platform/mov/MovieFile.h"

namespace av {
namespace {

namespace fs = std::filesystem;

// A container may put a few bytes of framing between a packet's position and its data
// (a Matroska block header); the data is looked for this far past the position.
constexpr size_t kFramingSlack = 32;

struct InputCloser {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
using Input = std::unique_ptr<AVFormatContext, InputCloser>;

struct PacketFree {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};

mov::Status openInput(const std::string& path, Input& input) {
    AVFormatContext* context = nullptr;
    if (int e = avformat_open_input(&context, path.c_str(), nullptr, nullptr); e < 0)
        return mov::Status::error(mov::noMovieFound,
                                  "\"" + path + "\" is not a movie or media file: " + ffmpegErrorText(e));
    input.reset(context);
    if (int e = avformat_find_stream_info(context, nullptr); e < 0)
        return mov::Status::error(mov::invalidMovie,
                                  "the streams of \"" + path + "\" cannot be read: " + ffmpegErrorText(e));
    return {};
}

// Where the packet's bytes lie whole in the source, if they do.
std::optional<uint64_t> placeInSource(mov::InputFile& source, const AVPacket& packet,
                                      std::vector<uint8_t>& window) {
    if (packet.pos < 0 || uint64_t(packet.pos) >= source.size())
        return std::nullopt;
    const uint64_t available = source.size() - uint64_t(packet.pos);
    const size_t size = size_t(packet.size);
    if (available < size)
        return std::nullopt;
    window.resize(size_t(std::min<uint64_t>(available, size + kFramingSlack)));
    if (!source.readAt(uint64_t(packet.pos), window.data(), window.size()))
        return std::nullopt;
    for (size_t k = 0; k + size <= window.size(); ++k) {
        if (std::memcmp(window.data() + k, packet.data, size) == 0)
            return uint64_t(packet.pos) + k;
    }
    return std::nullopt;
}

std::string uniquePath(const std::string& folder, const std::string& stem, const std::string& extension) {
    fs::path candidate = fs::path(folder) / (stem + extension);
    for (int n = 2; fs::exists(candidate); ++n)
        candidate = fs::path(folder) / (stem + " " + std::to_string(n) + extension);
    return candidate.string();
}

class Import {
  public:
    Import(const std::string& path, const std::string& folder, ImportReport& report)
        : path_(fs::absolute(path).lexically_normal().string()), folder_(folder), report_(report) {}

    mov::Status run(mov::Movie& movie) {
        mov::Status s = openInput(path_, input_);
        if (s)
            s = chooseStreams();
        if (s)
            s = readPackets();
        if (!s)
            return s;
        if (std::all_of(streams_.begin(), streams_.end(),
                        [](const auto& e) { return e.second.referenced; })) {
            report_.referencesSource = true;
            movie = buildMovie();
            return {};
        }
        return copyIntoMovie(movie);
    }

  private:
    struct Entry {
        ImportedStream stream;
        bool referenced = true;  // every packet so far lies whole in the source
    };

    mov::Status chooseStreams() {
        for (unsigned i = 0; i < input_->nb_streams; ++i) {
            const AVStream* st = input_->streams[i];
            std::string error;
            auto description = importedDescription(*st->codecpar, error);
            if (!description) {
                report_.leftOut.push_back("stream " + std::to_string(i) + ": " + error);
                continue;
            }
            ImportedStream s;
            s.video = st->codecpar->codec_type == AVMEDIA_TYPE_VIDEO;
            s.width = st->codecpar->width;
            s.height = st->codecpar->height;
            s.sampleRate = st->codecpar->sample_rate;
            s.frameSize = st->codecpar->frame_size;
            s.timeBase = st->time_base;
            s.description = std::move(*description);
            s.mediaFile = path_;
            streams_.emplace_back(int(i), Entry{std::move(s)});
        }
        if (streams_.empty())
            return mov::Status::error(mov::invalidMovie,
                                      "\"" + path_ + "\" has no video or sound that a movie can hold");
        return {};
    }

    Entry* entryOf(int index) {
        for (auto& [i, e] : streams_)
            if (i == index)
                return &e;
        return nullptr;
    }

    mov::Status readPackets() {
        mov::InputFile source;
        if (mov::Status s = source.open(path_); !s)
            return s;
        std::unique_ptr<AVPacket, PacketFree> packet(av_packet_alloc());
        std::vector<uint8_t> window;
        int e;
        while ((e = av_read_frame(input_.get(), packet.get())) >= 0) {
            Entry* entry = entryOf(packet->stream_index);
            if (entry && packet->size > 0) {
                ImportedPacket p{packet->pts,
                                 packet->dts,
                                 packet->duration,
                                 0,
                                 uint32_t(packet->size),
                                 (packet->flags & AV_PKT_FLAG_KEY) != 0};
                if (entry->referenced) {
                    if (auto place = placeInSource(source, *packet, window))
                        p.offset = *place;
                    else
                        entry->referenced = false;
                }
                entry->stream.packets.push_back(p);
            }
            av_packet_unref(packet.get());
        }
        if (e != AVERROR_EOF)
            return mov::Status::error(mov::ioErr,
                                      "\"" + path_ + "\" cannot be read to its end: " + ffmpegErrorText(e));
        for (auto it = streams_.begin(); it != streams_.end();) {
            if (it->second.stream.packets.empty()) {
                report_.leftOut.push_back("stream " + std::to_string(it->first) + ": it has no packets");
                it = streams_.erase(it);
            } else {
                ++it;
            }
        }
        if (streams_.empty())
            return mov::Status::error(mov::invalidMovie, "\"" + path_ + "\" holds no packets");
        return {};
    }

    mov::Movie buildMovie() const {
        mov::Movie movie;
        movie.header.timeScale = kImportMovieScale;
        double start = 1e300;
        for (const auto& [i, e] : streams_)
            start = std::min(start, streamStart(e.stream));
        for (const auto& [i, e] : streams_) {
            movie.tracks.push_back(importedTrack(e.stream, uint32_t(movie.tracks.size() + 1), start));
            movie.header.duration = std::max(movie.header.duration, movie.tracks.back().header.duration);
        }
        movie.header.nextTrackId = uint32_t(movie.tracks.size() + 1);
        return movie;
    }

    // Writes the packets of the streams that cannot be referenced into files of their own,
    // then flattens the movie into the temporary folder.
    mov::Status copyIntoMovie(mov::Movie& movie) {
        const std::string stem = fs::path(path_).stem().string();
        std::vector<std::string> mediaFiles;
        struct Removal {
            std::vector<std::string>& files;
            ~Removal() {
                std::error_code ec;
                for (const auto& f : files)
                    fs::remove(f, ec);
            }
        } removal{mediaFiles};

        Input input;
        if (mov::Status s = openInput(path_, input); !s)
            return s;
        std::vector<std::pair<Entry*, std::unique_ptr<mov::OutputFile>>> outputs;
        std::vector<size_t> next(input->nb_streams, 0);
        for (auto& [i, e] : streams_) {
            if (e.referenced)
                continue;
            mediaFiles.push_back(uniquePath(folder_, stem + " stream " + std::to_string(i), ".media"));
            auto out = std::make_unique<mov::OutputFile>();
            if (mov::Status s = out->create(mediaFiles.back()); !s)
                return s;
            e.stream.mediaFile = mediaFiles.back();
            outputs.emplace_back(&e, std::move(out));
        }
        std::unique_ptr<AVPacket, PacketFree> packet(av_packet_alloc());
        while (av_read_frame(input.get(), packet.get()) >= 0) {
            const int index = packet->stream_index;
            for (auto& [entry, out] : outputs) {
                if (entry != entryOf(index) || packet->size <= 0)
                    continue;
                auto& packets = entry->stream.packets;
                if (next[size_t(index)] >= packets.size() ||
                    packets[next[size_t(index)]].size != uint32_t(packet->size))
                    return mov::Status::error(mov::ioErr,
                                              "\"" + path_ + "\" gave other packets when read again");
                packets[next[size_t(index)]++].offset = out->written();
                if (mov::Status s = out->write(packet->data, size_t(packet->size)); !s)
                    return s;
            }
            av_packet_unref(packet.get());
        }
        for (auto& [entry, out] : outputs)
            if (mov::Status s = out->commit(); !s)
                return s;

        const std::string target = uniquePath(folder_, stem, ".mov");
        mov::Status s = mov::saveSelfContainedMovie(buildMovie(), target);
        if (s)
            s = mov::openMovieFile(target, movie);
        if (s)
            report_.copiedMovie = target;
        return s;
    }

    std::string path_, folder_;
    ImportReport& report_;
    Input input_;
    std::vector<std::pair<int, Entry>> streams_;
};

}  // namespace

mov::Status importMovieFile(const std::string& path, const std::string& temporaryFolder, mov::Movie& movie,
                            ImportReport* report) {
    ImportReport ignored;
    return Import(path, temporaryFolder, report ? *report : ignored).run(movie);
}

}  // namespace av
