/*
 * Decides when to ask the update server for a newer version, sends the request and reports the
 * answer. AppStarted and CallVisible both lead to CheckForUpdate, which fills a KvlUpdateThread
 * and calls Run; reply signals then carry it to Analyze or Failed, and every path ends in Finish,
 * which frees the object. The pointer running names the check in progress and owner_ marks the
 * object that set it, so a second check neither sends a request nor clears the first one's mark.
 * Preferences keep the permission, the time of the last answered check and the installation
 * identifier.
 */
#include "support/UpdateCheck.h"

#include <QDateTime>
#include <QNetworkReply>
#include <QRandomGenerator>

#include "controls/ShowURL.h"
#include "platform/fw/Application.h"
#include "platform/fw/Dialogs.h"
#include "platform/fw/Message.h"
#include "prefs/KvlPrefsManager.h"
#include "state/KvlGlobalsText.h"
#include "state/ProductSite.h"

namespace {

const QString kAppName = QStringLiteral("Korvel");

// Null when no check is in progress. It has no lock, so checks must start and end on one thread.
KvlUpdateThread* running = nullptr;
QString serverOverride;

// Items go in marker order: the text for %1 first, then %2 and %3.
QString Fill(const QString& templ, std::initializer_list<QString> items) {
    std::vector<std::string> texts;
    for (const QString& item : items)
        texts.push_back(item.toStdString());
    return QString::fromStdString(KvlGlobals::FillWith(templ.toStdString(), texts));
}

QString Lines(std::initializer_list<QString> lines) {
    return QStringList(lines).join(fw::EndOfLine);
}

QString ShortVersion() {
    const fw::Application* app = fw::Application::Instance();
    return app ? app->ShortVersion() : QString();
}

// Without an application object this is 0.0.0; the stage keeps its default of 3, final release.
update::Version RunningVersion() {
    const fw::Application* app = fw::Application::Instance();
    update::Version version;
    if (app) {
        version.major = app->MajorVersion();
        version.minor = app->MinorVersion();
        version.bug = app->BugVersion();
    }
    return version;  // every build is a final release
}

// The installation identifier; one that is not eight hexadecimal characters is drawn anew.
QString InstallationId() {
    QString id = KvlPrefsManager::GetPref(QStringLiteral("AppResources")).toText();
    if (!update::ValidInstallationId(id)) {
        id.clear();
        // Each draw is 0 to 15 and gives one hexadecimal digit, 11 becoming "B", so the result has
        // eight characters and passes the test above on the next call.
        for (int i = 0; i < 8; ++i)
            id += QString::number(QRandomGenerator::global()->bounded(16), 16).toUpper();
        KvlPrefsManager::SetPref(QStringLiteral("AppResources"), id);
    }
    return id;
}

}  // namespace

namespace KvlUpdateModule {

bool AlreadyCheckingForUpdates() {
    return running != nullptr;
}

QString SetUpdateServer(const QString& server) {
    QString previous = serverOverride;
    serverOverride = server;
    return previous;
}

QString UpdateServer() {
    return serverOverride.isEmpty() ? ProductSite::UpdateServer() : serverOverride;
}

void AppStarted() {
    // Without an update server there is nothing to allow.
    if (UpdateServer().isEmpty())
        return;
    const QString asked = KvlPrefsManager::GetPref(QStringLiteral("VersionIAskedToEnableAutomaticUpdateCheck")).toText();
    // Asks again after each change of version: with "2.3" stored and 2.4 running, the texts differ
    // and the question appears.
    if (asked.compare(ShortVersion(), Qt::CaseInsensitive) != 0)
        GetPermission();
    // Read only after GetPermission, which writes this preference, so a user who has just chosen
    // Enable can get a check at this same start. Passing false keeps failures and "latest version"
    // silent.
    if (KvlPrefsManager::GetPref(QStringLiteral("CheckForUpdateOnStartup")).toBoolean() && IsItTimeToCheck())
        AppUpdateModule::CheckForUpdate(false);
}

void CallVisible() {
    AppUpdateModule::CheckForUpdate(true);
}

bool IsItTimeToCheck() {
    return update::IsItTimeToCheck(QDateTime::currentDateTime(),
                                   KvlPrefsManager::GetPref(QStringLiteral("LastUpdateCheck")).toDate());
}

void GetPermission() {
    fw::MessageDialog dialog;
    dialog.Message = Fill(kWelcomeToANewVersionMessage(), {kAppName});
    dialog.Explanation = Fill(kWelcomeToANewVersionExplanation(), {kAppName});
    dialog.ActionButton.Caption = kEnable();
    dialog.CancelButton.Caption = kDisable();
    dialog.CancelButton.Visible = true;
    // Any result other than the Enable button counts as a refusal.
    const bool enable = dialog.ShowModal() == &dialog.ActionButton;
    KvlPrefsManager::SetPref(QStringLiteral("CheckForUpdateOnStartup"), enable);
    // Stored whichever way the user answered; otherwise a refusal would bring the question back at
    // every start.
    KvlPrefsManager::SetPref(QStringLiteral("VersionIAskedToEnableAutomaticUpdateCheck"), ShortVersion());
}

QString kWelcomeToANewVersionMessage() {
    return QStringLiteral("Welcome to a New Version of %1 !");
}

QString kWelcomeToANewVersionExplanation() {
    // The user sees the host name alone, without scheme or path. The %1 markers stay in the text
    // for GetPermission to fill.
    const QString host = QUrl(UpdateServer()).host();
    return Lines({QStringLiteral("Would you like to enable the Automatic Check for Updates ?"), QString(),
                  QStringLiteral("%1 will connect periodically to the ") + host +
                      QStringLiteral(" server and check for new versions."),
                  QStringLiteral("(No personal data will be transmitted: only the version and an anonymous "
                                 "installation number.)")});
}

QString kEnable() {
    return QStringLiteral("Enable");
}

QString kDisable() {
    return QStringLiteral("Disable");
}

}  // namespace KvlUpdateModule

