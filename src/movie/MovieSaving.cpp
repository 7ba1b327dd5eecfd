/*
 * Carries a save from the chosen mode to a finished file. MovieSave stops the player, lets
 * ChooseAndSave settle the name and target, and restores the window size afterwards.
 * MovieSaveToolBox does the file work: it resolves links, asks or refuses where other movies
 * depend on the target, has Write fill a reserved temporary file, and swaps that into place. The
 * movie under edit is read from Globals::em throughout, and its data references are redirected
 * when the file they read is moved aside.
 */
#include "movie/MovieSaving.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "movie/MovieExporterPort.h"
#include "movie/SaveAsDialog.h"
#include "movie/SaveFiles.h"
#include "movie/SaveSteps.h"
#include "platform/fw/Message.h"
#include "platform/fw/SystemFolders.h"
#include "platform/kits/QTPlugin.h"
#include "platform/mov/MovieFile.h"
#include "platform/mov/TrackSound.h"
#include "platform/mov/TrackTime.h"
#include "prefs/KvlPrefsManager.h"
#include "state/Globals.h"
#include "state/SyncreadyPause.h"
#include "state/TempFolder.h"

namespace movie {
namespace {

namespace fs = std::filesystem;

// Export flags: show the exporter's settings dialog (2), offer export formats only (4).
constexpr int32_t kExportFlags = 6;

// Tracks missing from the map keep their volume, and an entry for a track that is not sound is
// ignored.
void ApplyVolumes(mov::Movie& movie, const SoundVolumes& volumes) {
    for (mov::Track& track : movie.tracks) {
        const auto volume = volumes.find(mov::trackId(track));
        if (volume != volumes.end() && mov::mediaType(track) == mov::fourcc("soun"))
            mov::setTrackVolume(track, volume->second);
    }
}

// Compares the files themselves rather than the spelling of their paths, so two routes to one file
// match. An error, such as neither file existing, yields false instead of an exception.
bool SameFile(const std::string& a, const fs::path& b) {
    std::error_code error;
    return fs::equivalent(a, b, error);
}

// The data references of the movie under edit whose samples lie in `file`.
std::vector<mov::DataReference*> ReferencesInto(const fw::FolderItem& file) {
    // The pointers lead into the open movie's own tracks, so they hold only while those tracks and
    // their reference lists stay unchanged. References without a resolved path are skipped.
    std::vector<mov::DataReference*> refs;
    for (mov::Track& track : Globals::em->tracks)
        for (mov::DataReference& ref : track.media.dataReferences)
            if (!ref.resolvedPath.empty() && SameFile(ref.resolvedPath, file.Path()))
                refs.push_back(&ref);
    return refs;
}

bool MediaInTempFolder() {
    for (const mov::Track& track : Globals::em->tracks)
        for (const mov::DataReference& ref : track.media.dataReferences)
            if (!ref.resolvedPath.empty() && Globals::InProgramFolders(ref.resolvedPath))
                return true;
    return false;
}

// Why a reference movie cannot be written to `target`; empty when it can.
QString ReferenceRefusal(const fw::FolderItem& target) {
    if (!ReferencesInto(target).empty())
        return QStringLiteral(
                   "The movie's media lie in \"%1\", so a reference movie cannot replace that file.")
            .arg(target.DisplayName());
    if (MediaInTempFolder())
        return QStringLiteral(
            "The movie's media lie in Korvel's temporary folder, which is deleted at quit, so "
            "a reference movie cannot refer to them.");
    return {};
}

// A reference movie saved in this run reads the target's bytes at their old places: replacing
// the target changes what it shows, so the user decides.
bool ConfirmReplacingReferencedMedia(const fw::FolderItem& target) {
    const std::vector<fw::FolderItem> movies = Globals::SavedMoviesReferringTo(target);
    if (movies.empty())
        return true;
    QStringList names;
    for (const fw::FolderItem& movie : movies)
        names << QStringLiteral("\"%1\"").arg(movie.NativePath());
    fw::Message message;
    message.icon = fw::Message::Icon::Caution;
    message.message =
        QStringLiteral(
            "The reference movie %1 saved earlier takes its media from \"%2\"; replaced, that file "
            "would no longer give it the pictures and sounds it shows.")
            .arg(names.join(QStringLiteral(", ")), target.DisplayName()) +
        fw::EndOfLine + fw::EndOfLine + QStringLiteral("Do you want to replace it?");
    message.buttons = {QStringLiteral("Replace"), QStringLiteral("Cancel")};
    message.cancelButton = 1;
    // The result is a button's index: only 0, Replace, lets the save go on.
    return fw::ShowMessage(message) == 0;
}

bool ConfirmReplace(const fw::FolderItem& target) {
    fw::Message message;
    message.icon = fw::Message::Icon::Caution;
    message.message = QStringLiteral("\"%1\" already exists.").arg(target.DisplayName()) + fw::EndOfLine +
                      fw::EndOfLine + QStringLiteral("Do you want to replace it?");
    message.buttons = {QStringLiteral("Replace"), QStringLiteral("Cancel")};
    message.cancelButton = 1;
    return fw::ShowMessage(message) == 0;
}

// The volumes must be set before the insert for the written movie to carry them. The flush runs
// only after a good insert, and the single check below then covers an error from either step.
bool WriteReference(const fw::FolderItem& file, const SoundVolumes& volumes) {
    kits::QTPlgMovie fileMovie(file.Path().string(), true);
    kits::QTPlgMovie copy(*Globals::em, true);
    ApplyVolumes(copy.qtMovie(), volumes);
    fileMovie.qtInsertMovie(copy, true);
    if (fileMovie.qtPlgErr == 0)
        fileMovie.qtFlush();
    if (fileMovie.qtPlgErr != 0) {
        fw::MsgBox(SaveErrorText(fileMovie.qtPlgErr, fileMovie.qtPlgErrText));
        return false;
    }
    return true;
}

// `target` is the export's file: once the format is chosen its name gets the format's
// extension, and a file of that name is asked about before anything is written.
bool WriteExport(const fw::FolderItem& file, const mov::Movie& movie, fw::FolderItem& target) {
    std::unique_ptr<MovieExporterPort> exporter = MakeExporter();
    exporter->Progress = true;
    exporter->ProgressName = Globals::emMovieName;
    // Captures the caller's target by reference, because the final swap in MovieSaveToolBox must
    // use the name settled here. "Trip" with ".mov" becomes "Trip.mov", while "Trip.MOV" stays as
    // it is. Returning false when the user declines stops the export before anything is written.
    exporter->FormatChosen = [&target](const QString& extension) {
        const std::optional<fw::FolderItem> folder = target.Parent();
        if (folder && !target.Name().endsWith(extension, Qt::CaseInsensitive))
            target = folder->Child(target.Name() + extension);
        return !target.Exists() || target.Directory() || ConfirmReplace(target);
    };
    const bool converted = exporter->ConvertMovieToFile(movie, file, QString(), QString(), kExportFlags);
    const int32_t error = exporter->Lasterror();
    // Cancelling was the user's own choice, so it ends the save without an error message.
    if (error == mov::userCanceledErr || error == mov::progressProcAborted)
        return false;
    if (error != 0 || !converted) {
        // A conversion that returns false but leaves the error code at 0 is reported as an I/O
        // error, so the failure still gets a message.
        fw::MsgBox(SaveErrorText(error != 0 ? error : mov::ioErr, exporter->LasterrorMessage()));
        return false;
    }
    return true;
}

bool Write(SaveMode mode, const fw::FolderItem& file, const SoundVolumes& volumes, fw::FolderItem& target) {
    if (mode == SaveMode::Reference)
        return WriteReference(file, volumes);
    // The volumes go into a local movie, not into the one under edit, which goes on playing with
    // its boosted ones.
    mov::Movie movie = *Globals::em;
    ApplyVolumes(movie, volumes);
    return mode == SaveMode::SelfContained ? WriteSelfContained(movie, file) : WriteExport(file, movie, target);
}

// The reserved file of a save, removed however the save ends unless it took the target's name.
class TemporaryFile {
  public:
    explicit TemporaryFile(fw::FolderItem file) : file_(std::move(file)) {}
    ~TemporaryFile() {
        if (!kept_)
            file_.Delete();
    }
    // Two holders of the same file would each delete it, one perhaps after the other had kept it.
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    fw::FolderItem& file() { return file_; }
    // To be called only once the file has taken the target's name; until then an early return must
    // still remove it.
    void keep() { kept_ = true; }

