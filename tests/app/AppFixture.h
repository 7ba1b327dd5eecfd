#pragma once
// A fresh application object for each test, with its preferences, temporary folder and trash
// in a folder of the test's own, messages and quits recorded, and the movie state cleared.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "app/App.h"
#include "app/ChangeSnapshot.h"
#include "app/Globals.h"
#include "app/MediaTypes.h"
#include "app/TempFolder.h"
#include "app/WindowLookup.h"
#include "platform/fw/FileTypes.h"
#include "platform/fw/Window.h"
#include "prefs/KvlPrefsManager.h"
#include "support/MessageCapture.h"
#include "support/QtEnvironment.h"
#include "support/QuitCapture.h"

// The application object with the system's answers under the test's control.
class TestApp : public App {
  public:
    bool quickTime = true;
    int32_t systemVersion = 0x1039;
    bool failSystemQuery = false;
    bool failFontCache = false;

  protected:
    bool QuickTimeInstalled() const override { return quickTime; }
    int32_t SystemVersion() const override {
        if (failSystemQuery)
            throw std::runtime_error("the system query failed");
        return systemVersion;
    }
    void WarmFontCache() override {
        if (failFontCache)
            throw std::runtime_error("no fonts");
        App::WarmFontCache();
    }
};

inline void ClearMovieState() {
    Globals::em.reset();
    Globals::THEopenFile.reset();
    Globals::TempFolder.reset();
    Globals::Inforeset();
    Globals::Syncready = false;
    Globals::Changes_Edited = false;
    Globals::ForgetDisplacedFiles();
}

class AppFixture : public ::testing::Test {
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
        app = std::make_unique<TestApp>();
    }
    void TearDown() override {
        fw::WindowList::DeleteAll();
        app.reset();
        ClearMovieState();
        KvlPrefsManager::SetPrefsFolder(QString());
    }

    QString tmpPath() const { return dir.filePath(QStringLiteral("tmp")); }
    // Start-up as far as the movie state needs it, without the start-up checks' messages.
    void openApp() {
        app->Open();
        ASSERT_TRUE(quits.codes.empty());
        messages.shown.clear();
    }

    QTemporaryDir dir;
    MessageCapture messages;
    QuitCapture quits;
    std::unique_ptr<TestApp> app;
};

// A movie of the shared fixtures.
inline QString Fixture(const char* name) {
    return QString::fromLocal8Bit(qgetenv("KORVEL_FIXTURES")) + u'/' + QString::fromLatin1(name);
}
