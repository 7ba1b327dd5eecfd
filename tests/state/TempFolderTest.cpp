// The temporary folder: its name, its privacy, and its deletion at quit.

#include <sys/stat.h>
#include <unistd.h>
#include <QFile>

#include "state/StateFixture.h"
#include "state/KvlGlobals.h"
#include "platform/mov/MovieFile.h"

namespace {

using TempFolderTest = StateFixture;

// Makes a one-byte file. A failed assertion leaves only this helper, so the calling test runs on
// without the file.
void Touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

// Uses lstat, so a link is reported as a link and not as the folder it points to. If the call
// fails the record stays zeroed, which the folder check then rejects.
struct stat Stat(const fw::FolderItem& item) {
    struct stat info {};
    lstat(item.Path().c_str(), &info);
    return info;
}

// The plain name is tried first, then the numbers from 1. A folder, a file and a link take the
// first three names, so the new folder gets number 3.
TEST_F(TempFolderTest, TakesTheFirstFreeNameCountingFilesAndLinksAsTaken) {
    const fw::FolderItem tmp = fw::FolderItem::FromNativePath(tmpPath());
    ASSERT_TRUE(tmp.Child("Korvel Temp Folder").CreateAsFolder());
    Touch(tmp.Child("Korvel Temp Folder 1").NativePath());
    // A link planted under the next name is not followed into its target.
    const QString elsewhere = dir.filePath("elsewhere");
    // The target really exists, so a check that followed the link would find a usable folder
    // there.
    QDir().mkpath(elsewhere);
    ASSERT_EQ(symlink(elsewhere.toLocal8Bit().constData(), tmp.Child("Korvel Temp Folder 2").Path().c_str()),
              0);
    Globals::TempFolderCreate();
    ASSERT_TRUE(Globals::TempFolder);
    EXPECT_EQ(Globals::TempFolder->Name(), "Korvel Temp Folder 3");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(TempFolderTest, FolderIsPrivateToTheUser) {
    // The umask belongs to the whole process, so it is put back right after the call and before
    // any assertion can end the test early.
    const mode_t old = umask(0);  // even a permissive umask gives nobody else a way in
    Globals::TempFolderCreate();
    umask(old);
    ASSERT_TRUE(Globals::TempFolder);
    const struct stat info = Stat(*Globals::TempFolder);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // The mask drops the file type bits and leaves the permissions: everything for the owner,
    // nothing for group and others.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(info.st_uid, geteuid());
    EXPECT_EQ(Globals::TempFolder->Parent()->NativePath(), tmpPath());
}

// The runtime folder is a small memory file system: working copies and imports need the disk.
TEST_F(TempFolderTest, LiesInTheSystemsTemporaryFolderNotInTheRuntimeFolder) {
    // The runtime folder exists and is private, so it would do as a place for the folder. The test
    // shows that TMPDIR is used even then.
    const QString runtime = dir.filePath("run");
    QDir().mkpath(runtime);
    ::chmod(runtime.toLocal8Bit().constData(), 0700);
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    Globals::TempFolderCreate();
    // Unset before the assertions, because a failing ASSERT would return and skip it.
    qunsetenv("XDG_RUNTIME_DIR");
    ASSERT_TRUE(Globals::TempFolder);
    EXPECT_EQ(Globals::TempFolder->Parent()->NativePath(), tmpPath());
}

TEST_F(TempFolderTest, TheNumberedNamesEndAndTheProgramSaysItCannotGoOn) {
    const fw::FolderItem tmp = fw::FolderItem::FromNativePath(tmpPath());
    Touch(tmp.Child("Korvel Temp Folder").NativePath());
    // The plain name counts as the first try, so the loop starts at 1 and stops one short of the
    // limit. With a limit of 5 it would take the plain name and the numbers 1 to 4, five names in
    // all.
    for (int i = 1; i < Globals::PrivateFolderTries; ++i)
        Touch(tmp.Child(QStringLiteral("Korvel Temp Folder %1").arg(i)).NativePath());
    Globals::TempFolderCreate();
    EXPECT_FALSE(Globals::TempFolder);
    EXPECT_EQ(messages.texts(), QStringList{"Could not create Temporary Folder.\n\nPlease repair your disk "
                                            "permissions. Korvel must now quit."});
    // The quit is only recorded, so TempFolderCreate returns to the test. It must leave TempFolder
    // empty, and the exit code is 0 although the start failed.
    EXPECT_EQ(quits.codes, std::vector<int>{0});
}

TEST_F(TempFolderTest, FolderThatCannotBeMadeIsReportedAndTheProgramQuits) {
    // The parent folder itself is missing, so no name can succeed. The outcome must be the same
    // message and the same quit as when the names run out. SetUp points TMPDIR back for the next
    // test.
    qputenv("TMPDIR", dir.filePath("no such folder").toUtf8());
    Globals::TempFolderCreate();
    EXPECT_FALSE(Globals::TempFolder);
    EXPECT_EQ(messages.texts(), QStringList{"Could not create Temporary Folder.\n\nPlease repair your disk "
                                            "permissions. Korvel must now quit."});
    EXPECT_EQ(quits.codes, std::vector<int>{0});
}

TEST_F(TempFolderTest, DeletionRemovesNestedItemsButNeverWhatALinkPointsTo) {
    Globals::TempFolderCreate();
    // A copy of the reference, used to look at the place on disk after the deletion.
    const fw::FolderItem folder = *Globals::TempFolder;
    ASSERT_TRUE(folder.Child("inner").CreateAsFolder());
    Touch(folder.Child("inner").Child("kvlCRtemp.mov").NativePath());
    Touch(folder.Child("kvltemp.mov").NativePath());
    const QString outside = dir.filePath("outside");
    // The link sits one level down, so the rule is checked inside the recursion too. Deletion has
    // to remove the link itself; going through it would take keep.mov along.
    QDir().mkpath(outside);
    Touch(outside + "/keep.mov");
    ASSERT_EQ(symlink(outside.toLocal8Bit().constData(), folder.Child("inner").Child("link").Path().c_str()),
              0);
    Globals::TempFolderDestroy();
    EXPECT_FALSE(folder.Exists());
    EXPECT_TRUE(QFile::exists(outside + "/keep.mov"));
    EXPECT_TRUE(Globals::TempFolder);  // the reference stays
}

// Having nothing to delete counts as success, so a caller need not check first whether the item
// exists.
TEST_F(TempFolderTest, DeleteFileOrFolderOfNothingOrAMissingItemSucceeds) {
    EXPECT_TRUE(KvlGlobals::DeleteFileOrFolder(std::nullopt));
    EXPECT_TRUE(KvlGlobals::DeleteFileOrFolder(fw::FolderItem::FromNativePath(dir.filePath("missing"))));
}

TEST_F(TempFolderTest, DisplacedFileThatASavedMovieStillUsesGoesToTheTrashNotAway) {
    Globals::TempFolderCreate();
    const fw::FolderItem folder = *Globals::TempFolder;
    // A save displaced the original movie into the folder, and the saved movie refers to it.
    const fw::FolderItem displaced = folder.Child("movie.mov");
    // A real movie is needed here, since it is opened as one below. The other file can be a single
    // byte because nothing opens it as a movie in this test.
    ASSERT_TRUE(QFile::copy(Fixture("video_23976.mov"), displaced.NativePath()));
    Touch(folder.Child("unused.mov").NativePath());
    mov::Movie movie;
    ASSERT_TRUE(mov::openMovieFile(displaced.Path().string(), movie));
    const QString saved = dir.filePath("movie.mov");
    ASSERT_TRUE(mov::saveReferenceMovie(movie, saved.toStdString()));
    // Both files are registered as displaced, and they differ only in that the saved movie refers
    // to the first. Files and saved movie must be made known before TempFolderDestroy, which
    // decides from them what to rescue.
    Globals::KeepDisplacedFile(displaced);
    Globals::KeepDisplacedFile(folder.Child("unused.mov"));
    Globals::NoteSavedMovie(fw::FolderItem::FromNativePath(saved));

    Globals::TempFolderDestroy();
    EXPECT_FALSE(folder.Exists());
    // SetUp points XDG_DATA_HOME at the test's data folder, so the trash lies there and the user's
    // own is not touched.
    const QString trashed = dir.filePath("data/Trash/files/movie.mov");
    EXPECT_TRUE(QFile::exists(trashed));
    EXPECT_FALSE(QFile::exists(dir.filePath("data/Trash/files/unused.mov")));  // nobody used it
}

// Sets the mode explicitly because mkpath leaves it to the umask. Only the last folder of the path
// gets 0700; parents made on the way keep their default mode.
void MakePrivateFolder(const QString& path) {
    ASSERT_TRUE(QDir().mkpath(path));
    ASSERT_EQ(::chmod(path.toLocal8Bit().constData(), 0700), 0);
}

// A killed run left its temporary folder and the hidden folders of its saves: at the next start
// the temporary folder goes, and so does a hidden folder that holds nothing; one that still
// holds a file stays, and the user hears of it once. A running program's folders stay.
TEST_F(TempFolderTest, TheFoldersOfAKilledRunGoAtTheNextStartButAUsersFileStaysAndIsNamedOnce) {
    Globals::TempFolderCreate();  // a running program's folder, held while it runs
    const fw::FolderItem running = *Globals::TempFolder;
    // Numbers 1 to 3 do not exist, so the clean-up has to look past gaps in the numbering to find
    // this folder.
    const QString killed = tmpPath() + "/Korvel Temp Folder 4";
    const QString empty = dir.filePath("movies/.Korvel Displaced Files");
    const QString holding = dir.filePath("more/.Korvel Displaced Files 2");
    // The first hidden folder contains a subfolder but no file, and it still counts as holding
    // nothing. The second one holds a file and must stay.
    for (const QString& folder : {killed, killed + "/inner", empty, empty + "/Displaced 1", holding})
        MakePrivateFolder(folder);
    Touch(killed + "/inner/working copy.mov");
    Touch(holding + "/Old.mov");
    {
        // The list lies inside the killed run's temporary folder and has one path per line. The
        // block closes the file, so its contents are on disk before the next start reads them.
        QFile list(killed + "/.displacement folders");
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write((empty + "\n" + holding + "\n").toUtf8());
    }
    Globals::TempFolderCreate();

    EXPECT_FALSE(QFileInfo::exists(killed));
    EXPECT_FALSE(QFileInfo::exists(empty));
    EXPECT_TRUE(QFile::exists(holding + "/Old.mov"));
    EXPECT_TRUE(running.Exists());
    // Only the folder that still holds a file is named. The empty one goes without a word.
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("Korvel was stopped before it could tidy up: the files that its saves "
                                         "had replaced are kept in \"%1\".")
                              .arg(holding)});
    // A further start finds no list any more, because it went with the killed folder. So the
    // message does not come again, while the user's file is still in place.
    Globals::TempFolderDestroy();
    messages.shown.clear();
    Globals::TempFolderCreate();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(QFile::exists(holding + "/Old.mov"));
}

}  // namespace
