#pragma once
// The update check's rules that need no network and no display: when an automatic check is
// due, the request's address, reading the server's reply, comparing versions, and which
// download links may be opened.

#include <QDateTime>
#include <QString>
#include <QUrl>
#include <array>
#include <optional>

namespace update {

// Three days between automatic checks.
inline constexpr qint64 kCheckInterval = 259200;
// A reply is a few hundred bytes; anything much longer is not one.
inline constexpr qint64 kMaxReplyBytes = 64 * 1024;

// Due when more than three days have passed since the last check, or when the last check lies
// in the future (a clock set back, an edited file).
bool IsItTimeToCheck(const QDateTime& now, const QDateTime& lastCheck);

// Eight hexadecimal characters; anything else is drawn anew.
bool ValidInstallationId(const QString& id);

// server + "/Kvrl/index.php?ID=…&version=…", both values percent-encoded.
QUrl RequestUrl(const QString& server, const QString& id, const QString& version);

// The fields of a reply, 1 to 10 at [0] to [9]; a field the reply lacks is empty.
using ReplyFields = std::array<QString, 10>;
// Nothing when the reply does not begin with "update" (any case; a byte-order mark before it is
// skipped). Line ends become carriage returns; the number, stage and address fields are trimmed.
std::optional<ReplyFields> ReadReply(const QByteArray& reply);

struct Version {
    int major = 0, minor = 0, bug = 0;
    int stage = 3;  // 0 development, 1 alpha, 2 beta, 3 final release
    int nonRelease = 0;
};
// Whether the reply's fields 5 to 9 name a version newer than the running one; false when a
// number field is not a number.
bool NewerOnServer(const ReplyFields& fields, const Version& running);

// A download link is opened only when it is an https address on the update server's host.
bool AcceptableDownloadUrl(const QString& url, const QString& server);

}  // namespace update
