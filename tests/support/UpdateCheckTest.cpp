// The update check against a server of the test's own on the loopback address: replies that
// report a newer version or none, malformed, oversized, slow and failing replies, the download
// link, the schedule and the permission, and one check at a time.

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrlQuery>

#include "controls/ShowURL.h"
#include "state/StateFixture.h"
#include "support/UpdateCheck.h"

namespace {

// Runs the update check against a small HTTP server inside the test process. The fixture points
// KvlUpdateModule at that server and swaps the URL opener for one that just records, then puts
// both back in TearDown after a running check has ended. A test sets the server's mode and body,
// queues the buttons to press in messages.answers, and starts a check through check(), which
// drives a KvlUpdateThread directly, or through the module's own entry points. The server answers
// from the test's event loop, so outcomes that depend on a reply are read after qWaitFor has let
// that loop run.
class LocalServer : public QTcpServer {
  public:
    enum class Mode { Reply, Silent, Huge, Fail };
    Mode mode = Mode::Reply;
    QByteArray body;
    // The first line of what each read delivered, kept in silent mode too, so a test can count
    // requests that got no answer.
    QStringList requests;

    LocalServer() {
        // Port 0 lets the system choose a free port, so test programs running side by side do not
        // collide; base() reads the chosen one back.
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One signal can stand for several waiting connections, hence the loop. With the
            // socket as context, the inner connection ends when the socket does.
            while (QTcpSocket* socket = nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
        });
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }

  private:
    void answer(QTcpSocket* socket) {
        const QByteArray request = socket->readAll();
        requests << QString::fromLatin1(request.left(request.indexOf("\r\n")));
        QByteArray content = body;
        QByteArray status = "200 OK";
        switch (mode) {
            case Mode::Silent:
                // The socket stays open without a byte sent, so the client has to end the wait by
                // itself.
                return;
            case Mode::Huge:
                // Starts like a valid reply, so that its size and not its beginning is the reason
                // to refuse it: 7 bytes and then 1048576 more.
                content = "update*" + QByteArray(1 << 20, 'u');
                break;
            case Mode::Fail:
                status = "500 Internal Server Error";
                // The body starts as a valid reply does, which leaves the status as the reason to
                // fail.
                content = "update*****9*9*9**9";
                break;
            case Mode::Reply:
                break;
        }
        socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: " +
                      QByteArray::number(content.size()) + "\r\nConnection: close\r\n\r\n" + content);
        // Qt closes the connection after the pending bytes are written, so the reply is not cut
        // short.
        socket->disconnectFromHost();
    }
};

class UpdateCheckTest : public StateFixture {
  protected:
    void SetUp() override {
        StateFixture::SetUp();
        openState();
        previousServer_ = KvlUpdateModule::SetUpdateServer(server.base());
        previousOpener_ = controls::SetUrlOpener([this](const QString& url) { opened << url; });
        // A well-formed id, so that the checks send this one and do not draw another.
        KvlPrefsManager::SetPref(QStringLiteral("AppResources"), QStringLiteral("0123ABCD"));
    }
    void TearDown() override {
        // A check still running would otherwise meet a server that is gone and report to an opener
        // whose list is destroyed.
        ASSERT_TRUE(QTest::qWaitFor([] { return !KvlUpdateModule::AlreadyCheckingForUpdates(); }, 30000));
        controls::SetUrlOpener(std::move(previousOpener_));
        KvlUpdateModule::SetUpdateServer(previousServer_);
        StateFixture::TearDown();
    }
    // Runs one check to its end.
    void check(bool fromMenu, int32_t timeOut = 10) {
        auto* thread = new KvlUpdateThread;
        thread->AppName = QStringLiteral("Korvel");
        thread->URL = server.base() + QStringLiteral("/Kvrl/index.php?ID=0123ABCD&version=1.2.3");
        // True stands for a check the user asked for, false for an automatic one, which keeps its
        // failures to itself.
        thread->ShowMessageOnErrorOrFailure = fromMenu;
        thread->TimeOut = timeOut;
        bool finished = false;
        // Connected before Run, so that a check that ends at once is not missed.
        QObject::connect(thread, &KvlUpdateThread::Finished, [&finished] { finished = true; });
        thread->Run();
        // The wait is longer than the time-outs used here, so the check's own limit strikes first.
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 30000));
    }
    static QDateTime lastCheck() { return KvlPrefsManager::GetPref(QStringLiteral("LastUpdateCheck")).toDate(); }
    static bool automatic() { return KvlPrefsManager::GetPref(QStringLiteral("CheckForUpdateOnStartup")).toBoolean(); }
    // Takes the middle part of the last request line: "GET
    // /Kvrl/index.php?ID=0123ABCD&version=1.2.3 HTTP/1.1" gives "0123ABCD". At least one request
    // must have arrived.
    QString requestedId() const {
        const QString line = server.requests.last();  // "GET /path?query HTTP/1.1"
        return QUrlQuery(QUrl(line.section(u' ', 1, 1)).query()).queryItemValue(QStringLiteral("ID"));
    }

    LocalServer server;
    QStringList opened;

  private:
    QString previousServer_;
    controls::UrlOpener previousOpener_;
};

