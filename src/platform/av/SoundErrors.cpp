/*
 * Holds one handler for the whole process, guarded by a mutex.
 */
#include "platform/av/SoundErrors.h"

#include <cstdio>
#include <mutex>

namespace av {
namespace {

std::mutex handlerMutex;
SoundErrorHandler handler;

}  // namespace

SoundErrorHandler setSoundErrorHandler(SoundErrorHandler h) {
    std::lock_guard lock(handlerMutex);
    std::swap(handler, h);
    return h;
}

void reportSoundError(const std::string& message) {
    // The lock stays held while the handler runs, so a handler must not call back into these two
    // functions.
    std::lock_guard lock(handlerMutex);
    if (handler)
        handler(message);
    else
        std::fprintf(stderr, "korvel: sound: %s\n", message.c_str());
}

}  // namespace av
