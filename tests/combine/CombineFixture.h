/*
 * Lets tests of the combine steps run without a person at the dialogs. SetUp starts the program
 * state, fills a `sources` folder with copies of the movies, makes an empty `out` folder and then
 * puts its own handlers in place of the open, save and progress ones; TearDown puts the earlier
 * handlers back. A test sets the answers before it runs the code and reads the recorded requests
 * afterwards. The IN/OUT point window is reached by polling the window list from a timer instead.
 */
#pragma once
// The assistant under the offscreen platform: the movie state of a started program, copies of
// the fixtures in a folder of the test's own, and the open, save and progress dialogs answered
// by the test.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <deque>
#include <functional>

#include "support/FileBytes.h"
#include "combine/CombineMovies.h"
#include "combine/CombineMoviesPreview.h"
#include "movie/SaveAsDialog.h"
#include "movie/SaveProgress.h"
#include "platform/fw/Dialogs.h"
#include "state/StateFixture.h"

class CombineFixture : public StateFixture {
  protected:
    void SetUp() override {
        StateFixture::SetUp();
        openState();
        QDir(dir.path()).mkpath(QStringLiteral("sources"));
        QDir(dir.path()).mkpath(QStringLiteral("out"));
        for (const char* name : {"join_a.mov", "join_b.mov", "join_c.mov", "h264_aac_tc25.mov", "two_video.mov",
                                 "sound_only.mov"})
            ASSERT_TRUE(QFile::copy(Fixture(name), source(name)));
        previousOpen_ = fw::SetOpenDialogHandler([this](const fw::OpenDialogRequest& request) {
            openRequests.push_back(request);
            std::optional<QString> answer;
            // Answers are used up in order, one for each request; once they run out the dialog
            // returns nullopt, just as it does for a queued nullopt.
            if (!openAnswers.empty()) {
                answer = openAnswers.front();
                openAnswers.pop_front();
            }
            return answer;
        });
        previousSave_ = movie::SetSaveDialogHandler([this](const movie::SaveAsDialog& dialog) {
            saveDialogs.push_back(dialog);
            return saveAnswer;
        });
        previousProgress_ = movie::SetSaveProgressHandler([](double) { return true; });
    }
    // The handlers capture `this`, so they are replaced while the fixture still exists and before
    // the base class takes its state down.
    void TearDown() override {
        fw::SetOpenDialogHandler(std::move(previousOpen_));
        movie::SetSaveDialogHandler(std::move(previousSave_));
        movie::SetSaveProgressHandler(std::move(previousProgress_));
        StateFixture::TearDown();
    }
    QString source(const char* name) const { return dir.filePath(QStringLiteral("sources/") + QLatin1String(name)); }
    QString out(const char* name) const { return dir.filePath(QStringLiteral("out/") + QLatin1String(name)); }
    // ASSERT_TRUE needs a function returning void, and its failure leaves only this helper: the
    // calling test runs on, marked as failed.
    static void writeFile(const QString& path, const QByteArray& bytes) { ASSERT_TRUE(WriteFileBytes(path, bytes)); }
    static QByteArray readFile(const QString& path) { return FileBytes(path); }

    // Runs `action` on the IN/OUT point window once it shows; the deadline is generous.
    static void WhenPreviewShows(std::function<void(CombineMoviesPreview&)> action) {
        // The call returns at once and ticks come only while an event loop runs, so call it before
        // the code that opens the window.
        auto* poll = new QTimer;
        auto* clock = new QElapsedTimer;
        clock->start();
        QObject::connect(poll, &QTimer::timeout, [poll, clock, action] {
            for (int i = 0; i < fw::WindowList::WindowCount(); ++i)
                if (auto* preview = dynamic_cast<CombineMoviesPreview*>(fw::WindowList::GetWindow(i));
                    preview && preview->isVisible()) {
                    // Polling ends before the action runs: if the action spins the event loop,
                    // another tick would start it again and read the deleted clock.
                    poll->stop();
                    poll->deleteLater();
                    delete clock;
                    action(*preview);
                    return;
                }
            if (clock->elapsed() > 60000) {
                ADD_FAILURE() << "the IN/OUT point window did not show";
                poll->stop();
            }
        });
        poll->start(5);
    }

    std::deque<std::optional<QString>> openAnswers;
    std::vector<fw::OpenDialogRequest> openRequests;
    // Unlike the open answers this one is not used up: each save dialog gets it until the test
    // changes it.
    std::optional<QString> saveAnswer;
    std::vector<movie::SaveAsDialog> saveDialogs;

  private:
    fw::OpenDialogHandler previousOpen_;
    movie::SaveDialogHandler previousSave_;
    movie::SaveProgressHandler previousProgress_;
};