TEST_F(UpdateCheckTest, ANewerVersionOffersItsDownloadFromTheUpdateServer) {
    const QDateTime before = lastCheck();
    // The third field is the name shown to the user, while the numbers 2, 0, 0 after the link
    // decide that it is newer than 1.2.3. The "%1" shows that the server's text is not taken for a
    // placeholder when the message is put together.
    server.body = "update*x*2.0 final*https://127.0.0.1/get/korvel.deb*2*0*0**0*Faster %1 saves";
    messages.answers = {0};  // Download
    check(true);
    ASSERT_EQ(messages.shown.size(), 1u);
    const fw::Message& dialog = messages.shown[0];
    EXPECT_EQ(dialog.message, "Checking for Updates was successful.");
    EXPECT_EQ(dialog.explanation,
              "A new version of Korvel is available!\n\nYour Version: 1.2.3\nNew Version: 2.0 final\n\n"
              "Faster %1 saves");
    EXPECT_EQ(dialog.buttons, (QStringList{"Download", "Later"}));  // no "Disable" in a check asked for
    EXPECT_EQ(opened, QStringList{"https://127.0.0.1/get/korvel.deb"});
    EXPECT_GT(lastCheck(), before);
}

TEST_F(UpdateCheckTest, ALinkElsewhereGetsNoDownloadButton) {
    // In turn: the right host without https, https on another host, a local file, and no link at
    // all.
    for (const char* link : {"http://127.0.0.1/get", "https://elsewhere.example.com/get", "file:///etc/passwd", ""}) {
        server.body = QByteArray("update*x*2.0*") + link + "*2*0*0**0";
        messages.shown.clear();
        // Without a Download button the first button is "Later", so this answer must open nothing.
        messages.answers = {0};
        check(false);
        ASSERT_EQ(messages.shown.size(), 1u) << link;
        EXPECT_EQ(messages.shown[0].buttons, (QStringList{"Later", "Disable Version Check"})) << link;
    }
    EXPECT_TRUE(opened.isEmpty());
    // The automatic check's "Disable Version Check" turns automatic checks off.
    KvlPrefsManager::SetPref(QStringLiteral("CheckForUpdateOnStartup"), true);
    // The server still sends the last body of the loop, a newer version without a link, so button
    // 1 is "Disable Version Check".
    messages.answers = {1};
    check(false);
    EXPECT_FALSE(automatic());
}

TEST_F(UpdateCheckTest, TheSameVersionIsReportedOnlyToTheUserWhoAsked) {
    // The line end clings to the last number and must not spoil the comparison: 1, 2, 3 and a
    // final 0 equal the running version.
    server.body = "update*x*1.2.3*https://127.0.0.1/*1*2*3**0\r\n";
    check(false);
    EXPECT_TRUE(messages.shown.empty());
    check(true);
    EXPECT_EQ(messages.texts(),
              QStringList{"Checking for Updates was successful.\nYou are currently using the latest version of Korvel."});
}

TEST_F(UpdateCheckTest, FailuresAreReportedToTheUserAndDoNotPostponeTheNextCheck) {
    const QDateTime before = lastCheck();
    const QString couldNotCheck = QStringLiteral(
        "Could not check for the latest version of Korvel.\n\nPlease make sure, that your computer is connected to "
        "the internet.");
    // A reply long enough to judge but with a wrong beginning gets its own message; one that is
    // too short, too long or sent with an error status counts as no connection.
    const struct {
        LocalServer::Mode mode;
        QByteArray body;
        QString message;
    } cases[] = {
        {LocalServer::Mode::Reply, "<html>Not found</html>", QStringLiteral("Could not load Data.")},
        {LocalServer::Mode::Reply, "u", couldNotCheck},
        {LocalServer::Mode::Huge, {}, couldNotCheck},
        {LocalServer::Mode::Fail, {}, couldNotCheck},
    };
    // Each case runs twice, first as an automatic check that stays quiet, then as one asked for,
    // which shows exactly one message.
    for (const auto& c : cases) {
        server.mode = c.mode;
        server.body = c.body;
        messages.shown.clear();
        check(false);
        EXPECT_TRUE(messages.shown.empty()) << c.body.constData();
        check(true);
        EXPECT_EQ(messages.texts(), QStringList{c.message}) << c.body.constData();
    }
    // Eight failed checks have left the stored time alone, so the next automatic check stays due.
    EXPECT_EQ(lastCheck(), before);
}

TEST_F(UpdateCheckTest, ASilentServerEndsTheCheckAtItsTimeOut) {
    server.mode = LocalServer::Mode::Silent;
    // The server never answers, so the end can come from the time limit alone, here 1 instead of
    // the usual 10.
    check(true, 1);
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.texts().first().startsWith("Could not check"));
    EXPECT_FALSE(KvlUpdateModule::AlreadyCheckingForUpdates());
}

