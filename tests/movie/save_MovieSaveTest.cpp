// Saving the movie under edit: the files written (judged by ffprobe), what becomes of a file a
// save replaces, and failures and cancels that must leave the target as it was.

#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <QRegularExpression>
#include <functional>

#include "SaveFixture.h"
#include "movie/MovieExporterPort.h"
#include "movie/SaveFiles.h"
#include "platform/fw/ExportProgressWindow.h"
#include "platform/fw/ExportSettingsDialog.h"
#include "platform/mov/FileReplace.h"
#include "platform/mov/MovieFile.h"
#include "platform/mov/TrackSound.h"
#include "platform/mov/TrackTime.h"
#include "support/RerunTest.h"

namespace {

using movtest::probePackets;

// The tests call MovieSave() on the open Clip.mov. The fixture stands in for the user: answer is
// the file chosen in the save dialog, and no answer cancels it; messages.answers holds the button
// pressed in each message, counted from 0. What was shown is kept in dialogs and messages.
class MovieSaveTest : public SaveFixture {};

TEST_F(MovieSaveTest, AReferenceMovieRefersToTheMediaAndTakesTheMoviesName) {
    answer = work(QStringLiteral("Ref.mov"));
    // Set to true so that the check after the save can tell whether it came back.
    Globals::Syncready = true;
    ASSERT_TRUE(movie::MovieSave(QStringLiteral("SaveAs"), window));

    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].Title, QStringLiteral("Save Reference Movie"));
    EXPECT_EQ(dialogs[0].PromptText, QStringLiteral("Save a Reference Movie of Clip.mov"));
    EXPECT_EQ(dialogs[0].ActionButtonCaption, QStringLiteral("Save As"));
    EXPECT_EQ(dialogs[0].SuggestedFileName, QStringLiteral("Clip_QT.mov"));
    // "Apple" leaves the folder to the system, whose choice is the movie's folder.
    ASSERT_TRUE(dialogs[0].InitialDirectory);
    EXPECT_EQ(dialogs[0].InitialDirectory->NativePath(), QDir::cleanPath(work()));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(Globals::emMovieName, QStringLiteral("Ref.mov"));
    EXPECT_EQ(title, QStringLiteral("Ref.mov"));
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(resizes, 1);
    EXPECT_TRUE(Globals::Syncready);
    EXPECT_TRUE(leftovers(work()).isEmpty());

    const std::string ref = work(QStringLiteral("Ref.mov")).toStdString();
    // The file holds references in place of the pictures and sounds, so it must be far smaller
    // than the original.
    EXPECT_LT(QFileInfo(work(QStringLiteral("Ref.mov"))).size(),
              QFileInfo(work(QStringLiteral("Clip.mov"))).size() / 4);
    // ffprobe does not follow references to other files unless enable_drefs is set. With it, the
    // packets must be the same as those read from the original.
    EXPECT_EQ(probePackets(ref, "-enable_drefs 1"),
              probePackets(work(QStringLiteral("Clip.mov")).toStdString()));
}

TEST_F(MovieSaveTest, ASelfContainedMovieHoldsTheMediaAndReplacesAnOldFileOnlyAfterTheWrite) {
    writeText(work(QStringLiteral("Old.mov")), "old");
    KvlPrefsManager::SetPref(QStringLiteral("SavingDialogBehaviour"), "Korvel");
    answer = work(QStringLiteral("Old.mov"));
    // The mode is in small letters here and in mixed case in the other tests; both must work.
    ASSERT_TRUE(movie::MovieSave(QStringLiteral("selfcontained"), window));

    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].Title, QStringLiteral("Save Self-Contained Movie"));
    EXPECT_EQ(dialogs[0].SuggestedFileName, QStringLiteral("Clip_Self-Contained.mov"));
    ASSERT_TRUE(dialogs[0].InitialDirectory);
    EXPECT_EQ(dialogs[0].InitialDirectory->NativePath(), QDir::cleanPath(work()));
    // The media are copied in this mode, so progress must have been reported at least once.
    EXPECT_FALSE(fractions.empty());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(Globals::emMovieName, QStringLiteral("Old.mov"));
    // The old content is found under the same name in the place for displaced files, not deleted.
    EXPECT_EQ(readAll(displaced(QStringLiteral("Old.mov"))), QByteArray("old"));
    EXPECT_TRUE(leftovers(work()).isEmpty());
    EXPECT_EQ(probePackets(work(QStringLiteral("Old.mov")).toStdString()),
              probePackets(work(QStringLiteral("Clip.mov")).toStdString()));
}

TEST_F(MovieSaveTest, ReplacingTheSameNameTwiceKeepsBothOldFiles) {
    for (const char* old : {"first", "second"}) {
        // In the second round this overwrites the movie just saved, so each save finds a file with
        // a content of its own to move aside.
        writeText(work(QStringLiteral("Old.mov")), old);
        answer = work(QStringLiteral("Old.mov"));
        ASSERT_TRUE(movie::MovieSave(QStringLiteral("SaveAs"), window));
    }
    EXPECT_EQ(readAll(displaced(QStringLiteral("Old.mov"))), QByteArray("first"));
    // The name is already taken by "first", so the second file goes into a numbered folder in
    // place of overwriting it.
    EXPECT_EQ(readAll(displaced(QStringLiteral("Displaced 1/Old.mov"))), QByteArray("second"));
}

// A save that fails or is cancelled leaves the file it was to replace as it was, and no
// temporary file beside it.
struct FailureCase {
    // Becomes part of the test's name, where googletest allows only letters, digits and
    // underscores.
    const char* name;
    const char* mode;
    // Runs after the test has written Old.mov and set the answer, so a case can change either of
    // them.
    std::function<void(MovieSaveTest&)> arrange;
    QString expectedMessage;  // empty: no message at all; "{work}" stands for the work folder
    // Set where the failure comes from permission bits, which do not hold root back.
    bool needsPermissions = false;
};

