#include "platform/av/FfmpegSupport.h"

#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/mem.h>
}

namespace av {

std::string ffmpegErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

bool setExtradata(AVCodecContext& context, const mov::Bytes& extradata) {
    if (extradata.empty())
        return true;
    context.extradata = static_cast<uint8_t*>(av_mallocz(extradata.size() + AV_INPUT_BUFFER_PADDING_SIZE));
    if (!context.extradata)
        return false;
    std::memcpy(context.extradata, extradata.data(), extradata.size());
    context.extradata_size = int(extradata.size());
    return true;
}

uint32_t libavTag(mov::FourCC f) {
    return (f >> 24) | ((f >> 8) & 0xff00) | ((f << 8) & 0xff0000) | (f << 24);
}

AVCodecID codecOfTag(const AVCodecTag* table, uint32_t tag) {
    const AVCodecTag* const tables[] = {table, nullptr};
    return av_codec_get_id(tables, tag);
}

std::string noDecoderText(mov::FourCC format) {
    return "no decoder for '" + mov::fourccText(format) + "'";
}

}  // namespace av
