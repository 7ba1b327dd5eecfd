// libFuzzer target: bytes from a foreign file reach the import's rewrites (H.264/HEVC start codes
// to length prefixes with avcC/hvcC from the parameter sets, ADTS through aac_adtstoasc) as
// packets, and a whole import of the same bytes saved as a file (laced Matroska frames found in
// their block). Nothing may crash, hang, read out of bounds or use memory without bound, and the
// imported file must stay as it was.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/log.h>
}

#include "FileHolds.h"
#include "platform/av/ImportDescriptions.h"
#include "platform/av/ImportRewrite.h"
#include "platform/av/Importer.h"

namespace fs = std::filesystem;

namespace {

fs::path folder;  // this process's own, so that parallel jobs do not meet

// The bytes as the packets of one stream: cut where the last byte says (whole when it says 0),
// each packet padded as libavformat pads them. Parameters from the stream's extradata come first
// when the first byte asks for them.
void rewriteAsPackets(AVCodecID codec, const uint8_t* data, size_t size) {
    if (size < 2)
        return;
    AVCodecParameters* par = avcodec_parameters_alloc();
    par->codec_type = codec == AV_CODEC_ID_AAC ? AVMEDIA_TYPE_AUDIO : AVMEDIA_TYPE_VIDEO;
    par->codec_id = codec;
    par->format = codec == AV_CODEC_ID_AAC ? AV_SAMPLE_FMT_FLTP : data[1] % AV_PIX_FMT_NB;
    const size_t extradata = data[0] & 1 ? std::min<size_t>(data[0], size) : 0;
    if (extradata > 0 && codec != AV_CODEC_ID_AAC) {
        par->extradata = static_cast<uint8_t*>(av_mallocz(extradata + AV_INPUT_BUFFER_PADDING_SIZE));
        std::memcpy(par->extradata, data, extradata);
        par->extradata_size = int(extradata);
    }
    if (auto rewrite = av::packetRewriteFor(*par)) {
        const size_t cut = data[size - 1] ? size_t(data[size - 1]) * 16 : size;
        AVPacket* packet = av_packet_alloc();
        std::vector<uint8_t> out;
        for (size_t at = extradata; at < size; at += cut) {
            const size_t length = std::min(cut, size - at);
            if (av_new_packet(packet, int(length)) < 0)
                break;
            std::memcpy(packet->data, data + at, length);
            rewrite->rewrite(*packet, out);
            av_packet_unref(packet);
        }
        av_packet_free(&packet);
        // The record the stream gives becomes its description, as at the end of an import.
        const std::vector<uint8_t> configuration = rewrite->configuration();
        if (!configuration.empty()) {
            av_freep(&par->extradata);
            par->extradata =
                static_cast<uint8_t*>(av_mallocz(configuration.size() + AV_INPUT_BUFFER_PADDING_SIZE));
            std::memcpy(par->extradata, configuration.data(), configuration.size());
            par->extradata_size = int(configuration.size());
            std::string error;
            av::importedDescription(*par, error);
        }
    }
    avcodec_parameters_free(&par);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    av_log_set_level(AV_LOG_QUIET);
    folder = fs::temp_directory_path() / ("korvel-fuzz-import-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::atexit([] { fs::remove_all(folder); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (AVCodecID codec : {AV_CODEC_ID_H264, AV_CODEC_ID_HEVC, AV_CODEC_ID_AAC})
        rewriteAsPackets(codec, data, size);

    const fs::path input = folder / "input";
    const fs::path temporary = folder / "temporary";
    std::error_code ec;
    if (!fs::create_directories(temporary, ec) && ec)
        return 0;  // no room for the import's copies
    {
        std::ofstream out(input, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
        out.close();
        if (!out)
            return 0;  // no room for the input
    }
    mov::Movie movie;
    av::importMovieFile(input.string(), temporary.string(), movie);
    if (!fuzzing::FileHolds(input, data, size))
        std::abort();  // the user's file was changed
    fs::remove_all(temporary, ec);
    return 0;
}