// googletest finds this by its name and signature and prints the case by its name, not as raw
// bytes.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveFailureTest : public MovieSaveTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SaveFailureTest, LeavesTheTargetUntouched) {
    const FailureCase& c = GetParam();
    // When the helper returns true the rest of the body is not run in this process.
    if (c.needsPermissions && testsupport::RanSubjectToPermissions())
        return;
    writeText(work(QStringLiteral("Old.mov")), "old");
    answer = work(QStringLiteral("Old.mov"));
    c.arrange(*this);
    // The permissions are put back right after the save and before the checks, since the case with
    // the read-only folder would otherwise leave a folder that cannot be emptied.
    EXPECT_FALSE(movie::MovieSave(QString::fromLatin1(c.mode), window));
    ::chmod(work().toLocal8Bit().constData(), 0755);

    // Checked even where the case chose another target: no failure may touch a file it was not
    // asked to replace.
    EXPECT_EQ(readAll(work(QStringLiteral("Old.mov"))), QByteArray("old"));
    EXPECT_TRUE(leftovers(work()).isEmpty()) << leftovers(work()).join(u' ').toStdString();
    EXPECT_EQ(Globals::emMovieName, QStringLiteral("Clip.mov"));
    // The window is brought back to size once even when nothing was saved.
    EXPECT_EQ(resizes, 1);
    if (c.expectedMessage.isEmpty())
        EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(u'|').toStdString();
    else
        EXPECT_EQ(messages.texts(), QStringList{QString(c.expectedMessage)
                                                    .replace(QStringLiteral("{work}"), QDir::cleanPath(work()))})
            << messages.texts().join(u'|').toStdString();
}

// Most failures give a sentence and a number: a refused permission ends as -54 and a missing file
// or folder as -43. A cancel in the dialog or the progress window gives no message. Where the
// movie has no tracks there is just the number, and where the chosen name itself is at fault just
// the sentence.
INSTANTIATE_TEST_SUITE_P(
    Saves, SaveFailureTest,
    ::testing::Values(
        FailureCase{"ReadOnlyFolder", "SelfContained",
                    [](MovieSaveTest& t) { ::chmod(t.work().toLocal8Bit().constData(), 0555); },
                    QStringLiteral("Couldn't save the file.\n\nCannot create a file in the folder \"{work}\": "
                                   "Permission denied\nError: -54"),
                    true},
        FailureCase{"FolderGone", "SaveAs",
                    [](MovieSaveTest& t) { t.answer = t.work(QStringLiteral("gone/Old.mov")); },
                    QStringLiteral("Couldn't save the file.\n\nCannot create a file in the folder \"{work}/gone\": "
                                   "No such file or directory\nError: -43")},
        FailureCase{"CancelFromTheProgressWindow", "SelfContained",
                    [](MovieSaveTest& t) { t.cancelAfterStart = true; }, QString()},
        FailureCase{"FlattenWithoutItsMedia", "SelfContained",
                    [](MovieSaveTest& t) {
                        // The movie was open before the rename, so its references still name a
                        // path where there is no longer a file.
                        ASSERT_TRUE(QFile::rename(t.work(QStringLiteral("Clip.mov")),
                                                  t.work(QStringLiteral("Gone"))));
                    },
                    QStringLiteral("Couldn't save the file.\n\nCannot open \"{work}/Clip.mov\": No such file or "
                                   "directory\nError: -43")},
        FailureCase{"FlattenOfMediaMissingWhenOpened", "SelfContained",
                    [](MovieSaveTest&) {
                        // Here the media count as not found from the start: no resolved path, just
                        // the name the file gives. This is told as -2000 with the track's number,
                        // not as the -43 of a file that went later.
                        for (mov::Track& track : Globals::em->tracks)
                            for (mov::DataReference& ref : track.media.dataReferences) {
                                ref.resolvedPath.clear();
                                ref.namedPath = "/nowhere/Clip.mov";
                            }
                    },
                    QStringLiteral("Couldn't save the file.\n\nThe media file of track 1 cannot be found: "
                                   "/nowhere/Clip.mov\nError: -2000")},
        FailureCase{
            "DisplacementFails", "SaveAs",
            [](MovieSaveTest& t) {
                // Every name of the hidden folder's series is taken.
                for (int i = 0; i < Globals::PrivateFolderTries; ++i)
                    SaveFixture::writeText(
                        t.work(i == 0 ? QStringLiteral(".Korvel Displaced Files")
                                      : QStringLiteral(".Korvel Displaced Files %1").arg(i)),
                        "");
            },
            QStringLiteral("Couldn't save the file.\n\nThe existing file \"Old.mov\" could not be moved "
                           "aside.\nError: -36")},
        FailureCase{"ReferenceOfAMovieWithoutTracks", "SaveAs",
                    [](MovieSaveTest&) { Globals::em->tracks.clear(); },
                    QStringLiteral("Couldn't save the file.\n\nError: -2010")},
        FailureCase{"TargetIsAFolder", "SaveAs",
                    [](MovieSaveTest& t) {
                        // The folder exists under the chosen name, and a rename onto it must not
                        // even be tried with a number as the result: the message says in words
                        // what is there.
                        QDir(t.work()).mkdir(QStringLiteral("Folder.mov"));
                        t.answer = t.work(QStringLiteral("Folder.mov"));
                    },
                    QStringLiteral("Couldn't save the file.\n\n\"Folder.mov\" is a folder.")},
        FailureCase{
            "UnusableNameFromThePreferencesForAnExport", "Export",
            [](MovieSaveTest& t) {
                // Put after the movie's name, this gives "Clip/../../x", a path that leads out of
                // the folder. An export opens no save dialog in which the user could type another
                // name, so it has to fail.
                KvlPrefsManager::SetPref(QStringLiteral("SavingExportMovieText"), "/../../x");
                t.answer.reset();
            },
            QStringLiteral("Couldn't save the file.\n\n\"Clip/../../x\", made from the movie's name and "
                           "the saving preferences, is not a usable file name.")},
        FailureCase{"DialogCancelled", "SaveAs", [](MovieSaveTest& t) { t.answer.reset(); }, QString()}),
    [](const auto& info) { return std::string(info.param.name); });