TEST_F(UpdateCheckTest, OneCheckAtATime) {
    // Silence keeps the first check running long enough for the others to meet it.
    server.mode = LocalServer::Mode::Silent;
    auto* first = new KvlUpdateThread;
    first->URL = server.base() + QStringLiteral("/Kvrl/index.php");
    first->TimeOut = 2;
    bool firstDone = false;
    QObject::connect(first, &KvlUpdateThread::Finished, [&firstDone] { firstDone = true; });
    first->Run();
    EXPECT_TRUE(KvlUpdateModule::AlreadyCheckingForUpdates());
    // Refused checks neither run nor end the running one's claim.
    AppUpdateModule::CheckForUpdate(false);
    EXPECT_TRUE(messages.shown.empty());
    AppUpdateModule::CheckForUpdate(true);
    EXPECT_EQ(messages.texts(), QStringList{"Korvel is already checking for updates."});
    // Runs the deletions that refused checks may have posted, so that the next line also covers
    // what their destruction does to the claim.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(KvlUpdateModule::AlreadyCheckingForUpdates());
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstDone; }, 30000));
    EXPECT_FALSE(KvlUpdateModule::AlreadyCheckingForUpdates());
    // One request at the most, which is the first check's own; the two refused ones sent nothing.
    EXPECT_LE(server.requests.size(), 1);
}

TEST_F(UpdateCheckTest, PermissionIsAskedOncePerVersionAndTheFirstCheckFollows) {
    // The same numbers as the running version, so the check that follows adds no message to the
    // question.
    server.body = "update*x*1.2.3**1*2*3**0";
    messages.answers = {0};  // Enable
    KvlUpdateModule::AppStarted();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].message, "Welcome to a New Version of Korvel !");
    EXPECT_EQ(messages.shown[0].buttons, (QStringList{"Enable", "Disable"}));
    EXPECT_TRUE(automatic());
    EXPECT_EQ(KvlPrefsManager::GetPref(QStringLiteral("VersionIAskedToEnableAutomaticUpdateCheck")).toText(), "1.2.3");
    ASSERT_TRUE(QTest::qWaitFor([this] { return !server.requests.isEmpty(); }, 30000));
    EXPECT_EQ(requestedId(), "0123ABCD");
    ASSERT_TRUE(QTest::qWaitFor([] { return !KvlUpdateModule::AlreadyCheckingForUpdates(); }, 30000));

    // The same version again: no question, and the check just made is not due for three days.
    messages.shown.clear();
    KvlUpdateModule::AppStarted();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(KvlUpdateModule::AlreadyCheckingForUpdates());
    // A last check in the future counts as due.
    KvlPrefsManager::SetPref(QStringLiteral("LastUpdateCheck"), QDateTime::currentDateTime().addDays(400));
    KvlUpdateModule::AppStarted();
    // This check is still running when the test ends; TearDown waits for it.
    EXPECT_TRUE(KvlUpdateModule::AlreadyCheckingForUpdates());
}

TEST_F(UpdateCheckTest, DisablingAtTheQuestionStartsNoCheck) {
    messages.answers = {1};  // Disable
    KvlUpdateModule::AppStarted();
    EXPECT_FALSE(automatic());
    EXPECT_FALSE(KvlUpdateModule::AlreadyCheckingForUpdates());
    EXPECT_TRUE(server.requests.isEmpty());
}

TEST_F(UpdateCheckTest, ADamagedInstallationIdIsDrawnAnewBeforeItIsSent) {
    // Put into the address as it is, the "&" would start another parameter and the "#" would cut
    // off the rest.
    KvlPrefsManager::SetPref(QStringLiteral("AppResources"), QStringLiteral("1&x=2#"));
    server.body = "update*x*1.2.3**1*2*3**0";
    KvlUpdateModule::CallVisible();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !server.requests.isEmpty(); }, 30000));
    const QString id = KvlPrefsManager::GetPref(QStringLiteral("AppResources")).toText();
    EXPECT_TRUE(update::ValidInstallationId(id)) << id.toStdString();
    // The id drawn is both stored and sent, so later checks carry the same one.
    EXPECT_EQ(requestedId(), id);
}

TEST_F(UpdateCheckTest, WithoutAnUpdateServerNothingIsSentAndTheMenuSaysSo) {
    KvlUpdateModule::SetUpdateServer(QString());  // the build's: none in the test build
    KvlUpdateModule::AppStarted();
    EXPECT_TRUE(messages.shown.empty());  // not even the question
    KvlUpdateModule::CallVisible();
    EXPECT_EQ(messages.texts(), QStringList{"This copy of Korvel has no update server to ask."});
    EXPECT_TRUE(server.requests.isEmpty());
}

}  // namespace
