// The engine's one way of putting a written file in place of another: the target's name never
// misses a file, the old file's mode and links are kept, and what killed writes left goes.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "FileTools.h"
#include "platform/mov/FileIO.h"
#include "platform/mov/FileReplace.h"

namespace {

namespace fs = std::filesystem;

std::string text(const std::string& path) {
    const mov::Bytes bytes = movtest::readWholeFile(path);
    return std::string(bytes.begin(), bytes.end());
}

void write(const std::string& path, const std::string& content) {
    movtest::writeWholeFile(path, mov::Bytes(content.begin(), content.end()));
}

struct stat statOf(const std::string& path) {
    struct stat info {};
    ::lstat(path.c_str(), &info);
    return info;
}

mov::Status writeText(const std::string& target, const std::string& content) {
    return mov::writeFilePieces(target, {{content.data(), content.size()}});
}

TEST(FileReplace, AWriteKeepsTheModeAndWritesThroughLinks) {
    movtest::ScratchFolder scratch;
    fs::create_directory(scratch.file("real"));
    const std::string real = scratch.file("real/Movie.mov"), link = scratch.file("Link.mov");
    write(real, "old");
    ASSERT_EQ(::chmod(real.c_str(), 0600), 0);
    ASSERT_EQ(::symlink("real/Movie.mov", link.c_str()), 0);

    ASSERT_TRUE(writeText(link, "new"));
    EXPECT_TRUE(S_ISLNK(statOf(link).st_mode));
    EXPECT_EQ(text(real), "new");
    EXPECT_EQ(statOf(real).st_mode & 07777, 0600u);
    EXPECT_EQ(fs::directory_iterator(scratch.file("real"))->path().filename(), "Movie.mov");  // nothing else
}

// A file its owner may write but not read (mode 0200 or 0000) is saved all the same, and the
// new file keeps that mode. The save runs in a child process as a user other than root, whom
// no mode keeps out.
TEST(FileReplace, AFileItsOwnerCannotReadIsSaved) {
    constexpr uid_t kNobody = 65534;
    for (const mode_t mode : {mode_t(0200), mode_t(0000)}) {
        movtest::ScratchFolder scratch;
        ASSERT_EQ(::chmod(scratch.path().c_str(), 0777), 0);
        const std::string target = scratch.file("Movie.mov");
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
                ::_exit(2);
            write(target, "old");
            ::chmod(target.c_str(), mode);
            ::_exit(writeText(target, "new") ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "mode " << std::oct << mode;
        EXPECT_EQ(statOf(target).st_mode & 07777, mode);
        ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
        EXPECT_EQ(text(target), "new");
    }
}

// The temporary files of killed writes of the same file go at the next write; one that a
// running write holds, and files of other names, stay.
TEST(FileReplace, TheNextWriteRemovesWhatKilledWritesLeft) {
    movtest::ScratchFolder scratch;
    const std::string target = scratch.file("Movie.mov");
    const std::string killed = scratch.file(".Movie.mov.123456.tmp"), running = scratch.file(".Movie.mov.77.tmp");
    const std::string others[] = {scratch.file(".Movie.mov.x.tmp"), scratch.file(".Other.mov.5.tmp"),
                                  scratch.file("Movie.mov.5.tmp")};
    for (const std::string& file : {killed, running})
        write(file, "left");
    for (const std::string& file : others)
        write(file, "other");
    const int held = ::open(running.c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    ASSERT_TRUE(writeText(target, "new"));
    ::close(held);
    EXPECT_FALSE(fs::exists(killed));
    EXPECT_TRUE(fs::exists(running));
    for (const std::string& file : others)
        EXPECT_TRUE(fs::exists(file)) << file;
    EXPECT_EQ(text(target), "new");
}

// Between the two steps the old file has both names; afterwards the second name alone.
TEST(FileReplace, TheTargetHoldsTheOldFileUntilTheNewOneTakesItsName) {
    movtest::ScratchFolder scratch;
    const std::string target = scratch.file("Movie.mov"), written = scratch.file("new.mov"),
                      aside = scratch.file("aside.mov");
    write(target, "old");
    write(written, "new");
    const ino_t old = statOf(target).st_ino;
    std::string seen;
    mov::ReplaceHook previous = mov::setReplaceHook([&] { seen = text(target) + "|" + text(aside); });
    const mov::Status status = mov::replaceFile(written, target, aside);
    mov::setReplaceHook(std::move(previous));
    ASSERT_TRUE(status) << status.message;
    EXPECT_EQ(seen, "old|old");
    EXPECT_EQ(text(target), "new");
    EXPECT_EQ(text(aside), "old");
    EXPECT_EQ(statOf(aside).st_ino, old);
    EXPECT_EQ(statOf(aside).st_nlink, 1u);
    EXPECT_FALSE(fs::exists(written));

    // A rename that fails leaves both as they were and no second name.
    fs::create_directory(scratch.file("folder"));
    write(written, "newer");
    const mov::Status failed = mov::replaceFile(written, scratch.file("folder"), scratch.file("aside2.mov"));
    EXPECT_FALSE(failed);
    EXPECT_FALSE(fs::exists(scratch.file("aside2.mov")));
    EXPECT_EQ(text(written), "newer");
}

// A scratch file takes its name without the wait for the disk; one whose name cannot be given
// (a folder stands there) leaves nothing behind.
TEST(FileReplace, AScratchFileTakesItsNameOrLeavesNothing) {
    movtest::ScratchFolder scratch;
    const std::string target = scratch.file("copy.media"), folder = scratch.file("taken.media");
    mov::OutputFile file;
    ASSERT_TRUE(file.create(target, mov::OutputFile::Durability::Scratch));
    ASSERT_TRUE(file.write("media", 5));
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(text(target), "media");

    fs::create_directory(folder);
    fs::create_directory(fs::path(folder) / "inside");
    mov::OutputFile refused;
    ASSERT_TRUE(refused.create(folder, mov::OutputFile::Durability::Scratch));
    ASSERT_TRUE(refused.write("media", 5));
    EXPECT_FALSE(refused.commit());
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(scratch.path()))
        ++entries;
    EXPECT_EQ(entries, 2u);  // the copy and the folder
}

}  // namespace
