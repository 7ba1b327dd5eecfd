/*
 * Bridges FFmpeg's libraries to the program's own types and log. Routing the log installs a
 * callback once per process, and that callback then receives messages on whichever thread FFmpeg
 * logs from, so its unfinished text is kept per thread and needs no lock. The other functions are
 * stateless conversions of error codes, codec tags and configuration bytes.
 */
#include "platform/av/FfmpegSupport.h"

#include <QLoggingCategory>
#include <cstdarg>
#include <cstring>
#include <mutex>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
}

Q_LOGGING_CATEGORY(lcFfmpeg, "korvel.ffmpeg")

namespace av {

namespace {

// Encoders write a line in pieces, from their own threads: each thread gathers its line and
// hands it on whole.
void toProgramLog(void* context, int level, const char* format, va_list arguments) {
    level &= 0xff;  // the higher bits carry a tint for terminals
    if (level > av_log_get_level())
        return;
    thread_local std::string line;
    // FFmpeg reads and updates this between calls: it prints the context's prefix only when the
    // previous piece ended a line.
    thread_local int printPrefix = 1;
    // Most pieces fit the buffer; a longer one is formatted again, whole.
    const int prefixBefore = printPrefix;
    char piece[1024];
    va_list again;
    // The first formatting uses up the argument list, so the second attempt needs this copy, taken
    // beforehand.
    va_copy(again, arguments);
    const int length = av_log_format_line2(context, level, format, arguments, piece, sizeof piece, &printPrefix);
    if (length >= int(sizeof piece)) {
        std::string whole(size_t(length) + 1, '\0');
        // The first attempt has already changed the flag; without restoring it the repeated piece
        // could lose its prefix.
        printPrefix = prefixBefore;
        av_log_format_line2(context, level, format, again, whole.data(), int(whole.size()), &printPrefix);
        // Drops the terminating zero that the formatter needed room for: a length of 1024 takes
        // 1025 bytes.
        whole.pop_back();
        line += whole;
    } else if (length > 0) {
        line += piece;
    }
    va_end(again);
    if (line.empty() || line.back() != '\n')
        return;
    line.pop_back();
    if (level <= AV_LOG_ERROR)
        qCCritical(lcFfmpeg).noquote() << QString::fromStdString(line);
    else
        qCWarning(lcFfmpeg).noquote() << QString::fromStdString(line);
    line.clear();
}

}  // namespace

void routeFfmpegLog() {
    static std::once_flag once;
    std::call_once(once, [] {
        av_log_set_level(AV_LOG_WARNING);
        av_log_set_callback(toProgramLog);
    });
}

std::string ffmpegErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

bool setExtradata(AVCodecContext& context, const mov::Bytes& extradata) {
    if (extradata.empty())
        return true;
    // The context owns this memory, which must come from FFmpeg's allocator because FFmpeg frees
    // it. Zeroed allocation also clears the padding; extradata_size leaves the padding out.
    context.extradata = static_cast<uint8_t*>(av_mallocz(extradata.size() + AV_INPUT_BUFFER_PADDING_SIZE));
    if (!context.extradata)
        return false;
    std::memcpy(context.extradata, extradata.data(), extradata.size());
    context.extradata_size = int(extradata.size());
    return true;
}

// Reverses the four bytes: 0x61766331 ('avc1') becomes 0x31637661.
uint32_t libavTag(mov::FourCC f) {
    return (f >> 24) | ((f >> 8) & 0xff00) | ((f << 8) & 0xff0000) | (f << 24);
}

AVCodecID codecOfTag(const AVCodecTag* table, uint32_t tag) {
    // The lookup takes a list of tables ended by a null pointer.
    const AVCodecTag* const tables[] = {table, nullptr};
    return av_codec_get_id(tables, tag);
}

std::string noDecoderText(mov::FourCC format) {
    return "no decoder for '" + mov::fourccText(format) + "'";
}

}  // namespace av
