/*
 * Sends an address to the opener in one process-wide slot, or to the desktop's services while that
 * slot is empty.
 */
#include "controls/ShowURL.h"

#include <QDesktopServices>
#include <QUrl>
#include <utility>

namespace controls {
namespace {
UrlOpener& CurrentOpener() {
    static UrlOpener opener;
    return opener;
}
}  // namespace

void ShowURL(const QString& url) {
    if (CurrentOpener())
        CurrentOpener()(url);
    else
        QDesktopServices::openUrl(QUrl(url));
}

UrlOpener SetUrlOpener(UrlOpener opener) {
    return std::exchange(CurrentOpener(), std::move(opener));
}

}  // namespace controls