// The outcome here is a cancelled dialog, tried with both values, since a state that was simply
// set to true or to false at the end would pass with one of them.
TEST_F(MovieSaveTest, TheSyncStateComesBackAsItWasWhateverTheOutcome) {
    for (const bool before : {false, true}) {
        Globals::Syncready = before;
        answer.reset();
        EXPECT_FALSE(movie::MovieSave(QStringLiteral("SaveAs"), window));
        EXPECT_EQ(Globals::Syncready, before);
    }
}

TEST_F(MovieSaveTest, AReferenceMovieIsRefusedOverItsOwnMediaAndMaySaveSelfContainedInstead) {
    // The bytes are kept to show both that the refusal left the file alone and that the later
    // replace moved it unchanged.
    const QByteArray original = readAll(work(QStringLiteral("Clip.mov")));
    answer = work(QStringLiteral("Clip.mov"));
    messages.answers = {1};  // Cancel
    EXPECT_FALSE(movie::MovieSave(QStringLiteral("SaveAs"), window));
    const QString refusal = QStringLiteral(
        "Couldn't save the file.\n\nThe movie's media lie in \"Clip.mov\", so a reference movie cannot "
        "replace that "
        "file.\nSave a self-contained movie instead?");
    ASSERT_EQ(messages.texts(), QStringList{refusal});
    EXPECT_EQ(messages.shown[0].buttons, (QStringList{"Save Self-Contained", "Cancel"}));
    EXPECT_EQ(readAll(work(QStringLiteral("Clip.mov"))), original);

    messages.shown.clear();
    // Button 0 turns the same request into a self-contained save to the same name.
    messages.answers = {0};
    ASSERT_TRUE(movie::MovieSave(QStringLiteral("SaveAs"), window));
    EXPECT_EQ(messages.texts(), QStringList{refusal});
    // The old file moved aside, and the movie under edit follows it there.
    EXPECT_EQ(readAll(displaced(QStringLiteral("Clip.mov"))), original);
    // The open movie reads its media at fixed places in the file. Clip.mov now is a newly written
    // file, so the references must lead to the displaced original.
    for (const mov::Track& track : Globals::em->tracks)
        for (const mov::DataReference& ref : track.media.dataReferences)
            EXPECT_EQ(QString::fromStdString(ref.resolvedPath), displaced(QStringLiteral("Clip.mov")));
    EXPECT_EQ(probePackets(work(QStringLiteral("Clip.mov")).toStdString()),
              probePackets(displaced(QStringLiteral("Clip.mov")).toStdString()));

    // Its media now lie in a folder that goes at quit: no reference to them.
    messages.shown.clear();
    // The second refusal has another reason: the media are no longer at risk of being replaced,
    // but a reference to them would lead nowhere after quit.
    messages.answers = {1};
    answer = work(QStringLiteral("Ref.mov"));
    EXPECT_FALSE(movie::MovieSave(QStringLiteral("SaveAs"), window));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral(
                                    "Couldn't save the file.\n\nThe movie's media lie in Korvel's temporary "
                                    "folder, which is deleted at quit, so a reference movie cannot refer to "
                                    "them.\nSave a self-contained movie instead?")});
    // The refusal comes before anything is written under the new name.
    EXPECT_FALSE(QFile::exists(work(QStringLiteral("Ref.mov"))));
}

TEST_F(MovieSaveTest, TheWrittenMovieHasTheSoundVolumesFromBeforeTheBoost) {
    mov::Track* sound = nullptr;
    for (mov::Track& track : Globals::em->tracks)
        if (mov::mediaType(track) == mov::fourcc("soun"))
            sound = &track;
    ASSERT_TRUE(sound);
    // The track is looked up by its id in the files written, as its place there is not taken for
    // granted.
    const uint32_t id = mov::trackId(*sound);
    mov::setTrackVolume(*sound, 512);  // boosted by the volume keys
    // 200 is neither the boosted 512 nor the full 256, so finding it in the file proves that it
    // came from this callback.
    window.OriginalSoundVolumes = [id] { return movie::SoundVolumes{{id, 200}}; };

    // Both modes are tried, as one writes references and the other copies the media.
    for (const char* mode : {"SaveAs", "SelfContained"}) {
        const QString target = work(QString::fromLatin1(mode) + QStringLiteral(".mov"));
        answer = target;
        ASSERT_TRUE(movie::MovieSave(QString::fromLatin1(mode), window)) << mode;
        mov::Movie written;
        ASSERT_TRUE(mov::openMovieFile(target.toStdString(), written));
        EXPECT_EQ(mov::trackVolume(*mov::trackWithId(written, id)), 200) << mode;
    }
    EXPECT_EQ(mov::trackVolume(*sound), 512);  // playback keeps its boost
}

// Uses lstat, so a link is described itself and not the file it names. If the call fails the
// struct stays zero, and a check for a link, folder or regular file then fails too. The word
// struct is needed because there is also a function named stat.
struct stat StatOf(const QString& path) {
    struct stat info {};
    ::lstat(path.toLocal8Bit().constData(), &info);
    return info;
}

