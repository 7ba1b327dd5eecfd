#include "platform/fw/Application.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QPointer>
#include <QSocketNotifier>
#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>

#include "platform/fw/Exceptions.h"
#include "platform/fw/Fonts.h"
#include "platform/fw/Message.h"
#include "platform/fw/System.h"
#include "platform/fw/Window.h"

namespace fw {
namespace {

Application*& Current() {
    static Application* current = nullptr;
    return current;
}

QuitHandler& QuitStep() {
    static QuitHandler handler;
    return handler;
}

int TerminationPipe[2] = {-1, -1};

void OnTerminationSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t wrote = ::write(TerminationPipe[1], &byte, 1);
    errno = saved;
}

// The system's request to end (SIGTERM; SIGHUP when the terminal goes) goes to the
// application's Terminate.
void EndOnTerminationSignals() {
    static QSocketNotifier* notifier = nullptr;
    if (notifier || ::pipe2(TerminationPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    notifier = new QSocketNotifier(TerminationPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char bytes[16];
        while (::read(TerminationPipe[0], bytes, sizeof bytes) > 0) {
        }
        if (Application* app = Current())
            app->Terminate();
    });
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGTERM, &action, nullptr);
    // A program started to outlive its terminal keeps ignoring the hang-up.
    struct sigaction hangUp {};
    if (::sigaction(SIGHUP, nullptr, &hangUp) == 0 && hangUp.sa_handler != SIG_IGN)
        ::sigaction(SIGHUP, &action, nullptr);
}

int VersionPart(int index) {
    const QStringList parts = QCoreApplication::applicationVersion().split(u'.');
    return index < parts.size() ? parts.at(index).toInt() : 0;
}

}  // namespace

Application::Application() {
    Current() = this;
}

Application::~Application() {
    if (Current() == this)
        Current() = nullptr;
}

Application* Application::Instance() {
    return Current();
}

int Application::Run(const QStringList& documentPaths) {
    EndOnTerminationSignals();
    for (const QString& path : documentPaths)
        pendingDocuments_.append(FolderItem::FromNativePath(QFileInfo(path).absoluteFilePath()));
    Guarded([this] { Open(); });
    opened_ = true;
    // Documents are handled only now: opening one relies on what Open prepared.
    const QList<FolderItem> documents = std::exchange(pendingDocuments_, {});
    for (const FolderItem& document : documents)
        if (!quitting_ && !terminateRequested_)
            Guarded([&] { OpenDocument(document); });
    if (terminateRequested_)
        Quit(0);
    if (quitting_)
        return exitCode_;
    inEventLoop_ = true;
    const int code = QCoreApplication::exec();
    inEventLoop_ = false;
    if (!quitting_) {
        // The desktop ended the loop (the session ends, say): still an ordinary quit.
        quitting_ = true;
        exitCode_ = code;
        Guarded([this] { Close(); });
    }
    return exitCode_;
}

void Application::Quit(int exitCode) {
    if (quitting_)
        return;
    quitting_ = true;
    exitCode_ = exitCode;
    Guarded([this] { Close(); });
    if (QuitStep())
        QuitStep()(exitCode);
    else
        QCoreApplication::exit(exitCode);
}

void Application::Terminate() {
    // Every event loop ends, a question open now among them (it gets no answer); work in progress
    // finishes, and Run then cleans up. Before the program's own loop runs, Run quits once the
    // opening under way is done: Close must not take the temporary folder from under it.
    QCoreApplication::exit(0);
    if (!inEventLoop_)
        terminateRequested_ = true;
}

bool Application::CloseWindowsAndQuit() {
    if (closingWindows_ || quitting_)
        return true;
    closingWindows_ = true;
    // A failure while a window is asked keeps the program, and so the user's work.
    bool agreed = false;
    Guarded([&] {
        QList<QPointer<Window>> windows;
        for (int i = 0; i < WindowList::WindowCount(); ++i)
            windows.append(WindowList::GetWindow(i));
        // A window may close others while it closes (the movie window its console).
        for (const QPointer<Window>& window : windows)
            if (window && !window->TryClose())
                return;
        agreed = true;
    });
    closingWindows_ = false;
    if (agreed)
        Quit(0);
    return agreed;
}

