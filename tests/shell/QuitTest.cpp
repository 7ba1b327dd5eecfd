// Quitting asks what closing asks: the Quit item, its Ctrl+Q and the menu-bar window's close
// box put the movie window's question, and Cancel keeps the program and the movie.

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>

#include "movie/Mov.h"
#include "shell/AppFixture.h"
#include "shell/MenuBarWindow.h"
#include "platform/fw/Message.h"
#include "state/MenuBar1.h"
#include "state/WindowLookup.h"

namespace {

class QuitTest : public AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        openApp();
    }
    Mov& openChanged() {
        app->OpenTheFile(fw::FolderItem::FromNativePath(Fixture("h264_aac_tc25.mov")));
        EXPECT_TRUE(Globals::em);
        Globals::Changes_MarkEdited();
        return fw::Instance<Mov>();
    }
};

// How the user quits.
enum class Way { QuitItem, CtrlQ, MenuBarWindowCloseBox };

void Quit(Way way, TestApp& app) {
    switch (way) {
        case Way::QuitItem:
            app.ChooseMenuItem(QStringLiteral("menuquit"));
            break;
        case Way::CtrlQ: {
            // The movie window's own shortcut, as the key in that window triggers it.
            int triggered = 0;
            for (QAction* action : fw::Instance<Mov>().actions())
                if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_Q)) {
                    action->trigger();
                    ++triggered;
                }
            ASSERT_EQ(triggered, 1);
            break;
        }
        case Way::MenuBarWindowCloseBox:
            fw::Instance<MenuBarWindow>().close();
            break;
    }
}

TEST_F(QuitTest, QuittingAChangedMovieAsksAndCancelKeepsTheProgramAndTheMovie) {
    Mov& window = openChanged();
    for (Way way : {Way::QuitItem, Way::CtrlQ, Way::MenuBarWindowCloseBox}) {
        SCOPED_TRACE(int(way));
        messages.shown.clear();
        messages.answers = {2};  // Cancel
        Quit(way, *app);
        ASSERT_EQ(messages.texts(), QStringList{"Do you want to save before closing?"});
        EXPECT_EQ(messages.shown[0].buttons, (QStringList{"&Save", "&Don't Save", "Cancel"}));
        EXPECT_TRUE(quits.codes.empty());
        EXPECT_FALSE(app->QuitRequested());
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(Globals::em);
        EXPECT_TRUE(Globals::IsWindowOpen("con"));
    }
}

TEST_F(QuitTest, DontSaveQuitsAndClosesTheMovie) {
    openChanged();
    messages.answers = {1};  // Don't Save
    app->ChooseMenuItem(QStringLiteral("menuquit"));
    EXPECT_EQ(messages.texts(), QStringList{"Do you want to save before closing?"});
    EXPECT_EQ(quits.codes, std::vector<int>{0});
    EXPECT_FALSE(Globals::em);
}

TEST_F(QuitTest, AnUnchangedMovieQuitsWithoutAQuestion) {
    app->OpenTheFile(fw::FolderItem::FromNativePath(Fixture("h264_aac_tc25.mov")));
    messages.shown.clear();
    app->ChooseMenuItem(QStringLiteral("menuquit"));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(quits.codes, std::vector<int>{0});
}

// The system's request to end (SIGTERM; SIGHUP when the terminal goes) quits as the Quit item
// does but asks nothing: the changed movie is not saved, and the temporary folder goes.
class TerminationTest : public AppFixture, public ::testing::WithParamInterface<int> {};

TEST_P(TerminationTest, QuitsWithoutAQuestionAndTidiesUp) {
    std::optional<fw::FolderItem> temporary;
    QTimer::singleShot(0, [&] {
        temporary = Globals::TempFolder;
        app->OpenTheFile(fw::FolderItem::FromNativePath(Fixture("h264_aac_tc25.mov")));
        Globals::Changes_MarkEdited();
        ::raise(GetParam());
    });
    EXPECT_EQ(app->Run(), 0);
    ASSERT_TRUE(temporary);
    EXPECT_FALSE(temporary->Exists());
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(u'|').toStdString();
}

// A request that comes while a document given at start is still being opened (here during the
// question that opening asks) lets that opening finish before the program quits and tidies up.
TEST_P(TerminationTest, BeforeTheEventLoopWaitsForTheOpeningUnderWay) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString document = folder.filePath(QStringLiteral("notes.mov"));
    QFile file(document);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a movie");
    file.close();

    std::optional<fw::FolderItem> temporary;
    bool asked = false, folderDuringOpening = false, quitDuringOpening = true;
    const fw::MessageHandler previous = fw::SetMessageHandler([&](const fw::Message&) {
        if (!asked) {
            asked = true;
            temporary = Globals::TempFolder;
            ::raise(GetParam());
            // The question's own event loop serves the request.
            for (int i = 0; i < 100 && !app->QuitRequested(); ++i)
                QCoreApplication::processEvents();
            folderDuringOpening = temporary && temporary->Exists();
            quitDuringOpening = app->QuitRequested();
        }
        return 0;
    });
    const int code = app->Run({document});
    fw::SetMessageHandler(previous);
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(asked);
    EXPECT_TRUE(folderDuringOpening);
    EXPECT_FALSE(quitDuringOpening);
    ASSERT_TRUE(temporary);
    EXPECT_FALSE(temporary->Exists());
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationTest, ::testing::Values(SIGTERM, SIGHUP),
                         [](const auto& info) { return info.param == SIGTERM ? "SIGTERM" : "SIGHUP"; });

}  // namespace
