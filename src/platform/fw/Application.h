#pragma once
// The application object and its events. The program subclasses Application and overrides
// the events it handles; Run delivers Open first, then the documents given on the command
// line or by the desktop as OpenDocument events, then runs the event loop until Quit.
// Exceptions that escape the program's handlers go to UnhandledException; when it returns
// true the program goes on.

#include <QApplication>
#include <QStringList>
#include <exception>
#include <functional>
#include <optional>

#include "platform/fw/FolderItem.h"
#include "platform/fw/Menu.h"

namespace fw {

class Application : public MenuTarget {
  public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The one application object, or null.
    static Application* Instance();

    // True from each activation to the next deactivation; the program's Activate and
    // Deactivate events keep it.
    bool IsActive = false;

    // Events, called by the framework.
    virtual void Open() {}
    virtual void Close() {}
    virtual void Activate() {}
    virtual void Deactivate() {}
    virtual void OpenDocument(const FolderItem& /*file*/) {}
    virtual bool UnhandledException(const std::exception& /*error*/) { return false; }

    // Open, the documents, then the event loop; returns the exit code. SIGTERM and SIGHUP end
    // the program through Terminate.
    int Run(const QStringList& documentPaths = {});
    // Runs Close, then ends the event loop with the code (or hands it to the quit seam). The
    // caller goes on to its end; a second Quit is ignored.
    void Quit(int exitCode = 0);
    bool QuitRequested() const { return quitting_; }
    // The system's request to end: the program ends as Quit ends it, without asking anything.
    void Terminate();
    // The user's quit (the Quit item): every window is asked to close, front first, as its close
    // box would ask, and closed; one that refuses cancels the quit, and the windows closed before
    // it stay closed. Then Quit(0). True when the program quits; true at once while it is
    // already asking.
    bool CloseWindowsAndQuit();
    bool ClosingWindows() const { return closingWindows_; }
    int ExitCode() const { return exitCode_; }

    // A document for OpenDocument; kept until Open has finished.
    void DeliverDocument(const FolderItem& file);

    // The menu bar (not owned; it must outlive the application object).
    void SetMenuBar(fw::MenuBar* bar) { menuBar_ = bar; }
    fw::MenuBar* MenuBar() const { return menuBar_; }
    // The enabling pass for the bar (the application's when null).
    void UpdateMenus(fw::MenuBar* bar = nullptr);
    // Carries out a menu command (see fw::ChooseMenuItem); the Quit item quits through
    // CloseWindowsAndQuit when nobody handles it. Returns the handler's result, false when none ran.
    // `front` stands in for the front window when given.
    bool ChooseMenuItem(const QString& itemName, fw::MenuBar* bar = nullptr, MenuTarget* front = nullptr);

    // From QCoreApplication::applicationVersion, "major.minor.bug".
    QString ShortVersion() const;
    int MajorVersion() const;
    int MinorVersion() const;
    int BugVersion() const;

    // The folder of the program's pictures and help texts: "resources" beside the program,
    // else "../share/korvel" from it; empty when neither exists.
    static std::optional<FolderItem> ResourcesFolder();

    // Runs a piece of the program; an exception that escapes goes to ReportUnhandledException.
    void Guarded(const std::function<void()>& work);

  private:
    bool opened_ = false;
    bool quitting_ = false;
    bool closingWindows_ = false;
    bool inEventLoop_ = false;
    bool terminateRequested_ = false;  // before the event loop: Run quits once the opening is done
    int exitCode_ = 0;
    QList<FolderItem> pendingDocuments_;
    fw::MenuBar* menuBar_ = nullptr;
};

// An exception that no handler caught: the application object's UnhandledException decides;
// when it does not handle it (or there is no application object), the program reports it and
// quits with exit code 1.
void ReportUnhandledException(const std::exception& error);

// Handles the pending events (timers, repaints, the window system's answers) at once. User
// input waits for the event loop: the handler that calls this never sees the rest of its own
// click, or the next key, before it has ended.
void DoEvents();
// The cooperative yield of long loops: lets timers, network replies and repaints run, but no
// user input, so no command can start in the middle of the loop. Cheap when called often.
void YieldToOtherThreads();

// Replaces the last step of Quit (ending the event loop); tests observe the code through it.
// Returns the previous handler; an empty one restores the standard step.
using QuitHandler = std::function<void(int exitCode)>;
QuitHandler SetQuitHandler(QuitHandler handler);

// The Qt application of the program: catches exceptions that reach the event loop, turns the
// desktop's file-open and activation events into application events, and installs the font
// substitutes. Made once, before any window.
class Runtime : public QApplication {
  public:
    Runtime(int& argc, char** argv);
    ~Runtime() override;
    bool notify(QObject* receiver, QEvent* event) override;

  protected:
    bool event(QEvent* event) override;
};

}  // namespace fw
