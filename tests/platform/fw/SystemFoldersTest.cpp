/*
 * Checks where the temporary, preferences and desktop folders are found as environment variables
 * and the user-dirs.dirs file change. The Environment helper changes variables of the test process
 * itself and puts them back in its destructor, so later tests see the old values. The folder
 * functions are called after each change and must follow it at once.
 */
#include "platform/fw/SystemFolders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <fstream>

namespace {

// Sets or clears environment variables for one test and restores them afterwards.
class Environment {
  public:
    void Set(const char* name, const QString& value) {
        // The value is saved on the first change alone. Setting XDG_DESKTOP_DIR twice, as below,
        // must still restore what was there before the test.
        if (!saved_.contains(name))
            saved_.insert(name, qgetenv(name));
        // A null string removes the variable; an empty one that is not null would set it to empty.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value.toLocal8Bit());
    }
    ~Environment() {
        for (auto it = saved_.begin(); it != saved_.end(); ++it) {
            // qgetenv gives a null array for a variable that was not set, so it is removed again
            // and not left behind empty.
            if (it.value().isNull())
                qunsetenv(it.key().constData());
            else
                qputenv(it.key().constData(), it.value());
        }
    }

  private:
    QMap<QByteArray, QByteArray> saved_;
};

TEST(SpecialFolder, TemporaryAndPreferencesFollowTheEnvironment) {
    const QString home = QDir::homePath();
    const struct {
        const char* variable;
        QString value;
        fw::FolderItem (*folder)();
        QString expected;
    } cases[] = {
        {"TMPDIR", "/var/tmp/korvel", fw::SpecialFolder::Temporary, "/var/tmp/korvel"},
        {"TMPDIR", QString(), fw::SpecialFolder::Temporary, "/tmp"},
        {"TMPDIR", "relative", fw::SpecialFolder::Temporary, "/tmp"},
        {"XDG_CONFIG_HOME", "/etc/korvel-conf", fw::SpecialFolder::Preferences, "/etc/korvel-conf"},
        {"XDG_CONFIG_HOME", QString(), fw::SpecialFolder::Preferences, home + "/.config"},
        {"XDG_CONFIG_HOME", "conf", fw::SpecialFolder::Preferences, home + "/.config"},
    };
    for (const auto& c : cases) {
        // Made anew for each case, so one case's variable is restored before the next begins. A
        // relative path, such as "relative" or "conf", is ignored just like a missing variable.
        Environment env;
        env.Set(c.variable, c.value);
        EXPECT_EQ(c.folder().NativePath(), c.expected) << c.variable << "=" << c.value.toStdString();
    }
}

TEST(SpecialFolder, DesktopFromVariableThenUserDirsThenHome) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString home = root.path() + "/home";
    const QString config = home + "/.config";
    ASSERT_TRUE(QDir().mkpath(config));
    ASSERT_TRUE(QDir().mkpath(home + "/Schreibtisch"));
    Environment env;
    env.Set("HOME", home);
    // Without this, a value from the surrounding session would win over the .config folder under
    // the new HOME.
    env.Set("XDG_CONFIG_HOME", QString());

    env.Set("XDG_DESKTOP_DIR", QString());
    // No Desktop folder at all: the home folder.
    EXPECT_EQ(fw::SpecialFolder::Desktop().NativePath(), home);
    ASSERT_TRUE(QDir().mkpath(home + "/Desktop"));
    EXPECT_EQ(fw::SpecialFolder::Desktop().NativePath(), home + "/Desktop");

    // The stream is closed at the end of the statement, before Desktop reads the file. The right
    // line comes after a comment and another folder's entry, and its $HOME has to be replaced by
    // the home folder.
    std::ofstream(QString(config + "/user-dirs.dirs").toStdString())
        << "# written by xdg-user-dirs-update\nXDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n"
        << "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n";
    EXPECT_EQ(fw::SpecialFolder::Desktop().NativePath(), home + "/Schreibtisch");

    // The variable goes before the file, which still names Schreibtisch.
    env.Set("XDG_DESKTOP_DIR", root.path());
    EXPECT_EQ(fw::SpecialFolder::Desktop().NativePath(), root.path());
}

}  // namespace