void Application::DeliverDocument(const FolderItem& file) {
    if (!opened_) {
        pendingDocuments_.append(file);
        return;
    }
    Guarded([&] { OpenDocument(file); });
}

void Application::UpdateMenus(fw::MenuBar* bar) {
    if (!bar)
        bar = menuBar_;
    if (!bar)
        return;
    Guarded([&] { UpdateMenuEnabling(*bar, WindowList::FrontWindow(), this); });
}

bool Application::ChooseMenuItem(const QString& itemName, fw::MenuBar* bar, MenuTarget* front) {
    if (!bar)
        bar = menuBar_;
    if (!bar)
        return false;
    std::optional<bool> result;
    Guarded([&] {
        result = fw::ChooseMenuItem(*bar, itemName, front ? front : WindowList::FrontWindow(), this);
        const MenuItem* item = bar->Child(itemName);
        if (!result && item && item->Enabled && item->role == MenuItem::Role::Quit)
            CloseWindowsAndQuit();
    });
    return result.value_or(false);
}

QString Application::ShortVersion() const {
    return QCoreApplication::applicationVersion();
}
int Application::MajorVersion() const {
    return VersionPart(0);
}
int Application::MinorVersion() const {
    return VersionPart(1);
}
int Application::BugVersion() const {
    return VersionPart(2);
}

std::optional<FolderItem> Application::ResourcesFolder() {
    const FolderItem programFolder = FolderItem::FromNativePath(QCoreApplication::applicationDirPath());
    for (const FolderItem& folder : {programFolder.Child(QStringLiteral("resources")),
                                     programFolder.Child(QStringLiteral("../share/korvel"))})
        if (folder.Directory())
            return folder;
    return std::nullopt;
}

void Application::Guarded(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        ReportUnhandledException(error);
    } catch (...) {
        ReportUnhandledException(RuntimeException());
    }
}

void ReportUnhandledException(const std::exception& error) {
    Application* app = Application::Instance();
    bool handled = false;
    if (app) {
        try {
            handled = app->UnhandledException(error);
        } catch (...) {
            handled = false;  // the report itself failed: fall through to ours
        }
    }
    if (handled)
        return;
    Message message;
    message.icon = Message::Icon::Stop;
    message.message =
        QCoreApplication::applicationName() + QStringLiteral(" met an error it cannot recover from.");
    message.explanation = QString::fromUtf8(error.what());
    ShowMessage(message);
    if (app)
        app->Quit(1);
    else
        QCoreApplication::exit(1);
}

void DoEvents() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void YieldToOtherThreads() {
    // Pumping on every pass of a tight loop would cost more than the loop; a few times
    // a frame is enough for timers and repaints.
    static QElapsedTimer sinceLast;
    if (sinceLast.isValid() && sinceLast.elapsed() < 10)
        return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    sinceLast.start();
}

QuitHandler SetQuitHandler(QuitHandler handler) {
    return std::exchange(QuitStep(), std::move(handler));
}

Runtime::Runtime(int& argc, char** argv) : QApplication(argc, argv) {
    Ticks();  // the tick counter counts from here
    InstallFontSubstitutes();
    connect(this, &QGuiApplication::applicationStateChanged, this, [](Qt::ApplicationState state) {
        Application* app = Application::Instance();
        if (!app)
            return;
        if (state == Qt::ApplicationActive)
            app->Guarded([app] { app->Activate(); });
        else
            app->Guarded([app] { app->Deactivate(); });
    });
}

Runtime::~Runtime() {
    WindowList::DeleteAll();
}

bool Runtime::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ReportUnhandledException(error);
    } catch (...) {
        ReportUnhandledException(RuntimeException());
    }
    return false;
}

bool Runtime::event(QEvent* event) {
    if (event->type() == QEvent::FileOpen) {
        const QString path = static_cast<QFileOpenEvent*>(event)->file();
        if (Application* app = Application::Instance(); app && !path.isEmpty())
            app->DeliverDocument(FolderItem::FromNativePath(path));
        return true;
    }
    return QApplication::event(event);
}

}  // namespace fw
