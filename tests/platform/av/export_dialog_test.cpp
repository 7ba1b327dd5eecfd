// The exporter as the program calls it: the settings dialog and the progress window through
// their seams, the codes of Lasterror, and the real dialog under the offscreen platform.

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>

#include "ExportTestSupport.h"
#include "platform/fw/ExportProgressWindow.h"
#include "platform/fw/ExportSettingsDialog.h"
#include "platform/kits/QTMovieExporterMBS.h"
#include "support/QtAppEnvironment.h"

using namespace exporttest;

namespace {

// Runs the exporter with scripted answers to its settings and progress calls, then tests the
// settings dialog itself. Each exporter test builds a Seams, which installs two program-wide
// handlers, exports the same fixture through exportAsTheProgramDoes and compares the returned
// Outcome with what lies in the folder. The handlers stay installed only while the Seams lives, so
// it has to be built before the export and outlive it. The initialiser on this line runs before
// the tests do, since the dialog's widgets need a QApplication.
const bool kWidgets = AddQtAppEnvironment<QApplication>();

// Answers the two seams for one test.
class Seams {
  public:
    // The lambdas passed in capture the test's locals by reference, so those locals must be
    // declared before the Seams and thus be destroyed after it.
    Seams(fw::ExportSettingsHandler settings, fw::ExportProgressHandler progress) {
        fw::SetExportSettingsHandler(std::move(settings));
        fw::SetExportProgressHandler(std::move(progress));
    }
    // Clears both handlers instead of putting earlier ones back, so two Seams must not be alive at
    // once.
    ~Seams() {
        fw::SetExportSettingsHandler({});
        fw::SetExportProgressHandler({});
    }
};

std::optional<av::ExportSettings> chooseFormat(av::ExportFormat format) {
    av::ExportSettings s;
    s.format = format;
    return s;
}

// Copied out of the exporter, which is a local of the call and gone when it returns.
struct Outcome {
    bool result;
    int lastError;
    QString message;
};

// The call of the program's export command: Progress True, no type or creator, flags 6.
Outcome exportAsTheProgramDoes(const std::string& target) {
    QTMovieExporterMBS exporter;
    exporter.Progress = true;
    const mov::Movie movie = openFixture("h264_aac_tc25.mov");
    // Must run before the return statement reads Lasterror and LasterrorMessage, which tell of
    // this call.
    const bool result = exporter.ConvertMovieToFile(movie, fw::FolderItem(target), "", "", 6);
    return {result, exporter.Lasterror, exporter.LasterrorMessage};
}

TEST(Exporter, TheChosenSettingsAreExportedWithProgress) {
    int64_t calls = 0;
    QSize offered;
    // Starts as a format other than the expected one, so the check fails if the settings handler
    // is never called.
    av::ExportFormat proposed = av::ExportFormat::Wave;
    Seams seams(
        [&](QSize natural, const av::ExportSettings& initial) {
            offered = natural;
            proposed = initial.format;
            return chooseFormat(av::ExportFormat::Wave);
        },
        [&](int64_t done, int64_t total) {
            // Ties each report to the count of calls: 1, 2, 3 up to 100, with no gap or repeat.
            EXPECT_EQ(done, ++calls);
            EXPECT_EQ(total, 100);
            return true;
        });
    movtest::ScratchFolder folder;
    const Outcome o = exportAsTheProgramDoes(folder.file("Movie export"));
    EXPECT_TRUE(o.result);
    EXPECT_EQ(o.lastError, 0);
    EXPECT_EQ(offered, QSize(160, 120));
    EXPECT_EQ(proposed, av::ExportFormat::QuickTimeH264);
    EXPECT_EQ(calls, 100);
    const auto streams = probeStreams(folder.file("Movie export"));
    ASSERT_EQ(streams.size(), 1u);
    // The dialog was offered H.264 and answered Wave: a lone PCM stream shows that the answer
    // decides.
    EXPECT_EQ(streams[0].at("codec_name"), "pcm_s16le");
}

TEST(Exporter, CancelAndStopLeaveTheTargetAsItWas) {
    const struct {
        const char* name;
        bool cancelDialog;
        int stopAfter;  // frames; 0: never
        int lastError;
    } cases[] = {
        {"cancelled dialog", true, 0, -128},
        {"stopped after 1 frame", false, 1, -2019},
        {"stopped after 40 frames", false, 40, -2019},
        {"stopped at the last frame", false, 100, -2019},
    };
    for (const auto& c : cases) {
        for (bool targetExists : {false, true}) {
            int64_t frames = 0;
            Seams seams(
                [&](QSize, const av::ExportSettings& initial) {
                    return c.cancelDialog ? std::nullopt : std::optional(initial);
                },
                [&](int64_t done, int64_t) {
                    frames = done;
                    // Refuses at the frame named: with 40, reports 1 to 39 return true and report
                    // 40 returns false. With 100 even the last report is refused, which still
                    // counts as a stop.
                    return done < c.stopAfter;
                });
            movtest::ScratchFolder folder;
            const std::string target = folder.file("Movie export");
            if (targetExists)
                movtest::writeWholeFile(target, mov::Bytes{'o', 'l', 'd'});
            const Outcome o = exportAsTheProgramDoes(target);
            EXPECT_FALSE(o.result) << c.name;
            EXPECT_EQ(o.lastError, c.lastError) << c.name;
            // Equality also shows that no report follows the refused one, and that a cancelled
            // dialog leads to none.
            EXPECT_EQ(frames, c.stopAfter) << c.name;
            EXPECT_EQ(std::filesystem::exists(target), targetExists) << c.name;
            if (targetExists) {
                EXPECT_EQ(movtest::readWholeFile(target), (mov::Bytes{'o', 'l', 'd'})) << c.name;
            }
            // Counts directory entries, so a temporary file left beside the target fails the test.
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}),
                      targetExists ? 1 : 0)
                << c.name;
        }
    }
}