// A file of any size is replaced in no time and no space: it moves aside by a rename within
// its own folder, never into a temporary folder on another file system.
TEST_F(MovieSaveTest, AReplacedFileMovesAsideByARenameBesideIt) {
    // Points to a folder of the test, so that the check on the temporary folder's parent below can
    // tell whether it was used.
    qputenv("XDG_RUNTIME_DIR", dir.filePath(QStringLiteral("run")).toUtf8());
    const QString old = work(QStringLiteral("Old.mov"));
    {
        QFile file(old);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // resize() sets the length without writing data, so the file takes up almost no disk
        // space.
        ASSERT_TRUE(file.resize(qint64(1) << 30));  // 1 GiB, sparse
    }
    const struct stat before = StatOf(old);
    answer = old;
    ASSERT_TRUE(movie::MovieSave(QStringLiteral("SelfContained"), window));
    qunsetenv("XDG_RUNTIME_DIR");
    const struct stat after = StatOf(displaced(QStringLiteral("Old.mov")));
    // An inode number means something only together with its device. Both unchanged show that the
    // file was renamed; a copy would have an inode of its own.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_dev, before.st_dev);
    EXPECT_EQ(after.st_size, qint64(1) << 30);
    const struct stat folder = StatOf(work(QStringLiteral(".Korvel Displaced Files")));
    EXPECT_TRUE(S_ISDIR(folder.st_mode));
    // Just the owner may look into the hidden folder, as it holds the user's files.
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    // Nothing went through the temporary folder.
    EXPECT_TRUE(QDir(Globals::TempFolder->NativePath()).isEmpty());
    EXPECT_EQ(Globals::TempFolder->Parent()->NativePath(), tmpPath());  // on disk, not the runtime folder

    // At quit the hidden folder goes with what nobody needs.
    Globals::TempFolderDestroy();
    EXPECT_FALSE(QFileInfo::exists(work(QStringLiteral(".Korvel Displaced Files"))));
    // The cleanup at quit must leave the new movie under the old name.
    EXPECT_EQ(probePackets(old.toStdString()), probePackets(work(QStringLiteral("Clip.mov")).toStdString()));
}

// Killed between the two steps of a replace (the old file has its second name, the new one not
// yet the target's): the target's name still holds the old file, and the next save into the
// folder loses nothing.
TEST_F(MovieSaveTest, AKillInTheMiddleOfAReplaceLeavesTheOldFileUnderItsName) {
    writeText(work(QStringLiteral("Old.mov")), "old");
    answer = work(QStringLiteral("Old.mov"));
    // The child gets a copy of the whole state of the test, so the save that dies there changes
    // the parent's movie and messages in no way; just the files on disk are shared.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::alarm(120);  // a stuck child dies, and the check of its exit below fails
        // The hook runs between the two steps of the replace. _exit() ends the process without
        // destructors or exit handlers, so nothing is tidied up, as after a kill. The code 9 tells
        // this end from the 0 below, which would mean that the hook did not run.
        mov::setReplaceHook([] { ::_exit(9); });
        movie::MovieSave(QStringLiteral("SelfContained"), window);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 9) << status;
    EXPECT_EQ(readAll(work(QStringLiteral("Old.mov"))), QByteArray("old"));
    // The old file has two names at this moment, so there is no time at which its content could be
    // lost.
    EXPECT_EQ(readAll(work(QStringLiteral(".Korvel Displaced Files/Old.mov"))), QByteArray("old"));
    // The new movie is complete under its temporary name before the replace begins.
    mov::Movie written;
    EXPECT_TRUE(mov::openMovieFile(work(QStringLiteral("korveltemp.mov")).toStdString(), written));

    // The next save goes to another name in the same folder, which is enough for the cleanup there
    // to run.
    answer = work(QStringLiteral("Other.mov"));
    ASSERT_TRUE(movie::MovieSave(QStringLiteral("SaveAs"), window));
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(readAll(work(QStringLiteral("Old.mov"))), QByteArray("old"));
    EXPECT_TRUE(leftovers(work()).isEmpty());
    // The killed run's hidden folder still holds a file: it stays.
    EXPECT_TRUE(QFileInfo::exists(work(QStringLiteral(".Korvel Displaced Files/Old.mov"))));
}

// What a replace of an earlier program cut short: the old file hidden, no file under its name
// and the whole new movie under the temporary name. The movie takes the name; hidden folders
// that hold nothing go.
TEST_F(MovieSaveTest, AWholeMovieLeftInPlaceOfAMissingTargetTakesItsName) {
    // The number 4 follows no 1, 2 or 3, so the cleanup must find such folders by looking, not by
    // counting up until one is missing. This one stays empty and the other gets a file.
    for (const char* name : {".Korvel Displaced Files", ".Korvel Displaced Files 4"}) {
        ASSERT_TRUE(QDir(work()).mkdir(QString::fromLatin1(name)));
        ::chmod(work(QString::fromLatin1(name)).toLocal8Bit().constData(), 0700);
    }
    writeText(work(QStringLiteral(".Korvel Displaced Files/Old.mov")), "old");
    // This copy can be opened as a movie and so may take the missing name; the second temporary
    // file is no movie and has to be removed.
    ASSERT_TRUE(QFile::copy(work(QStringLiteral("Clip.mov")), work(QStringLiteral("korveltemp.mov"))));
    writeText(work(QStringLiteral("korveltemp1.mov")), "half a movie");

    answer = work(QStringLiteral("Other.mov"));
    ASSERT_TRUE(movie::MovieSave(QStringLiteral("SaveAs"), window));
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("A save of \"%1\" was interrupted after the movie was written; the "
                                         "movie now has that name.")
                              .arg(work(QStringLiteral("Old.mov")))});
    // The name Old.mov came from the file in the hidden folder; nothing else in the folder holds
    // it.
    EXPECT_EQ(probePackets(work(QStringLiteral("Old.mov")).toStdString()),
              probePackets(work(QStringLiteral("Clip.mov")).toStdString()));
    EXPECT_TRUE(leftovers(work()).isEmpty());
    // The old content stays hidden beside the finished movie, so neither is lost.
    EXPECT_EQ(readAll(work(QStringLiteral(".Korvel Displaced Files/Old.mov"))), QByteArray("old"));
    EXPECT_FALSE(QFileInfo::exists(work(QStringLiteral(".Korvel Displaced Files 4"))));
}

