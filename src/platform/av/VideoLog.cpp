#include "platform/av/VideoLog.h"

Q_LOGGING_CATEGORY(lcVideo, "korvel.video")