  private:
    fw::FolderItem file_;
    bool kept_ = false;
};

void ChangeProgrammer(const char* place) {
    fw::MsgBox(QStringLiteral("Error No.99: Change Programmer. - mov,") + QLatin1String(place));
}

// The steps between the stopped player and the restored window size.
bool ChooseAndSave(const QString& modeText, const SaveWindow& window) {
    // Lives until the function returns, so it spans the dialog as well as the writing.
    const SyncreadyPause pause;
    SaveAsDialog dialog;
    const fw::FolderItem desktop = fw::SpecialFolder::Desktop();
    const fw::FolderItem folder = TargetFolder(Globals::THEopenFile, Globals::TempFolder, desktop);
    const std::optional<SaveMode> mode = SaveModeFromText(modeText);
    if (!mode) {
        ChangeProgrammer("MovieSave");
        ChangeProgrammer("MovieSafe");
        ChangeProgrammer("MovieSafe");
        return false;
    }
    const NamePreferences prefs = NamePreferencesFor(*mode);
    const QString proposed = ProposedFileName(*mode, Globals::emMovieName, prefs);
    // The dialog lets the user type a better name; an export has no dialog.
    const QString name =
        *mode == SaveMode::Export ? proposed : UsableFileName(*mode, Globals::emMovieName, prefs);
    // An export's name goes straight into Child below without a dialog to correct it, so a name
    // that is not a single file name has to stop here.
    if (!IsSingleFileName(name)) {
        fw::MsgBox(
            SaveFailureText(QStringLiteral("\"%1\", made from the movie's name and the saving preferences, "
                                           "is not a usable file name.")
                                .arg(name)));
        return false;
    }
    const bool startInFolder = KvlPrefsManager::GetPref(QStringLiteral("SavingDialogBehaviour"))
                                   .toText()
                                   .compare(u"Korvel", Qt::CaseInsensitive) == 0;
    // The two branches differ only for the desktop: with the "Korvel" preference a desktop folder
    // leaves the dialog's starting folder unset, without it the desktop is set like any other
    // folder.
    if (startInFolder && folder.Directory() && !(folder == desktop))
        dialog.InitialDirectory = folder;
    // Left to the system, the dialog here would open in the program's working folder; the
    // system's choice is taken to be the movie's own folder.
    if (!startInFolder && folder.Directory())
        dialog.InitialDirectory = folder;

    std::optional<fw::FolderItem> target;
    if (*mode == SaveMode::Export) {
        // Asked about once the exporter knows the format, and so the file's extension.
        target = (folder.Directory() ? folder : desktop).Child(name);
    } else {
        const SaveDialogTexts texts = DialogTextsFor(*mode, Globals::emMovieName);
        dialog.Title = texts.title;
        dialog.PromptText = texts.prompt;
        dialog.ActionButtonCaption = texts.actionButton;
        dialog.SuggestedFileName = name;
        target = dialog.ShowModal();
    }
    // An empty target means the dialog gave no file; the save then ends before anything is
    // written.
    if (!target || !MovieSaveToolBox(*mode, *target, window))
        return false;
    // An export leaves the open movie's name and title alone. The extension its format adds goes
    // into MovieSaveToolBox's own copy of the target and does not come back here.
    if (*mode != SaveMode::Export) {
        Globals::emMovieName = target->DisplayName();
        if (window.SetTitle)
            window.SetTitle(Globals::emMovieName);
    }
    return true;
}

}  // namespace

// Each callback may be empty and is then skipped. ChooseAndSave holds all the early returns, so
// Resize is reached after a cancel or a failed save too.
bool MovieSave(const QString& mode, const SaveWindow& window) {
    if (window.StopPlayer)
        window.StopPlayer();
    const bool saved = ChooseAndSave(mode, window);
    if (window.Resize)
        window.Resize();
    return saved;
}

// The order matters: links are resolved first so that every later check concerns the real file,
// and all questions known by then come before a temporary file is reserved. An export asks about
// replacing during Write, when its extension is known.
bool MovieSaveToolBox(SaveMode mode, const fw::FolderItem& chosen, const SaveWindow& window) {
    if (!Globals::em)
        return false;
    std::optional<fw::FolderItem> resolved;
    if (const FileStep step = ResolveLinks(chosen, resolved); !step.ok) {
        ReportSaveStep(step);
        return false;
    }
    fw::FolderItem target = *resolved;  // an export's name takes its format's extension
    if (mode == SaveMode::Reference) {
        const QString refusal = ReferenceRefusal(target);
        // The retry uses the self-contained mode, which skips this branch, so the call nests only
        // once.
        if (!refusal.isEmpty())
            return OfferSelfContained(refusal) && MovieSaveToolBox(SaveMode::SelfContained, target, window);
    }
    if (target.Directory()) {
        fw::MsgBox(SaveFailureText(QStringLiteral("\"%1\" is a folder.").arg(target.DisplayName())));
        return false;
    }
    const std::optional<fw::FolderItem> folder = target.Parent();
    if (!folder) {
        ReportSaveStep({false, mov::fnfErr, {}});
        return false;
    }
    const bool referenced = !Globals::SavedMoviesReferringTo(target).empty();
    if (referenced && !ConfirmReplacingReferencedMedia(target))
        return false;
    // Declared before `temporary` and so destroyed after it: the temporary file is deleted while
    // the lock object still exists.
    const SaveFolderLock lock(*folder);
    std::optional<fw::FolderItem> reserved;
    if (const FileStep step = ReserveTemporaryFile(*folder, reserved); !step.ok) {
        ReportSaveStep(step);
        return false;
    }
    // From here on, every return before keep() removes the reserved file.
    TemporaryFile temporary(*reserved);
    const SoundVolumes volumes = window.OriginalSoundVolumes ? window.OriginalSoundVolumes() : SoundVolumes{};
    if (!Write(mode, temporary.file(), volumes, target))
        return false;
    // The movie under edit may take samples from the file about to be replaced: it follows
    // that file aside.
    const std::vector<mov::DataReference*> followers = ReferencesInto(target);
    // Asked only after Write, because an export may have changed the target's name. A target that
    // does not exist has nothing to move aside.
    const std::optional<fw::FolderItem> displacementFolder =
        target.Exists() ? Globals::DisplacementFolderIn(*folder) : std::nullopt;
    std::optional<fw::FolderItem> displaced;
    // The followers had to be collected before this call: afterwards the target's name can belong
    // to the new file, and the comparison would no longer find the old one.
    const FileStep replaced = ReplaceTarget(temporary.file(), target, displacementFolder, displaced);
    // Done before the result is checked, so the open movie follows a displaced file even when the
    // replacement then reports a failure.
    if (displaced) {
        for (mov::DataReference* ref : followers)
            ref->resolvedPath = displaced->Path().string();
        // A file that a saved reference movie reads is kept.
        Globals::KeepDisplacedFile(*displaced, referenced);
    }
    if (!replaced.ok) {
        ReportSaveStep(replaced);
        return false;
    }
    temporary.keep();
    if (mode != SaveMode::Export)
        Globals::NoteSavedMovie(target);
    Globals::finderupdate(target);
    return true;
}

}  // namespace movie
