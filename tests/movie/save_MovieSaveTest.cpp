// Saving the movie under edit: the files written (judged by ffprobe), what becomes of a file a
// save replaces, and failures and cancels that must leave the target as it was.

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "SaveFixture.h"
#include "movie/MovieExporterPort.h"
#include "platform/fw/ExportProgressWindow.h"
#include "platform/fw/ExportSettingsDialog.h"
#include "platform/mov/MovieFile.h"
#include "platform/mov/TrackSound.h"
#include "platform/mov/TrackTime.h"

namespace {

using movtest::probePackets;

class MovieSaveTest : public SaveFixture {};

TEST_F(MovieSaveTest, AReferenceMovieRefersToTheMediaAndTakesTheMoviesName) {
    answer = work(QStringLiteral("Ref.mov"));
    Globals::Syncready = true;
    ASSERT_TRUE(movie::MovieSave(QStringLiteral("SaveAs"), window));

    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].Title, QStringLiteral("Save Reference Movie"));
    EXPECT_EQ(dialogs[0].PromptText, QStringLiteral("Save a Reference Movie of Clip.mov"));
    EXPECT_EQ(dialogs[0].ActionButtonCaption, QStringLiteral("Save As"));
    EXPECT_EQ(dialogs[0].SuggestedFileName, QStringLiteral("Clip_QT.mov"));
    EXPECT_FALSE(dialogs[0].InitialDirectory);  // "Apple" leaves the folder to the system
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(Globals::emMovieName, QStringLiteral("Ref.mov"));
    EXPECT_EQ(title, QStringLiteral("Ref.mov"));
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(resizes, 1);
    EXPECT_TRUE(Globals::Syncready);
    EXPECT_TRUE(leftovers(work()).isEmpty());

    const std::string ref = work(QStringLiteral("Ref.mov")).toStdString();
    EXPECT_LT(QFileInfo(work(QStringLiteral("Ref.mov"))).size(),
              QFileInfo(work(QStringLiteral("Clip.mov"))).size() / 4);
    EXPECT_EQ(probePackets(ref, "-enable_drefs 1"),
              probePackets(work(QStringLiteral("Clip.mov")).toStdString()));
}

TEST_F(MovieSaveTest, ASelfContainedMovieHoldsTheMediaAndReplacesAnOldFileOnlyAfterTheWrite) {
    writeText(work(QStringLiteral("Old.mov")), "old");
    KvlPrefsManager::SetPref(QStringLiteral("SavingDialogBehaviour"), "Korvel");
    answer = work(QStringLiteral("Old.mov"));
    ASSERT_TRUE(movie::MovieSave(QStringLiteral("selfcontained"), window));

    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].Title, QStringLiteral("Save Self-Contained Movie"));
    EXPECT_EQ(dialogs[0].SuggestedFileName, QStringLiteral("Clip_Self-Contained.mov"));
    ASSERT_TRUE(dialogs[0].InitialDirectory);
    EXPECT_EQ(dialogs[0].InitialDirectory->NativePath(), QDir::cleanPath(work()));
    EXPECT_FALSE(fractions.empty());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(Globals::emMovieName, QStringLiteral("Old.mov"));
    EXPECT_EQ(readAll(inTempFolder(QStringLiteral("Old.mov"))), QByteArray("old"));
    EXPECT_TRUE(leftovers(work()).isEmpty());
    EXPECT_EQ(probePackets(work(QStringLiteral("Old.mov")).toStdString()),
              probePackets(work(QStringLiteral("Clip.mov")).toStdString()));
}

TEST_F(MovieSaveTest, ReplacingTheSameNameTwiceKeepsBothOldFiles) {
    for (const char* old : {"first", "second"}) {
        writeText(work(QStringLiteral("Old.mov")), old);
        answer = work(QStringLiteral("Old.mov"));
        ASSERT_TRUE(movie::MovieSave(QStringLiteral("SaveAs"), window));
    }
    EXPECT_EQ(readAll(inTempFolder(QStringLiteral("Old.mov"))), QByteArray("first"));
    EXPECT_EQ(readAll(inTempFolder(QStringLiteral("Displaced 1/Old.mov"))), QByteArray("second"));
}