// A reference movie saved earlier reads the original's bytes at their places; replacing the
// original asks, and an original replaced all the same is kept.
TEST_F(MovieSaveTest, ReplacingTheMediaOfASavedReferenceMovieAsksAndKeepsTheOriginal) {
    const QByteArray original = readAll(work(QStringLiteral("Clip.mov")));
    // This save is what makes the later one ask: from now on Ref.mov depends on the bytes of
    // Clip.mov.
    answer = work(QStringLiteral("Ref.mov"));
    ASSERT_TRUE(movie::MovieSave(QStringLiteral("SaveAs"), window));
    answer = work(QStringLiteral("Clip.mov"));
    messages.answers = {1};  // Cancel
    // Self-contained, so the refusal for a reference movie over its own media does not come into
    // it; the question is about the other file.
    EXPECT_FALSE(movie::MovieSave(QStringLiteral("SelfContained"), window));
    const QString question =
        QStringLiteral(
            "The reference movie \"%1\" saved earlier takes its media from \"Clip.mov\"; replaced, "
            "that file would no longer give it the pictures and sounds it shows.\n\nDo you want to "
            "replace it?")
            .arg(work(QStringLiteral("Ref.mov")));
    ASSERT_EQ(messages.texts(), QStringList{question});
    EXPECT_EQ(messages.shown[0].buttons, (QStringList{"Replace", "Cancel"}));
    // Cancel leaves the original byte for byte as it was.
    EXPECT_EQ(readAll(work(QStringLiteral("Clip.mov"))), original);
    EXPECT_TRUE(leftovers(work()).isEmpty());

    messages.shown.clear();
    messages.answers = {0};  // Replace
    ASSERT_TRUE(movie::MovieSave(QStringLiteral("SelfContained"), window));
    EXPECT_EQ(messages.texts(), QStringList{question});
    // The open movie follows the original aside; at quit the original survives in the trash.
    Globals::em.reset();
    Globals::TempFolderDestroy();
    // Other displaced files go with their hidden folder at quit. This one is still needed by
    // Ref.mov, so it is moved to the trash.
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("data/Trash/files/Clip.mov"))), original);
}

// An exception in the middle of a save leaves offset editing as it was and no temporary file.
TEST_F(MovieSaveTest, AnExceptionMidSaveRestoresTheSyncStateAndRemovesTheTemporaryFile) {
    // Stands in for the program's exporter and throws from the middle of MovieSave(), where no
    // return value is passed back and just the unwinding of the stack can clean up.
    class ThrowingExporter : public movie::MovieExporterPort {
      public:
        bool ConvertMovieToFile(const mov::Movie&, const fw::FolderItem&, const QString&, const QString&,
                                int32_t) override {
            throw std::runtime_error("out of memory");
        }
        int32_t Lasterror() const override { return 0; }
    };
    movie::ExporterFactory previous =
        movie::SetExporterFactory([] { return std::make_unique<ThrowingExporter>(); });
    Globals::Syncready = true;
    // An EXPECT does not end the test when it fails, so the line that puts the old factory back is
    // reached in either case.
    EXPECT_THROW(movie::MovieSave(QStringLiteral("Export"), window), std::runtime_error);
    movie::SetExporterFactory(std::move(previous));
    EXPECT_TRUE(Globals::Syncready);
    EXPECT_TRUE(leftovers(work()).isEmpty()) << leftovers(work()).join(u' ').toStdString();
}

TEST_F(MovieSaveTest, AnUnusableNameFromThePreferencesGivesTheDialogAUsableOne) {
    // The same text that makes an export fail. Here there is a dialog, so the save goes on with
    // the plain "Clip.mov" as its suggestion and the user's own name is used.
    KvlPrefsManager::SetPref(QStringLiteral("SavingReferenceMovieText"), "/../../x");
    answer = work(QStringLiteral("Typed.mov"));
    ASSERT_TRUE(movie::MovieSave(QStringLiteral("SaveAs"), window));
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].SuggestedFileName, QStringLiteral("Clip.mov"));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(QFileInfo::exists(work(QStringLiteral("Typed.mov"))));
}

// What a killed save left beside the target goes at the next save into that folder, unless a
// save of another running program still writes there.
TEST_F(MovieSaveTest, TheNextSaveRemovesWhatAKilledSaveLeft) {
    // The three forms of temporary name: plain, numbered, and the hidden one with a further
    // ending.
    const QStringList left = {QStringLiteral("korveltemp.mov"), QStringLiteral("korveltemp3.mov"),
                              QStringLiteral(".korveltemp.mov.123456.tmp")};
    // Names that merely contain the temporary name are the user's files and have to survive.
    const QStringList others = {QStringLiteral("korveltemp.mov.txt"), QStringLiteral("my korveltemp.mov")};
    const auto leave = [this](const QStringList& names) {
        for (const QString& name : names)
            writeText(work(name), "left");
    };
    leave(left + others);
    {
        // Another program's save holds the folder.
        const int fd = ::open(work().toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY);
        ASSERT_GE(fd, 0);
        // Locks from flock() belong to the opened file, so this one conflicts with an exclusive
        // lock even within the same process, and no second program is needed. The lock is shared,
        // so it does not stop another save from writing, just from removing what lies there. It
        // ends with the close below.
        ASSERT_EQ(::flock(fd, LOCK_SH), 0);
        answer = work(QStringLiteral("A.mov"));
        ASSERT_TRUE(movie::MovieSave(QStringLiteral("SaveAs"), window));
        ::close(fd);
    }
    // The save succeeded but removed nothing, as the files could belong to the program that holds
    // the lock.
    for (const QString& name : left + others)
        EXPECT_TRUE(QFileInfo::exists(work(name))) << name.toStdString();
    // With the lock gone, the next save into the same folder cleans it up.
    answer = work(QStringLiteral("B.mov"));
    ASSERT_TRUE(movie::MovieSave(QStringLiteral("SaveAs"), window));
    for (const QString& name : left)
        EXPECT_FALSE(QFileInfo::exists(work(name))) << name.toStdString();
    for (const QString& name : others)
        EXPECT_TRUE(QFileInfo::exists(work(name))) << name.toStdString();
}

