#pragma once
// The movie state as the program's start-up leaves it, for each test: its preferences, temporary
// folder and trash in a folder of the test's own, messages and quits recorded, the movie state
// cleared, and an application object of the framework's (the program's own is the shell's).

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "platform/fw/Application.h"
#include "platform/fw/FileTypes.h"
#include "platform/fw/Window.h"
#include "prefs/KvlPrefsManager.h"
#include "state/ChangeSnapshot.h"
#include "state/Globals.h"
#include "state/MediaTypes.h"
#include "state/MenuBar1.h"
#include "state/OffsetUnits.h"
#include "state/TempFolder.h"
#include "state/WindowLookup.h"
#include "support/MessageCapture.h"
#include "support/QtEnvironment.h"
#include "support/QuitCapture.h"

inline void ClearMovieState() {
    Globals::em.reset();
    Globals::THEopenFile.reset();
    Globals::TempFolder.reset();
    Globals::Inforeset();
    Globals::Syncready = false;
    Globals::Changes_Edited = false;
    Globals::ForgetDisplacedFiles();
}

class StateFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("prefs"));
        QDir(dir.path()).mkpath(QStringLiteral("tmp"));
        QDir(dir.path()).mkpath(QStringLiteral("data"));
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("prefs")).toUtf8());
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toUtf8());
        qputenv("TMPDIR", tmpPath().toUtf8());
        qunsetenv("XDG_RUNTIME_DIR");
        KvlPrefsManager::SetPrefsFolder(dir.filePath(QStringLiteral("prefs")));
        QCoreApplication::setApplicationVersion(QStringLiteral("1.2.3"));
        fw::FileTypes::Clear();
        MediaTypes::_Initialize();
        UtilFileTypes::_Initialize();
        ClearMovieState();
        application = makeApplication();
    }
    void TearDown() override {
        fw::WindowList::DeleteAll();
        application.reset();
        ClearMovieState();
        KvlPrefsManager::SetPrefsFolder(QString());
    }

    // The application object of the test; the shell's tests make the program's own.
    virtual std::unique_ptr<fw::Application> makeApplication() {
        auto application = std::make_unique<fw::Application>();
        application->SetMenuBar(&MenuBar1());
        return application;
    }

    QString tmpPath() const { return dir.filePath(QStringLiteral("tmp")); }
    // The start-up's preparations of the movie state: preferences, steps, the temporary folder,
    // the offset unit and step.
    void openState() {
        KvlPrefsManager::LoadPrefs(false);
        Globals::StepsDim();
        Globals::TempFolderCreate();
        Globals::SetOffsetStepAndOffsetUnit();
        ASSERT_TRUE(quits.codes.empty());
        messages.shown.clear();
    }

    QTemporaryDir dir;
    MessageCapture messages;
    QuitCapture quits;
    std::unique_ptr<fw::Application> application;
};

// A movie of the shared fixtures.
inline QString Fixture(const char* name) {
    return QString::fromLocal8Bit(qgetenv("KORVEL_FIXTURES")) + u'/' + QString::fromLatin1(name);
}
