#pragma once
// Opens an address in the user's browser or mail program. Tests replace the opener so that
// nothing is launched.

#include <QString>
#include <functional>

namespace controls {

void ShowURL(const QString& url);

// Replaces what ShowURL does and returns the previous opener; an empty one restores the
// system's.
using UrlOpener = std::function<void(const QString& url)>;
UrlOpener SetUrlOpener(UrlOpener opener);

}  // namespace controls