TEST_F(MovieSaveTest, SavingOverAFileKeepsItsPermissions) {
    writeText(work(QStringLiteral("Old.mov")), "old");
    // 0640 differs from the 0644 that new files usually get, so a file created afresh without care
    // for its mode would show.
    ASSERT_EQ(::chmod(work(QStringLiteral("Old.mov")).toLocal8Bit().constData(), 0640), 0);
    // In the second round the target is the file that the first round wrote, so the mode has to
    // pass through two replaces.
    for (const char* mode : {"SaveAs", "SelfContained"}) {
        answer = work(QStringLiteral("Old.mov"));
        ASSERT_TRUE(movie::MovieSave(QString::fromLatin1(mode), window)) << mode;
        // The mask 07777 takes in the special bits above the nine permission bits.
        EXPECT_EQ(StatOf(work(QStringLiteral("Old.mov"))).st_mode & 07777, 0640u) << mode;
    }
}

// A link stays a link; the file it names gets the movie, and its old content moves aside there.
TEST_F(MovieSaveTest, SavingToALinkWritesTheFileItNames) {
    QDir(work()).mkdir(QStringLiteral("real"));
    writeText(work(QStringLiteral("real/Movie.mov")), "old");
    // The text of a relative link is read from the folder the link lies in, not from the folder
    // the process runs in.
    ASSERT_EQ(::symlink("real/Movie.mov", work(QStringLiteral("Link.mov")).toLocal8Bit().constData()), 0);
    // A link to a link: Link2.mov leads to Link.mov, and that to real/Movie.mov. Stopping after
    // one step would replace Link.mov.
    ASSERT_EQ(::symlink("Link.mov", work(QStringLiteral("Link2.mov")).toLocal8Bit().constData()), 0);
    answer = work(QStringLiteral("Link2.mov"));
    ASSERT_TRUE(movie::MovieSave(QStringLiteral("SelfContained"), window));
    EXPECT_TRUE(S_ISLNK(StatOf(work(QStringLiteral("Link.mov"))).st_mode));
    EXPECT_TRUE(S_ISLNK(StatOf(work(QStringLiteral("Link2.mov"))).st_mode));
    EXPECT_EQ(probePackets(work(QStringLiteral("real/Movie.mov")).toStdString()),
              probePackets(work(QStringLiteral("Clip.mov")).toStdString()));
    // The old content moves aside beside the real file, not beside the link, so that it stays a
    // rename within one folder.
    EXPECT_EQ(readAll(work(QStringLiteral("real/.Korvel Displaced Files/Movie.mov"))), QByteArray("old"));
    EXPECT_TRUE(leftovers(work(QStringLiteral("real"))).isEmpty());

    // A link without its file gets the file; a circle of links is refused.
    ASSERT_EQ(::symlink("real/New.mov", work(QStringLiteral("Dangling.mov")).toLocal8Bit().constData()), 0);
    answer = work(QStringLiteral("Dangling.mov"));
    ASSERT_TRUE(movie::MovieSave(QStringLiteral("SaveAs"), window));
    // The link is still there and the file it names now exists.
    EXPECT_TRUE(S_ISLNK(StatOf(work(QStringLiteral("Dangling.mov"))).st_mode));
    EXPECT_TRUE(S_ISREG(StatOf(work(QStringLiteral("real/New.mov"))).st_mode));
    // The link names itself, so following it has no end and the save must give up with an error.
    ASSERT_EQ(::symlink("Circle.mov", work(QStringLiteral("Circle.mov")).toLocal8Bit().constData()), 0);
    answer = work(QStringLiteral("Circle.mov"));
    messages.shown.clear();
    EXPECT_FALSE(movie::MovieSave(QStringLiteral("SaveAs"), window));
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("Couldn't save the file.\n\nThe link \"Circle.mov\" "
                                         "leads to no file.\nError: -36")});
}

// Seen by a tracer: the new file reaches the disk before it takes the old one's name, and the
// folder after.
TEST_F(MovieSaveTest, TheNewFileIsOnTheDiskBeforeItReplacesTheOldOne) {
    // The first run starts this same test again under strace and then reads the log. The second
    // run, for which InRerun() is true, skips this block and does the save at the end.
    if (!testsupport::InRerun()) {
        const QString log = dir.filePath(QStringLiteral("trace"));
        // The leak check cannot trace a process that is already traced.
        const QString sanitizer = qEnvironmentVariable("ASAN_OPTIONS") + QStringLiteral(":detect_leaks=0");
        // With -y strace writes the path after each descriptor, which is how an fsync can be
        // matched to its file. With -f it follows other threads and processes as well.
        const testsupport::RerunResult result = testsupport::RerunThisTest(
            {QStringLiteral("env"), QStringLiteral("ASAN_OPTIONS=") + sanitizer, QStringLiteral("strace"),
             QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-y"), QStringLiteral("-e"),
             QStringLiteral("trace=fsync,rename,renameat,renameat2"), QStringLiteral("-o"), log});
        ASSERT_TRUE(result.passed()) << result.output.toStdString();
        QStringList calls;
        // Drops the calls that concern neither the saved files nor a flush, so a failure prints a
        // short list.
        for (const QString& line : QString::fromUtf8(readAll(log)).split(u'\n'))
            if (line.contains(QStringLiteral("Old.mov")) || line.contains(QStringLiteral("korveltemp")) ||
                line.contains(QStringLiteral("fsync(")))
                calls << line;
        const QString all = calls.join(u'\n');
        // The log is in order of time, so a place in the joined text stands for a moment. The
        // match asks for the result 0, so a flush that failed does not count.
        const qsizetype fileFlushed =
            all.indexOf(QRegularExpression(QStringLiteral("fsync\\([0-9]+</[^>]*korveltemp\\.mov>\\) = 0")));
        // [^\n]* cannot cross a line end, so both names must stand in one rename call, the
        // temporary one first.
        const qsizetype renamed = all.indexOf(QRegularExpression(
            QStringLiteral("rename[a-z0-9]*\\([^\\n]*korveltemp\\.mov\",[^\\n]*Old\\.mov\"")));
        // indexOf() gives -1 without a match, so this must hold before the two places can be
        // compared.
        ASSERT_GE(fileFlushed, 0) << all.toStdString();
        ASSERT_GT(renamed, fileFlushed) << all.toStdString();
        // Searched from the rename onwards, since a flush of the folder before it would not put
        // the new name on the disk.
        const qsizetype folderFlushed =
            all.indexOf(QRegularExpression(QStringLiteral("fsync\\([0-9]+</[^>]*/work>\\) = 0")), renamed);
        EXPECT_GT(folderFlushed, renamed) << all.toStdString();
        // The save itself belongs to the traced run alone.
        return;
    }
    writeText(work(QStringLiteral("Old.mov")), "old");
    answer = work(QStringLiteral("Old.mov"));
    ASSERT_TRUE(movie::MovieSave(QStringLiteral("SelfContained"), window));
}