namespace AppUpdateModule {

void CheckForUpdate(bool showMessageOnErrorOrFailure) {
    // Nobody keeps this pointer: the object deletes itself through Finish.
    auto* check = new KvlUpdateThread;
    check->AppName = kAppName;
    const QString server = KvlUpdateModule::UpdateServer();
    // With no server the URL stays empty, which Run recognises, and no installation identifier is
    // drawn or stored.
    if (!server.isEmpty())
        check->URL = update::RequestUrl(server, InstallationId(), ShortVersion()).toString(QUrl::FullyEncoded);
    check->ShowMessageOnErrorOrFailure = showMessageOnErrorOrFailure;
    check->TimeOut = 10;
    check->Run();
}

}  // namespace AppUpdateModule

KvlUpdateThread::KvlUpdateThread() {
    deadline_.setSingleShot(true);
    // Aborting makes the reply emit finished with an error, so a timeout takes the same path to
    // Failed as a network fault.
    connect(&deadline_, &QTimer::timeout, this, [this] {
        if (reply_)
            reply_->abort();
    });
}

// Covers an object destroyed before Finish ran: a pointer left in running would dangle and turn
// away every later check.
KvlUpdateThread::~KvlUpdateThread() {
    if (owner_ && running == this)
        running = nullptr;
}

void KvlUpdateThread::Run() {
    if (running) {
        // The user asked: say why nothing more happens; the running check reports.
        if (ShowMessageOnErrorOrFailure)
            fw::MsgBox(Fill(QStringLiteral("%1 is already checking for updates."), {AppName}));
        // owner_ is still false here, so Finish leaves the other check's mark in place.
        Finish();
        return;
    }
    // Set together, as Finish and the destructor clear the mark only when both agree.
    running = this;
    owner_ = true;
    if (URL.isEmpty()) {
        if (ShowMessageOnErrorOrFailure)
            fw::MsgBox(Fill(QStringLiteral("This copy of %1 has no update server to ask."), {AppName}));
        Finish();
        return;
    }
    if (TimeOut == 0)
        TimeOut = 15;
    reply_ = network_.get(QNetworkRequest(QUrl(URL, QUrl::StrictMode)));
    connect(reply_, &QNetworkReply::readyRead, this, [this] {
        received_ += reply_->readAll();
        // Stops an oversized reply while it is still arriving. The abort leads to the finished
        // handler below, whose own size test also counts it as failed; 70,000 bytes, for instance,
        // exceed the limit of 65,536.
        if (received_.size() > update::kMaxReplyBytes)
            reply_->abort();
    });
    connect(reply_, &QNetworkReply::finished, this, [this] {
        // Stopped first, because the steps below may open a dialog and the deadline has no more
        // use once the reply is over.
        deadline_.stop();
        // Collects what arrived since the last readyRead, so the size test and Analyze see the
        // whole reply.
        received_ += reply_->readAll();
        const bool failed = reply_->error() != QNetworkReply::NoError || received_.size() > update::kMaxReplyBytes;
        // Deferred, since the reply is still emitting the signal that runs this handler.
        reply_->deleteLater();
        if (failed || received_.size() < 2)
            Failed();
        else
            Analyze(received_);
    });
    // The deadline is not restarted when data arrives, so it limits the whole request and not just
    // the silence between packets.
    deadline_.start(std::chrono::seconds(TimeOut));
}

