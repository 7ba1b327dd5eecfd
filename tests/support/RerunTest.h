#pragma once
// Runs the current test again in a child process of the same test program, started through
// another command: without the capabilities that let root pass over permissions (CI runs as
// root), or under a tracer that sees the system calls.

#include <unistd.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStringList>

namespace testsupport {

// Whether this process is such a child.
inline bool InRerun() {
    return qEnvironmentVariableIsSet("KORVEL_TEST_RERUN");
}

struct RerunResult {
    int exitCode = -1;
    QString output;
    bool passed() const { return exitCode == 0 && output.contains(QStringLiteral("[  PASSED  ] 1 test")); }
};

// `command` runs the program with the test's filter appended.
inline RerunResult RerunThisTest(const QStringList& command) {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString filter =
        QStringLiteral("--gtest_filter=%1.%2")
            .arg(QString::fromUtf8(info->test_suite_name()), QString::fromUtf8(info->name()));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KORVEL_TEST_RERUN"), QStringLiteral("1"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(
        command.first(),
        command.mid(1) + QStringList{QFile::symLinkTarget(QStringLiteral("/proc/self/exe")), filter});
    if (!process.waitForFinished(-1))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAll())};
}

// When this process is root, runs the test again with root's power to pass over file permissions
// taken away, and checks that it passed there; the caller then returns. False when the caller
// runs the test itself.
inline bool RanSubjectToPermissions() {
    if (::geteuid() != 0 || InRerun())
        return false;
    const RerunResult result =
        RerunThisTest({QStringLiteral("setpriv"), QStringLiteral("--bounding-set=-dac_override,-dac_read_search"),
                       QStringLiteral("--")});
    EXPECT_TRUE(result.passed()) << result.output.toStdString();
    return true;
}

}  // namespace testsupport