// An exporter that writes a small file, or fails with the error it is given.
class FakeExporter : public movie::MovieExporterPort {
  public:
    // Kept by the test and not in the exporter, which is made by the factory and is gone once the
    // save ends.
    struct Calls {
        int count = 0;
        bool progress = false;
        int32_t flags = 0;
        QString type, creator, progressName;
    };
    FakeExporter(Calls& calls, int32_t error) : calls_(calls), error_(error) {}
    bool ConvertMovieToFile(const mov::Movie&, const fw::FolderItem& file, const QString& type,
                            const QString& creator, int32_t flags) override {
        ++calls_.count;
        // The whole struct is replaced, so the count has to be handed on or it would start again.
        // Progress and ProgressName are set by the caller before the call.
        calls_ = {calls_.count, Progress, flags, type, creator, ProgressName};
        // As the program's exporter: the format is chosen, then the program asked, then written.
        if (FormatChosen && !FormatChosen(QStringLiteral(".mp4"))) {
            // Remembered so that Lasterror() reports a cancel in place of error_, which may be 0
            // here.
            cancelled_ = true;
            return false;
        }
        QFile out(file.NativePath());
        if (!out.open(QIODevice::WriteOnly))
            return false;
        // A failing export still leaves half a file, so a test can see whether that reaches the
        // target or stays behind.
        out.write(error_ == 0 ? "exported" : "half");
        written_ = file.NativePath();
        return error_ == 0;
    }
    int32_t Lasterror() const override { return cancelled_ ? mov::userCanceledErr : error_; }
    // A full disk is told in words, as the program's exporter tells it.
    QString LasterrorMessage() const override {
        // Just the full disk has words; an empty text leaves the message with its number alone.
        return error_ == mov::dskFulErr ? QStringLiteral("Cannot write \"%1\": No space left on device").arg(written_)
                                        : QString();
    }

  private:
    Calls& calls_;
    int32_t error_;
    bool cancelled_ = false;
    QString written_;
};

class ExportTest : public MovieSaveTest {
  protected:
    void SetUp() override {
        MovieSaveTest::SetUp();
        // The factory reads error_ each time it is called, so useExporter() also takes effect
        // between two saves of one test.
        previous_ =
            movie::SetExporterFactory([this] { return std::make_unique<FakeExporter>(calls, error_); });
    }
    void TearDown() override {
        // The factory holds a pointer to this object, so it is taken out before the rest is torn
        // down.
        movie::SetExporterFactory(std::move(previous_));
        MovieSaveTest::TearDown();
    }
    void useExporter(int32_t error) { error_ = error; }
    FakeExporter::Calls calls;

  private:
    int32_t error_ = 0;
    movie::ExporterFactory previous_;
};

TEST_F(ExportTest, AnExportGoesBesideTheOpenedFileWithoutADialogAndKeepsTheName) {
    useExporter(0);
    ASSERT_TRUE(movie::MovieSave(QStringLiteral("Export"), window));
    EXPECT_TRUE(dialogs.empty());
    EXPECT_TRUE(messages.shown.empty());
    // The name is the movie's name with "_Export" and the extension that the exporter passed to
    // FormatChosen.
    EXPECT_EQ(readAll(work(QStringLiteral("Clip_Export.mp4"))), QByteArray("exported"));
    EXPECT_EQ(calls.count, 1);
    EXPECT_TRUE(calls.progress);
    EXPECT_EQ(calls.flags, 6);
    EXPECT_TRUE(calls.type.isEmpty() && calls.creator.isEmpty());
    EXPECT_EQ(calls.progressName, QStringLiteral("Clip.mov"));  // the user's movie, not the file being written
    EXPECT_EQ(Globals::emMovieName, QStringLiteral("Clip.mov"));
    // An export is a copy for other use: the window goes on showing the movie that was opened.
    EXPECT_TRUE(title.isEmpty());
    EXPECT_TRUE(leftovers(work()).isEmpty());
}

