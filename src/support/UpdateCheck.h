#pragma once
// The check for a newer version: when it runs (at start-up, at most every three days and only
// with the user's permission, asked once per version; or from the Help menu), the request to the
// update server, and the report. The request runs in the network layer off the main thread; its
// result comes back to the main thread, which alone shows dialogs and writes preferences.

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include "support/UpdateLogic.h"

namespace KvlUpdateModule {

// True while a check is in progress; only the check that set it clears it.
bool AlreadyCheckingForUpdates();

// The start-up hook: asks for permission at the first start of a version, then checks when
// automatic checks are allowed and due.
void AppStarted();
// The Help menu's check: runs whatever the preferences say and reports every outcome.
void CallVisible();
bool IsItTimeToCheck();
void GetPermission();

QString kWelcomeToANewVersionMessage();
QString kWelcomeToANewVersionExplanation();
QString kEnable();
QString kDisable();

// The update server in use (the build's unless replaced; tests point it at a local server).
// Returns the previous one; an empty text means the build's again.
QString SetUpdateServer(const QString& server);
QString UpdateServer();

}  // namespace KvlUpdateModule

namespace AppUpdateModule {

// Starts one check; returns at once.
void CheckForUpdate(bool showMessageOnErrorOrFailure);

}  // namespace AppUpdateModule

// One check. It frees itself when it has reported.
class KvlUpdateThread : public QObject {
    Q_OBJECT
  public:
    KvlUpdateThread();
    ~KvlUpdateThread() override;

    bool ShowMessageOnErrorOrFailure = false;
    QString DownloadURL;
    QString URL;
    int32_t TimeOut = 0;  // seconds for the whole request; 0 stands for 15
    QString AppName;

    // Starts the check; it goes on from the event loop.
    void Run();

    static QString k_CouldNotCheck();
    static QString k_CheckingSuccessful();
    static QString k_Download();
    static QString k_Later();
    static QString k_DisableVersionCheck();
    static QString k_UsingLatestVersion();
    static QString k_NewVersionAvailable();
    static QString k_CouldNotLoadData();

  signals:
    // After the report, when the check is over (tests wait for it).
    void Finished();

  private:
    void Received();
    void Failed();
    void Analyze(const QByteArray& reply);
    void Finish();

    QNetworkAccessManager network_;
    QPointer<QNetworkReply> reply_;
    QTimer deadline_;
    QByteArray received_;
    bool owner_ = false;
};
