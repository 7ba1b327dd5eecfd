#pragma once
// A started application with a copy of a fixture movie open as the movie under edit, in a
// folder of the test's own, and the save dialog, the progress window and the movie window's
// hooks under the test's control.

#include <QDir>
#include <QFile>

#include "support/FileBytes.h"
#include "state/StateFixture.h"
#include "state/MovieOpening.h"
#include "movie/MovieSaving.h"
#include "movie/SaveAsDialog.h"
#include "movie/SaveProgress.h"
#include "platform/mov/FileTools.h"

class SaveFixture : public StateFixture {
  public:
    void SetUp() override {
        StateFixture::SetUp();
        QDir(dir.path()).mkpath(QStringLiteral("work"));
        QDir(dir.path()).mkpath(QStringLiteral("desktop"));
        qputenv("XDG_DESKTOP_DIR", dir.filePath(QStringLiteral("desktop")).toUtf8());
        openState();
        previousDialog_ = movie::SetSaveDialogHandler([this](const movie::SaveAsDialog& d) {
            dialogs.push_back(d);
            return answer;
        });
        previousProgress_ = movie::SetSaveProgressHandler([this](double fraction) {
            fractions.push_back(fraction);
            return !(cancelAfterStart && fraction > 0);
        });
        window.StopPlayer = [this] { ++stops; };
        window.SetTitle = [this](const QString& t) { title = t; };
        window.Resize = [this] { ++resizes; };
        openCopy("h264_aac_tc25.mov", "Clip.mov");
    }
    void TearDown() override {
        movie::SetSaveDialogHandler(std::move(previousDialog_));
        movie::SetSaveProgressHandler(std::move(previousProgress_));
        qunsetenv("XDG_DESKTOP_DIR");
        StateFixture::TearDown();
    }

    QString work(const QString& name = {}) const { return dir.filePath(QStringLiteral("work/") + name); }
    QString desktop(const QString& name = {}) const {
        return dir.filePath(QStringLiteral("desktop/") + name);
    }
    QString inTempFolder(const QString& name) const { return Globals::TempFolder->Child(name).NativePath(); }
    // Where a save moves the file it replaces in the work folder.
    QString displaced(const QString& name) const {
        return work(QStringLiteral(".Korvel Displaced Files/") + name);
    }

    // Copies the fixture into the work folder and opens the copy as the movie under edit.
    void openCopy(const char* fixture, const QString& name) {
        ASSERT_TRUE(QFile::copy(Fixture(fixture), work(name)));
        const fw::FolderItem file = fw::FolderItem::FromNativePath(work(name));
        Globals::em = Globals::OpenEditableMovie(file);
        ASSERT_TRUE(Globals::em);
        Globals::THEopenFile = file;
        Globals::emMovieName = name;
    }
    static void writeText(const QString& path, const QByteArray& text) { ASSERT_TRUE(WriteFileBytes(path, text)); }
    static QByteArray readAll(const QString& path) { return FileBytes(path); }
    // The temporary files of saves left in a folder.
    static QStringList leftovers(const QString& folder) {
        return QDir(folder).entryList({QStringLiteral("korveltemp*"), QStringLiteral(".korveltemp*")},
                                      QDir::Files | QDir::Hidden);
    }

    std::optional<QString> answer;
    std::vector<movie::SaveAsDialog> dialogs;
    std::vector<double> fractions;
    bool cancelAfterStart = false;
    movie::SaveWindow window;
    int stops = 0, resizes = 0;
    QString title;

  private:
    movie::SaveDialogHandler previousDialog_;
    movie::SaveProgressHandler previousProgress_;
};
