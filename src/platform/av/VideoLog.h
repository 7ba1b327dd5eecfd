#pragma once
// Where the picture code reports what it could not show: damaged samples, missing decoders.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcVideo)