void KvlUpdateThread::Failed() {
    if (ShowMessageOnErrorOrFailure)
        fw::MsgBox(Fill(k_CouldNotCheck(), {AppName}));
    Finish();
}

// Reads the reply, compares versions and shows the outcome. An automatic check shows a dialog only
// for a newer version; one the user asked for reports every result.
void KvlUpdateThread::Analyze(const QByteArray& reply) {
    const std::optional<update::ReplyFields> fields = update::ReadReply(reply);
    if (!fields) {
        if (ShowMessageOnErrorOrFailure)
            fw::MsgBox(k_CouldNotLoadData());
        Finish();
        return;
    }
    // Only a check that got an answer counts: after a failure the next start checks again.
    KvlPrefsManager::SetPref(QStringLiteral("LastUpdateCheck"), QDateTime::currentDateTime());
    DownloadURL = (*fields)[3];
    if (update::NewerOnServer(*fields, RunningVersion())) {
        fw::MessageDialog dialog;
        dialog.Message = k_CheckingSuccessful();
        // Field [2] is only shown to the user; the comparison uses [4] to [8].
        dialog.Explanation = Fill(k_NewVersionAvailable(), {AppName, ShortVersion(), (*fields)[2]});
        // Added after Fill, so a "%1" in the server's own text is not replaced.
        if (!(*fields)[9].isEmpty())
            dialog.Explanation += fw::EndOfLine + fw::EndOfLine + (*fields)[9];
        // Only a link to the update server's own pages is offered.
        const bool download = update::AcceptableDownloadUrl(DownloadURL, KvlUpdateModule::UpdateServer());
        // Without an acceptable link the action button becomes "Later" and the cancel button is
        // hidden, which is why the answer is tested together with download below.
        dialog.ActionButton.Caption = download ? k_Download() : k_Later();
        dialog.CancelButton.Caption = k_Later();
        dialog.CancelButton.Visible = download;
        dialog.AlternateActionButton.Caption = k_DisableVersionCheck();
        // Offered by automatic checks only; a user who asked for this check is not invited to
        // switch them off.
        dialog.AlternateActionButton.Visible = !ShowMessageOnErrorOrFailure;
        const fw::MessageDialogButton* answer = dialog.ShowModal();
        if (download && answer == &dialog.ActionButton)
            controls::ShowURL(DownloadURL);
        else if (answer == &dialog.AlternateActionButton)
            KvlPrefsManager::SetPref(QStringLiteral("CheckForUpdateOnStartup"), false);
    } else if (ShowMessageOnErrorOrFailure) {
        fw::MsgBox(k_CheckingSuccessful() + fw::EndOfLine + Fill(k_UsingLatestVersion(), {AppName}));
    }
    Finish();
}

// Clears the mark before emitting, so a listener on Finished can start the next check at once. The
// deletion is deferred because callers up the stack, including the reply's handler, are still
// running in this object.
void KvlUpdateThread::Finish() {
    if (owner_ && running == this)
        running = nullptr;
    emit Finished();
    deleteLater();
}

QString KvlUpdateThread::k_CouldNotCheck() {
    return Lines({QStringLiteral("Could not check for the latest version of %1."), QString(),
                  QStringLiteral("Please make sure, that your computer is connected to the internet.")});
}

QString KvlUpdateThread::k_CheckingSuccessful() {
    return QStringLiteral("Checking for Updates was successful.");
}

QString KvlUpdateThread::k_Download() {
    return QStringLiteral("Download");
}

QString KvlUpdateThread::k_Later() {
    return QStringLiteral("Later");
}

QString KvlUpdateThread::k_DisableVersionCheck() {
    return QStringLiteral("Disable Version Check");
}

QString KvlUpdateThread::k_UsingLatestVersion() {
    return QStringLiteral("You are currently using the latest version of %1.");
}

QString KvlUpdateThread::k_NewVersionAvailable() {
    return Lines({QStringLiteral("A new version of %1 is available!"), QString(), QStringLiteral("Your Version: %2"),
                  QStringLiteral("New Version: %3")});
}

QString KvlUpdateThread::k_CouldNotLoadData() {
    return QStringLiteral("Could not load Data.");
}
