/*
 * Builds the addresses from string literals that the build defines; the web site needs no trailing
 * slash, because each page path starts with one.
 */
#include "state/ProductSite.h"

namespace ProductSite {

QString WebSite() {
    return QStringLiteral(KORVEL_WEB_SITE);
}

QString HomepageURL() {
    return WebSite() + QStringLiteral("/korvel.php");
}

QString DonateURL() {
    return WebSite() + QStringLiteral("/donate.php");
}

QString FeedbackURL() {
    return QStringLiteral("mailto:") + QStringLiteral(KORVEL_FEEDBACK_MAIL);
}

QString UpdateServer() {
    return QStringLiteral(KORVEL_UPDATE_SERVER);
}

}  // namespace ProductSite
