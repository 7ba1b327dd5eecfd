/*
 * Holds the update check's decisions as plain functions of their arguments, with no stored state.
 * RequestUrl forms the question, ReadReply cuts the answer into ten text fields, and NewerOnServer
 * and AcceptableDownloadUrl judge those fields.
 */
#include "support/UpdateLogic.h"

#include <QUrlQuery>

#include "controls/NumericText.h"

namespace update {

bool IsItTimeToCheck(const QDateTime& now, const QDateTime& lastCheck) {
    const qint64 nowSeconds = now.toSecsSinceEpoch();
    const qint64 lastSeconds = lastCheck.toSecsSinceEpoch();
    // Exactly 259200 seconds is not yet due; 259201 is. A missing or unreadable date is invalid
    // and makes the check due.
    return !lastCheck.isValid() || lastSeconds > nowSeconds || nowSeconds > lastSeconds + kCheckInterval;
}

bool ValidInstallationId(const QString& id) {
    if (id.size() != 8)
        return false;
    for (QChar c : id)
        if (!c.isDigit() && !(c.toUpper() >= u'A' && c.toUpper() <= u'F'))
            return false;
    return true;
}

QUrl RequestUrl(const QString& server, const QString& id, const QString& version) {
    QUrl url(server + QStringLiteral("/Kvrl/index.php"));
    QUrlQuery query;
    // Encoded beforehand, so a plus sign in a value travels as %2B and cannot be read as a space.
    query.addQueryItem(QStringLiteral("ID"), QString::fromLatin1(QUrl::toPercentEncoding(id)));
    query.addQueryItem(QStringLiteral("version"), QString::fromLatin1(QUrl::toPercentEncoding(version)));
    url.setQuery(query);
    return url;
}

std::optional<ReplyFields> ReadReply(const QByteArray& reply) {
    QString text = QString::fromUtf8(reply);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    if (!text.startsWith(QStringLiteral("update"), Qt::CaseInsensitive))
        return std::nullopt;
    // Pairs go first: replacing single line feeds before them would turn each "\r\n" into two
    // carriage returns.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    text.replace(u'\n', u'\r');
    const QStringList parts = text.split(u'*');
    ReplyFields fields;
    // A short reply is accepted: "update*x*2.4" fills [0] to [2] and leaves the rest empty.
    for (int i = 0; i < 10 && i < parts.size(); ++i)
        fields[size_t(i)] = parts[i];
    // Fields 4 to 9 are an address and numbers: a line end or blank around them is no part of them.
    for (size_t i = 3; i < 9; ++i)
        fields[i] = fields[i].trimmed();
    return fields;
}

namespace {

// An empty field counts as 0, while text that is not numeric gives nothing and makes NewerOnServer
// answer false.
std::optional<double> Number(const QString& field) {
    const std::string text = (field.isEmpty() ? QStringLiteral("0") : field).toStdString();
    if (!controls::IsNumeric(text))
        return std::nullopt;
    return controls::Val(text);
}

// A missing letter means a final release, 3; a letter other than a or b ranks lowest, 0.
int StageCode(const QString& field) {
    if (field.isEmpty())
        return 3;
    const QString letter = field.toLower();
    return letter == u"a" ? 1 : letter == u"b" ? 2 : 0;
}

}  // namespace

bool NewerOnServer(const ReplyFields& fields, const Version& running) {
    const std::optional<double> major = Number(fields[4]), minor = Number(fields[5]), bug = Number(fields[6]),
                                nonRelease = Number(fields[8]);
    if (!major || !minor || !bug || !nonRelease)
        return false;
    const double offered[] = {*major, *minor, *bug, double(StageCode(fields[7])), *nonRelease};
    const double current[] = {double(running.major), double(running.minor), double(running.bug),
                              double(running.stage), double(running.nonRelease)};
    // The first difference decides. Against a running 2.3.1 final, 2.4.0 wins at the second place,
    // 4 over 3, and 2.3.1 beta loses at the fourth, 2 against 3. Equal versions are not newer.
    for (int i = 0; i < 5; ++i)
        if (offered[i] != current[i])
            return offered[i] > current[i];
    return false;
}

bool AcceptableDownloadUrl(const QString& url, const QString& server) {
    const QUrl link(url, QUrl::StrictMode);
    const QUrl home(server);
    // The empty-host test matters when the server has no host either, as two empty hosts would
    // compare equal.
    return link.isValid() && link.scheme() == u"https" && !link.host().isEmpty() &&
           link.host().compare(home.host(), Qt::CaseInsensitive) == 0;
}

}  // namespace update