// A save that fails or is cancelled leaves the file it was to replace as it was, and no
// temporary file beside it.
struct FailureCase {
    const char* name;
    const char* mode;
    std::function<void(MovieSaveTest&)> arrange;
    QString expectedMessage;  // empty: no message at all
    bool needsPermissions = false;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveFailureTest : public MovieSaveTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SaveFailureTest, LeavesTheTargetUntouched) {
    const FailureCase& c = GetParam();
    if (c.needsPermissions && geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root from writing";
    writeText(work(QStringLiteral("Old.mov")), "old");
    answer = work(QStringLiteral("Old.mov"));
    c.arrange(*this);
    EXPECT_FALSE(movie::MovieSave(QString::fromLatin1(c.mode), window));
    ::chmod(work().toLocal8Bit().constData(), 0755);

    EXPECT_EQ(readAll(work(QStringLiteral("Old.mov"))), QByteArray("old"));
    EXPECT_TRUE(leftovers(work()).isEmpty()) << leftovers(work()).join(u' ').toStdString();
    EXPECT_EQ(Globals::emMovieName, QStringLiteral("Clip.mov"));
    EXPECT_EQ(resizes, 1);
    if (c.expectedMessage.isEmpty())
        EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(u'|').toStdString();
    else
        EXPECT_EQ(messages.texts(), QStringList{c.expectedMessage});
}

INSTANTIATE_TEST_SUITE_P(
    Saves, SaveFailureTest,
    ::testing::Values(
        FailureCase{"ReadOnlyFolder", "SelfContained",
                    [](MovieSaveTest& t) { ::chmod(t.work().toLocal8Bit().constData(), 0555); },
                    QStringLiteral("Couldn't save the file.\n\nError: -54"), true},
        FailureCase{"FolderGone", "SaveAs",
                    [](MovieSaveTest& t) { t.answer = t.work(QStringLiteral("gone/Old.mov")); },
                    QStringLiteral("Couldn't save the file.\n\nError: -43")},
        FailureCase{"CancelFromTheProgressWindow", "SelfContained",
                    [](MovieSaveTest& t) { t.cancelAfterStart = true; }, QString()},
        FailureCase{"FlattenWithoutItsMedia", "SelfContained",
                    [](MovieSaveTest& t) {
                        ASSERT_TRUE(QFile::rename(t.work(QStringLiteral("Clip.mov")),
                                                  t.work(QStringLiteral("Gone"))));
                    },
                    QStringLiteral("Couldn't save the file.\n\nError: -43")},
        FailureCase{"FlattenOfMediaMissingWhenOpened", "SelfContained",
                    [](MovieSaveTest&) {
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
                Globals::TempFolder =
                    fw::FolderItem::FromNativePath(t.work(QStringLiteral("no such folder")));
            },
            QStringLiteral("Couldn't save the file.\n\nThe existing file \"Old.mov\" could not be moved into "
                           "the temporary folder.\nError: -43")},
        FailureCase{"TargetIsAFolder", "SaveAs",
                    [](MovieSaveTest& t) {
                        QDir(t.work()).mkdir(QStringLiteral("Folder.mov"));
                        t.answer = t.work(QStringLiteral("Folder.mov"));
                    },
                    QStringLiteral("Couldn't save the file.\n\n\"Folder.mov\" is a folder.")},
        FailureCase{
            "UnusableNameFromThePreferences", "SaveAs",
            [](MovieSaveTest&) {
                KvlPrefsManager::SetPref(QStringLiteral("SavingReferenceMovieText"), "/../../x");
            },
            QStringLiteral("Couldn't save the file.\n\n\"Clip/../../x.mov\", made from the movie's name and "
                           "the saving preferences, is not a usable file name.")},
        FailureCase{"DialogCancelled", "SaveAs", [](MovieSaveTest& t) { t.answer.reset(); }, QString()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MovieSaveTest, TheSyncStateComesBackAsItWasWhateverTheOutcome) {
    for (const bool before : {false, true}) {
        Globals::Syncready = before;
        answer.reset();
        EXPECT_FALSE(movie::MovieSave(QStringLiteral("SaveAs"), window));
        EXPECT_EQ(Globals::Syncready, before);
    }
}

TEST_F(MovieSaveTest, AReferenceMovieIsRefusedOverItsOwnMediaAndMaySaveSelfContainedInstead) {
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
    messages.answers = {0};
    ASSERT_TRUE(movie::MovieSave(QStringLiteral("SaveAs"), window));
    EXPECT_EQ(messages.texts(), QStringList{refusal});
    // The old file went into the temporary folder, and the movie under edit follows it there.
    EXPECT_EQ(readAll(inTempFolder(QStringLiteral("Clip.mov"))), original);
    for (const mov::Track& track : Globals::em->tracks)
        for (const mov::DataReference& ref : track.media.dataReferences)
            EXPECT_EQ(QString::fromStdString(ref.resolvedPath), inTempFolder(QStringLiteral("Clip.mov")));
    EXPECT_EQ(probePackets(work(QStringLiteral("Clip.mov")).toStdString()),
              probePackets(inTempFolder(QStringLiteral("Clip.mov")).toStdString()));

    // Its media now lie in the temporary folder, which goes at quit: no reference to them.
    messages.shown.clear();
    messages.answers = {1};
    answer = work(QStringLiteral("Ref.mov"));
    EXPECT_FALSE(movie::MovieSave(QStringLiteral("SaveAs"), window));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral(
                                    "Couldn't save the file.\n\nThe movie's media lie in Korvel's temporary "
                                    "folder, which is deleted at quit, so a reference movie cannot refer to "
                                    "them.\nSave a self-contained movie instead?")});
    EXPECT_FALSE(QFile::exists(work(QStringLiteral("Ref.mov"))));
}

TEST_F(MovieSaveTest, TheWrittenMovieHasTheSoundVolumesFromBeforeTheBoost) {
    mov::Track* sound = nullptr;
    for (mov::Track& track : Globals::em->tracks)
        if (mov::mediaType(track) == mov::fourcc("soun"))
            sound = &track;
    ASSERT_TRUE(sound);
    const uint32_t id = mov::trackId(*sound);
    mov::setTrackVolume(*sound, 512);  // boosted by the volume keys
    window.OriginalSoundVolumes = [id] { return movie::SoundVolumes{{id, 200}}; };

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

// An exporter that writes a small file, or fails with the error it is given.
class FakeExporter : public movie::MovieExporterPort {
  public:
    struct Calls {
        int count = 0;
        bool progress = false;
        int32_t flags = 0;
        QString type, creator;
    };
    FakeExporter(Calls& calls, int32_t error) : calls_(calls), error_(error) {}
    bool ConvertMovieToFile(const mov::Movie&, const fw::FolderItem& file, const QString& type,
                            const QString& creator, int32_t flags) override {
        ++calls_.count;
        calls_ = {calls_.count, Progress, flags, type, creator};
        QFile out(file.NativePath());
        if (!out.open(QIODevice::WriteOnly))
            return false;
        out.write(error_ == 0 ? "exported" : "half");
        return error_ == 0;
    }
    int32_t Lasterror() const override { return error_; }

  private:
    Calls& calls_;
    int32_t error_;
};

class ExportTest : public MovieSaveTest {
  protected:
    void SetUp() override {
        MovieSaveTest::SetUp();
        previous_ =
            movie::SetExporterFactory([this] { return std::make_unique<FakeExporter>(calls, error_); });
    }
    void TearDown() override {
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
    EXPECT_EQ(readAll(work(QStringLiteral("Clip_Export"))), QByteArray("exported"));
    EXPECT_EQ(calls.count, 1);
    EXPECT_TRUE(calls.progress);
    EXPECT_EQ(calls.flags, 6);
    EXPECT_TRUE(calls.type.isEmpty() && calls.creator.isEmpty());
    EXPECT_EQ(Globals::emMovieName, QStringLiteral("Clip.mov"));
    EXPECT_TRUE(title.isEmpty());
    EXPECT_TRUE(leftovers(work()).isEmpty());
}

TEST_F(ExportTest, AnExportAsksBeforeItReplacesAFile) {
    useExporter(0);
    writeText(work(QStringLiteral("Clip_Export")), "old");
    messages.answers = {1};  // Cancel
    EXPECT_FALSE(movie::MovieSave(QStringLiteral("Export"), window));
    ASSERT_EQ(messages.texts(),
              QStringList{QStringLiteral("\"Clip_Export\" already exists.\n\nDo you want to replace it?")});
    EXPECT_EQ(messages.shown[0].buttons, (QStringList{"Replace", "Cancel"}));
    EXPECT_EQ(calls.count, 0);
    EXPECT_EQ(readAll(work(QStringLiteral("Clip_Export"))), QByteArray("old"));

    messages.answers = {0};
    ASSERT_TRUE(movie::MovieSave(QStringLiteral("Export"), window));
    EXPECT_EQ(readAll(work(QStringLiteral("Clip_Export"))), QByteArray("exported"));
    EXPECT_EQ(readAll(inTempFolder(QStringLiteral("Clip_Export"))), QByteArray("old"));
}

TEST_F(ExportTest, AMovieOpenedFromATemporaryCopyExportsToTheDesktop) {
    useExporter(0);
    ASSERT_TRUE(QFile::copy(work(QStringLiteral("Clip.mov")), inTempFolder(QStringLiteral("Clip.mov"))));
    Globals::THEopenFile = Globals::TempFolder->Child(QStringLiteral("Clip.mov"));
    ASSERT_TRUE(movie::MovieSave(QStringLiteral("Export"), window));
    EXPECT_EQ(readAll(desktop(QStringLiteral("Clip_Export"))), QByteArray("exported"));
}

TEST_F(ExportTest, ExporterFailuresLeaveAnOldFileAsItWas) {
    const struct {
        int32_t error;
        QStringList messages;
    } cases[] = {
        {-128, {}},   // the user cancelled the exporter's dialog
        {-2019, {}},  // the progress was stopped
        {-50, {QStringLiteral("Couldn't save the file.\n\nError: -50")}},
    };
    writeText(work(QStringLiteral("Clip_Export")), "old");
    for (const auto& c : cases) {
        useExporter(c.error);
        messages.shown.clear();
        messages.answers = {0};  // Replace
        EXPECT_FALSE(movie::MovieSave(QStringLiteral("Export"), window)) << c.error;
        EXPECT_EQ(messages.texts().mid(1), c.messages) << c.error;
        EXPECT_EQ(readAll(work(QStringLiteral("Clip_Export"))), QByteArray("old")) << c.error;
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
        previousSettings_ = fw::SetExportSettingsHandler([](QSize, const av::ExportSettings& initial) {
            av::ExportSettings settings = initial;
            settings.format = av::ExportFormat::Wave;
            return std::optional<av::ExportSettings>(settings);
        });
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

TEST_F(RealExportTest, TheExporterWritesTheTargetAndAStopLeavesTheOldFile) {
    writeText(work(QStringLiteral("Clip_Export")), "old");
    stop = true;
    messages.answers = {0};  // Replace
    EXPECT_FALSE(movie::MovieSave(QStringLiteral("Export"), window));
    EXPECT_EQ(messages.shown.size(), 1u);  // the question; a stop needs no message
    EXPECT_EQ(readAll(work(QStringLiteral("Clip_Export"))), QByteArray("old"));
    EXPECT_TRUE(leftovers(work()).isEmpty());

    stop = false;
    messages.answers = {0};
    ASSERT_TRUE(movie::MovieSave(QStringLiteral("Export"), window));
    const std::string probe = movtest::runCommand(
        "ffprobe -v error -show_entries format=format_name:stream=codec_type -of compact=p=0 " +
        movtest::quoted(work(QStringLiteral("Clip_Export")).toStdString()));
    EXPECT_NE(probe.find("codec_type=audio"), std::string::npos) << probe;
    EXPECT_NE(probe.find("format_name=wav"), std::string::npos) << probe;
    EXPECT_EQ(readAll(inTempFolder(QStringLiteral("Clip_Export"))), QByteArray("old"));
}

}  // namespace
