#pragma once
// Points the store at a fresh folder of its own and records messages and quits, so that no
// test touches the user's preferences or shows a dialog.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "prefs/KvlPrefsManager.h"
#include "support/MessageCapture.h"

class PrefsFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
        KvlPrefsManager::SetPrefsFolder(dir.path());
        previousQuit = KvlPrefsManager::SetQuitFunction([this](int code) { quits.push_back(code); });
    }
    void TearDown() override {
        KvlPrefsManager::SetQuitFunction(std::move(previousQuit));
        KvlPrefsManager::SetPrefsFolder(QString());
    }

    QString path() const { return dir.filePath(QStringLiteral("Korvel Preferences")); }
    QString backup() const { return path() + QStringLiteral(".bak"); }

    static QByteArray read(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void write(const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    QTemporaryDir dir;
    MessageCapture messages;
    std::vector<int> quits;
    KvlPrefsManager::QuitFunction previousQuit;
};
