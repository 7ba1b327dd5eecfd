// The update check's rules without network or display.

#include <gtest/gtest.h>

#include <QUrlQuery>

#include "support/UpdateLogic.h"

namespace update {
namespace {

// Checks the functions that decide when to ask, what to send, how to read the reply and which link
// to open. They take the time, the reply, the running version and the server as arguments, so no
// fixture, clock or network is needed. A reply is text split at asterisks: ReadReply gives the
// fields, and NewerOnServer compares the numbers and the stage among them with a Version.
TEST(UpdateLogic, ACheckIsDueAfterThreeDaysOrWhenTheLastOneLiesAhead) {
    // A fixed time keeps the limits exact to the second.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000);
    EXPECT_FALSE(IsItTimeToCheck(now, now.addSecs(-kCheckInterval)));  // exactly three days: not yet
    EXPECT_TRUE(IsItTimeToCheck(now, now.addSecs(-kCheckInterval - 1)));
    EXPECT_FALSE(IsItTimeToCheck(now, now.addSecs(-60)));
    EXPECT_TRUE(IsItTimeToCheck(now, now.addSecs(3600)));  // a clock set back
    // An invalid date stands for no check so far, which counts as due.
    EXPECT_TRUE(IsItTimeToCheck(now, QDateTime()));
}

TEST(UpdateLogic, TheInstallationIdIsEightHexDigits) {
    for (const char* good : {"0123ABCD", "deadbeef", "00000000"})
        EXPECT_TRUE(ValidInstallationId(QString::fromLatin1(good))) << good;
    // The last three have eight characters, so it is the letter G, the space and the signs that
    // refuse them and not the length.
    for (const char* bad : {"", "0123ABC", "0123ABCDE", "0123ABCG", "12 4ABCD", "1&a=b#cd"})
        EXPECT_FALSE(ValidInstallationId(QString::fromLatin1(bad))) << bad;
}

TEST(UpdateLogic, TheRequestCarriesBothValuesEncoded) {
    // Unencoded, the "&" in the version would add a third parameter and the "#" would end the
    // query; the count of two below would show it.
    const QUrl url = RequestUrl(QStringLiteral("https://updates.example.net"), QStringLiteral("0123ABCD"),
                                QStringLiteral("1.2 b3&x=#y"));
    EXPECT_EQ(url.scheme(), "https");
    EXPECT_EQ(url.host(), "updates.example.net");
    EXPECT_EQ(url.path(), "/Kvrl/index.php");
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItems().size(), 2);
    // Fully decoded, because Qt's default form may leave some characters as percent codes.
    EXPECT_EQ(query.queryItemValue("ID", QUrl::FullyDecoded), "0123ABCD");
    EXPECT_EQ(query.queryItemValue("version", QUrl::FullyDecoded), "1.2 b3&x=#y");
}

TEST(UpdateLogic, ARepliesFieldsAreReadAsTheyCome) {
    // The text at the end is field 9. Its line feed is dropped and the carriage return stays.
    const auto fields = ReadReply("update*x*2.0 final*https://h/d*2*0*0**0*Fixes, more\r\nand more");
    ASSERT_TRUE(fields);
    EXPECT_EQ((*fields)[2], "2.0 final");
    EXPECT_EQ((*fields)[3], "https://h/d");
    EXPECT_EQ((*fields)[4], "2");
    EXPECT_EQ((*fields)[7], "");
    EXPECT_EQ((*fields)[9], "Fixes, more\rand more");
    // Line ends and a byte-order mark around the parts that are numbers or an address.
    const auto trailing = ReadReply("\xEF\xBB\xBFUPDATE*x*v*https://h/d\n*1*2*3*b*4\n");
    ASSERT_TRUE(trailing);
    EXPECT_EQ((*trailing)[3], "https://h/d");
    EXPECT_EQ((*trailing)[8], "4");
    // This reply ends after field 8; the absent text reads as empty, so callers can index field 9
    // without asking.
    EXPECT_EQ((*trailing)[9], "");
    // A byte-order mark in front is passed over, but a space or a line end there is not.
    for (const char* refused : {"", "upd", " update*", "\nupdate*", "<html>update"})
        EXPECT_FALSE(ReadReply(refused)) << refused;
}

TEST(UpdateLogic, VersionsAreComparedInOrder) {
    // The fourth number ranks the stage: 3 for a final release, 2 for a beta. An empty stage field
    // in a reply means final.
    const Version final120{1, 2, 0, 3, 0};
    const Version beta120{1, 2, 0, 2, 0};
    const auto newer = [](const char* reply, const Version& running) {
        // The result is used without a test, so each reply given here must begin with "update*".
        return NewerOnServer(*ReadReply(QByteArray(reply)), running);
    };
    EXPECT_FALSE(newer("update****1*2*0**0", final120));  // the same
    EXPECT_FALSE(newer("update****1*2*0*b*0", final120));  // a beta of the same is older
    EXPECT_TRUE(newer("update****1*2*0**0", beta120));     // the final release of a beta
    EXPECT_FALSE(newer("update****1*2*0*B*0", beta120));
    EXPECT_FALSE(newer("update****1*2*0*x*0", final120));  // unknown stage counts as development
    EXPECT_TRUE(newer("update****1*2*1**0", final120));
    // The fraction counts: cut to 1 this would be 1.0.0, which is older than 1.2.0.
    EXPECT_TRUE(newer("update****1.5*0*0**0", final120));
    // The second number decides before the third is looked at, so 1.1.9 is older than 1.2.0.
    EXPECT_FALSE(newer("update****1*1*9**9", final120));
    EXPECT_FALSE(newer("update****one*9*9**9", final120));  // not a number
    EXPECT_TRUE(newer("update****2****", final120));       // empty numbers count as 0
}

TEST(UpdateLogic, OnlyHttpsLinksOnTheUpdateServerAreOpened) {
    const QString server = QStringLiteral("https://updates.example.net");
    EXPECT_TRUE(AcceptableDownloadUrl("https://updates.example.net/get/korvel.deb", server));
    // Host names are compared without regard to case.
    EXPECT_TRUE(AcceptableDownloadUrl("https://UPDATES.example.net/", server));
    // One address begins with the server's whole address and goes on to another host, so comparing
    // the beginnings of the texts would not do.
    for (const char* refused : {"", "http://updates.example.net/get", "https://evil.example.com/get",
                                "file:///etc/passwd", "javascript:alert(1)", "https://updates.example.net.evil.com/",
                                "/get/korvel.deb", "ftp://updates.example.net/"})
        EXPECT_FALSE(AcceptableDownloadUrl(QString::fromLatin1(refused), server)) << refused;
}

}  // namespace
}  // namespace update
