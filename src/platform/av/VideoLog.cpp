/*
 * Defines two logging categories; playback debug messages are off by default.
 */
#include "platform/av/VideoLog.h"

Q_LOGGING_CATEGORY(lcVideo, "korvel.video")
Q_LOGGING_CATEGORY(lcPlayback, "korvel.playback", QtInfoMsg)