TEST(Exporter, AFailureGivesAnotherCodeAndAMessage) {
    // Accepts whatever is proposed and never stops, which leaves the missing folder as the reason
    // to fail.
    Seams seams([](QSize, const av::ExportSettings& initial) { return std::optional(initial); },
                [](int64_t, int64_t) { return true; });
    movtest::ScratchFolder folder;
    const Outcome o = exportAsTheProgramDoes(folder.file("no such folder/Movie export"));
    EXPECT_FALSE(o.result);
    EXPECT_LT(o.lastError, 0);
    EXPECT_NE(o.lastError, -128);
    EXPECT_NE(o.lastError, -2019);
    EXPECT_FALSE(o.message.isEmpty());
}

TEST(ExportSettingsDialog, ReadsBackWhatItShows) {
    fw::ExportSettingsDialog dialog(QSize(160, 120));
    av::ExportSettings chosen;
    chosen.format = av::ExportFormat::QuickTimeProRes;
    chosen.size = av::ExportSize::Custom;
    // Differs from the natural size given to the dialog, so the value read back cannot come from
    // there.
    chosen.customSize = QSize(320, 240);
    chosen.quality = av::ExportQuality::Best;
    dialog.SetSettings(chosen);
    const av::ExportSettings read = dialog.Settings();
    EXPECT_EQ(read.format, chosen.format);
    EXPECT_EQ(read.size, chosen.size);
    EXPECT_EQ(read.customSize, chosen.customSize);
    EXPECT_EQ(read.quality, chosen.quality);

    // Only export formats are offered, every one of them.
    auto* formats = dialog.findChild<QComboBox*>();
    ASSERT_TRUE(formats);
    EXPECT_EQ(formats->count(), int(av::exportFormats().size()));
    // A sound-only format has no picture size.
    formats->setCurrentIndex(formats->findData(int(av::ExportFormat::Wave)));
    // Takes in every radio button of the dialog: one added for something other than the size would
    // have to be left out here.
    for (QRadioButton* size : dialog.findChildren<QRadioButton*>())
        EXPECT_FALSE(size->isEnabled()) << size->text().toStdString();
    for (QSpinBox* box : dialog.findChildren<QSpinBox*>())
        EXPECT_FALSE(box->isEnabled());
}

}  // namespace
