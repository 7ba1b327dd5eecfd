/*
 * Runs an fw::Application subclass whose overridden hooks append to a log, then compares that log,
 * the exit codes and the messages shown with what is expected. Run calls Open, then OpenDocument
 * for the files, then enters the event loop until Quit, and Close ends the log. Exceptions from
 * menu handlers, guarded calls and timers reach UnhandledException, whose result decides between
 * going on and quitting. The capture objects are declared before the app, so they are in place
 * when it starts and are destroyed after it.
 */
#include "platform/fw/Application.h"

#include <gtest/gtest.h>

#include <QTimer>

#include "platform/fw/Exceptions.h"
#include "platform/fw/Window.h"
#include "support/MessageCapture.h"
#include "support/QtEnvironment.h"
#include "support/QuitCapture.h"

namespace {

// Logs its events; what Open and OpenDocument do is set by each test.
class LoggingApp : public fw::Application {
  public:
    std::vector<QString> log;
    std::function<void()> onOpen;
    std::function<void(const fw::FolderItem&)> onDocument;
    // Result of UnhandledException: true lets the program go on, false leads to a reported message
    // and a quit with code 1.
    bool handleExceptions = true;

    void Open() override {
        log.push_back("Open");
        if (onOpen)
            onOpen();
    }
    void Close() override { log.push_back("Close"); }
    void OpenDocument(const fw::FolderItem& file) override {
        log.push_back("OpenDocument " + file.Name());
        if (onDocument)
            onDocument(file);
    }
    bool UnhandledException(const std::exception& error) override {
        log.push_back(QStringLiteral("UnhandledException ") + error.what());
        return handleExceptions;
    }
};

TEST(Application, OpenRunsFirstThenTheDocumentsThenTheLoopUntilQuit) {
    LoggingApp app;
    // A document the desktop hands over early waits for Open.
    app.DeliverDocument(fw::FolderItem("/movies/early.mov"));
    // Quit is posted through a zero timer from the last document, so it takes effect once the
    // event loop runs. The 3 then has to come back as the result of Run.
    app.onDocument = [&](const fw::FolderItem& file) {
        if (file.Name() == "b.mov")
            QTimer::singleShot(0, [&] { app.Quit(3); });
    };
    EXPECT_EQ(app.Run({"/movies/a.mov", "/movies/b.mov"}), 3);
    EXPECT_EQ(app.log, (std::vector<QString>{"Open", "OpenDocument early.mov", "OpenDocument a.mov",
                                             "OpenDocument b.mov", "Close"}));
}

TEST(Application, QuitDuringOpenEndsWithoutTheLoopAndRunsCloseOnce) {
    QuitCapture quits;
    LoggingApp app;
    app.onOpen = [&] {
        // The first code wins, so Run gives 0 and not 5. The request also comes before the
        // documents' turn, so a.mov is never opened.
        app.Quit(0);
        app.Quit(5);  // ignored
    };
    EXPECT_EQ(app.Run({"/movies/a.mov"}), 0);
    EXPECT_EQ(quits.codes, std::vector<int>{0});
    EXPECT_EQ(app.log, (std::vector<QString>{"Open", "Close"}));
    EXPECT_TRUE(app.QuitRequested());
}

TEST(Application, HandledExceptionLetsTheProgramGoOn) {
    QuitCapture quits;
    MessageCapture messages;
    fw::MenuBar bar;
    // Append returns the item just added, so the chained call puts "menuopen" inside the File menu
    // and not beside it.
    bar.Append(std::make_unique<fw::MenuItem>("FileMenu", "File"))
        .Append(std::make_unique<fw::MenuItem>("menuopen", "Open…", "Ctrl+O", true));
    LoggingApp app;
    app.SetMenuBar(&bar);
    // The return type is spelled out because the body has no return statement: it would otherwise
    // be deduced as void.
    app.AddMenuHandler("menuopen", []() -> bool { throw fw::NilObjectException("no movie"); });
    EXPECT_FALSE(app.ChooseMenuItem("menuopen"));
    EXPECT_EQ(app.log, (std::vector<QString>{"UnhandledException no movie"}));
    EXPECT_TRUE(quits.codes.empty());
    EXPECT_TRUE(messages.shown.empty());
}

TEST(Application, UnhandledExceptionThatNobodyHandlesIsReportedAndQuits) {
    QuitCapture quits;
    MessageCapture messages;
    LoggingApp app;
    app.handleExceptions = false;
    app.Guarded([] { throw std::runtime_error("broken"); });
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].explanation, "broken");
    EXPECT_EQ(quits.codes, std::vector<int>{1});
    EXPECT_EQ(app.log, (std::vector<QString>{"UnhandledException broken", "Close"}));
}

TEST(Application, ExceptionsReachingTheEventLoopGoToTheHook) {
    QuitCapture quits;
    LoggingApp app;
    // Thrown from inside Qt's event dispatch, with no Guarded call around it. The two calls below
    // let the timer fire without entering Run.
    QTimer::singleShot(0, [] { throw fw::OutOfBoundsException("index 7"); });
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(app.log, (std::vector<QString>{"UnhandledException index 7"}));
}

TEST(Application, TheQuitItemQuitsWhenNobodyBindsIt) {
    QuitCapture quits;
    fw::MenuBar bar;
    bar.Append(std::make_unique<fw::MenuItem>("FileMenu", "File"))
        .Append(std::make_unique<fw::MenuItem>("menuquit", "Quit", "Ctrl+Q", true, fw::MenuItem::Role::Quit));
    LoggingApp app;
    app.SetMenuBar(&bar);
    // No handler was added under this name, so the quit with code 0 comes from the item's Quit
    // role. The upper case shows that the lookup ignores case.
    app.ChooseMenuItem("MENUQUIT");
    EXPECT_EQ(quits.codes, std::vector<int>{0});
}

TEST(Application, VersionFieldsComeFromTheApplicationVersion) {
    // This setting belongs to the process, not to the app object, so it stays in force for tests
    // that run later.
    QCoreApplication::setApplicationVersion("1.4.2");
    LoggingApp app;
    EXPECT_EQ(app.ShortVersion(), "1.4.2");
    EXPECT_EQ(app.MajorVersion(), 1);
    EXPECT_EQ(app.MinorVersion(), 4);
    EXPECT_EQ(app.BugVersion(), 2);
}

}  // namespace
