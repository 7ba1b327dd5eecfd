#pragma once
// The product's web site, feedback address and update server, as the build sets them.

#include <QString>

namespace ProductSite {

// Scheme and host, without a path ("https://…").
QString WebSite();
QString HomepageURL();
QString DonateURL();
QString FeedbackURL();
// Scheme and host of the update server; empty when the build names none.
QString UpdateServer();

}  // namespace ProductSite
