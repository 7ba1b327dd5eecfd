#pragma once
// Where the picture code reports what it could not show: damaged samples, missing decoders.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcVideo)
// What playback tells as it goes, such as the frames it skipped because they came too late.
Q_DECLARE_LOGGING_CATEGORY(lcPlayback)
