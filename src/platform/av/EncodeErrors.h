#pragma once
// libavcodec's and libavformat's error numbers as engine results.

#include <string>

#include "platform/mov/Status.h"

namespace av {

// `what` failed with `averror`; file-system errors keep their own code, others get `fallback`.
mov::Status encodeError(int averror, const std::string& what, int fallback = mov::ioErr);

}  // namespace av