TEST_F(ExportTest, AnExportAsksBeforeItReplacesAFile) {
    useExporter(0);
    writeText(work(QStringLiteral("Clip_Export.mp4")), "old");
    // The question comes from within the exporter's call, when FormatChosen is asked, because the
    // extension and so the full name are not known before.
    messages.answers = {1};  // Cancel
    EXPECT_FALSE(movie::MovieSave(QStringLiteral("Export"), window));
    ASSERT_EQ(messages.texts(),
              QStringList{QStringLiteral("\"Clip_Export.mp4\" already exists.\n\nDo you want to replace it?")});
    EXPECT_EQ(messages.shown[0].buttons, (QStringList{"Replace", "Cancel"}));
    EXPECT_EQ(readAll(work(QStringLiteral("Clip_Export.mp4"))), QByteArray("old"));  // nothing written
    EXPECT_TRUE(leftovers(work()).isEmpty());

    // The same export again, now with Replace; the old file goes aside as in any other save.
    messages.answers = {0};
    ASSERT_TRUE(movie::MovieSave(QStringLiteral("Export"), window));
    EXPECT_EQ(readAll(work(QStringLiteral("Clip_Export.mp4"))), QByteArray("exported"));
    EXPECT_EQ(readAll(displaced(QStringLiteral("Clip_Export.mp4"))), QByteArray("old"));
}

TEST_F(ExportTest, AMovieOpenedFromATemporaryCopyExportsToTheDesktop) {
    useExporter(0);
    ASSERT_TRUE(QFile::copy(work(QStringLiteral("Clip.mov")), inTempFolder(QStringLiteral("Clip.mov"))));
    // The opened file lies in the temporary folder, so an export beside it would vanish at quit.
    Globals::THEopenFile = Globals::TempFolder->Child(QStringLiteral("Clip.mov"));
    ASSERT_TRUE(movie::MovieSave(QStringLiteral("Export"), window));
    EXPECT_EQ(readAll(desktop(QStringLiteral("Clip_Export.mp4"))), QByteArray("exported"));
}

TEST_F(ExportTest, ExporterFailuresLeaveAnOldFileAsItWas) {
    // The messages listed are those after the question about replacing. Both kinds of cancel give
    // none, -50 gives its number alone, and -34 also the exporter's own sentence, which names the
    // temporary file because that is what was being written.
    const struct {
        int32_t error;
        QStringList messages;
    } cases[] = {
        {-128, {}},   // the user cancelled the exporter's dialog
        {-2019, {}},  // the progress was stopped
        {-50, {QStringLiteral("Couldn't save the file.\n\nError: -50")}},
        {-34, {QStringLiteral("Couldn't save the file.\n\nCannot write \"%1\": No space left on device\nError: -34")
                   .arg(QDir::cleanPath(work(QStringLiteral("korveltemp.mov"))))}},
    };
    writeText(work(QStringLiteral("Clip_Export.mp4")), "old");
    for (const auto& c : cases) {
        useExporter(c.error);
        messages.shown.clear();
        messages.answers = {0};  // Replace
        EXPECT_FALSE(movie::MovieSave(QStringLiteral("Export"), window)) << c.error;
        // mid(1) leaves out the question, which comes first in each round because Clip_Export.mp4
        // is still there.
        EXPECT_EQ(messages.texts().mid(1), c.messages) << c.error;
        EXPECT_EQ(readAll(work(QStringLiteral("Clip_Export.mp4"))), QByteArray("old")) << c.error;
        EXPECT_TRUE(leftovers(work()).isEmpty()) << c.error;
    }
}

}  // namespace

namespace {

// The program's own exporter, its dialog and progress window answered by the test.
class RealExportTest : public MovieSaveTest {
  protected:
    void SetUp() override {
        MovieSaveTest::SetUp();
        // Takes the settings the dialog would have opened with and changes just the format, so the
        // rest is as the program offers it.
        previousSettings_ = fw::SetExportSettingsHandler([](QSize, const av::ExportSettings& initial) {
            av::ExportSettings settings = initial;
            settings.format = av::ExportFormat::Wave;
            return std::optional<av::ExportSettings>(settings);
        });
        // False stops the export. It is given only after some work has been done, so the stop
        // comes in the middle and not before the start.
        previousProgress_ =
            fw::SetExportProgressHandler([this](int64_t done, int64_t) { return !(stop && done > 0); });
    }
    void TearDown() override {
        fw::SetExportSettingsHandler(std::move(previousSettings_));
        fw::SetExportProgressHandler(std::move(previousProgress_));
        MovieSaveTest::TearDown();
    }
    bool stop = false;

  private:
    fw::ExportSettingsHandler previousSettings_;
    fw::ExportProgressHandler previousProgress_;
};

TEST_F(RealExportTest, TheExporterWritesTheTargetWithItsFormatsExtensionAndAStopLeavesTheOldFile) {
    writeText(work(QStringLiteral("Clip_Export.wav")), "old");
    // Read by the progress handler during the save, so it must be set before the call.
    stop = true;
    messages.answers = {0};  // Replace
    EXPECT_FALSE(movie::MovieSave(QStringLiteral("Export"), window));
    EXPECT_EQ(messages.shown.size(), 1u);  // the question; a stop needs no message
    EXPECT_EQ(readAll(work(QStringLiteral("Clip_Export.wav"))), QByteArray("old"));
    EXPECT_TRUE(leftovers(work()).isEmpty());

    // The same export without the stop, to show that the first attempt left nothing in its way.
    stop = false;
    messages.answers = {0};
    ASSERT_TRUE(movie::MovieSave(QStringLiteral("Export"), window));
    // The file is judged by its content: the extension alone would not show that WAVE data were
    // written.
    const std::string probe = movtest::runCommand(
        "ffprobe -v error -show_entries format=format_name:stream=codec_type -of compact=p=0 " +
        movtest::quoted(work(QStringLiteral("Clip_Export.wav")).toStdString()));
    EXPECT_NE(probe.find("codec_type=audio"), std::string::npos) << probe;
    EXPECT_NE(probe.find("format_name=wav"), std::string::npos) << probe;
    EXPECT_EQ(readAll(displaced(QStringLiteral("Clip_Export.wav"))), QByteArray("old"));
}

}  // namespace
