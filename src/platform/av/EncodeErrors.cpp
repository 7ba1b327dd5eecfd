/*
 * Turns an FFmpeg error number into an engine status: disk-full, permission, missing-file and
 * out-of-memory errors get their own codes, the rest the caller's fallback, and FFmpeg's text is
 * appended to the caller's message.
 */
#include "platform/av/EncodeErrors.h"

#include <cerrno>

extern "C" {
#include <libavutil/error.h>
}

namespace av {

mov::Status encodeError(int averror, const std::string& what, int fallback) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(averror, text, sizeof text);
    int code = fallback;
    if (averror == AVERROR(ENOSPC))
        code = mov::dskFulErr;
    else if (averror == AVERROR(EACCES) || averror == AVERROR(EPERM) || averror == AVERROR(EROFS))
        code = mov::permErr;
    else if (averror == AVERROR(ENOENT))
        code = mov::fnfErr;
    else if (averror == AVERROR(ENOMEM))
        code = mov::memFullErr;
    return mov::Status::error(code, what + ": " + text);
}

}  // namespace av
