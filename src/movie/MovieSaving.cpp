#include "movie/MovieSaving.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "state/Globals.h"
#include "state/TempFolder.h"
#include "movie/MovieExporterPort.h"
#include "movie/SaveAsDialog.h"
#include "movie/SaveFiles.h"
#include "movie/SaveProgress.h"
#include "platform/fw/Message.h"
#include "platform/fw/SystemFolders.h"
#include "platform/kits/QTPlugin.h"
#include "platform/mov/MovieFile.h"
#include "platform/mov/TrackSound.h"
#include "platform/mov/TrackTime.h"
#include "prefs/KvlPrefsManager.h"

namespace movie {
namespace {

namespace fs = std::filesystem;

// Export flags: show the exporter's settings dialog (2), offer export formats only (4).
constexpr int32_t kExportFlags = 6;

void ApplyVolumes(mov::Movie& movie, const SoundVolumes& volumes) {
    for (mov::Track& track : movie.tracks) {
        const auto volume = volumes.find(mov::trackId(track));
        if (volume != volumes.end() && mov::mediaType(track) == mov::fourcc("soun"))
            mov::setTrackVolume(track, volume->second);
    }
}

bool SameFile(const std::string& a, const fs::path& b) {
    std::error_code error;
    return fs::equivalent(a, b, error);
}

bool Inside(const std::string& path, const fs::path& folder) {
    std::error_code error;
    const fs::path p = fs::weakly_canonical(path, error);
    const fs::path f = fs::weakly_canonical(folder, error);
    const auto [end, unused] = std::mismatch(f.begin(), f.end(), p.begin(), p.end());
    return !error && end == f.end();
}

// The data references of the movie under edit whose samples lie in `file`.
std::vector<mov::DataReference*> ReferencesInto(const fw::FolderItem& file) {
    std::vector<mov::DataReference*> refs;
    for (mov::Track& track : Globals::em->tracks)
        for (mov::DataReference& ref : track.media.dataReferences)
            if (!ref.resolvedPath.empty() && SameFile(ref.resolvedPath, file.Path()))
                refs.push_back(&ref);
    return refs;
}

bool MediaInTempFolder() {
    if (!Globals::TempFolder)
        return false;
    for (const mov::Track& track : Globals::em->tracks)
        for (const mov::DataReference& ref : track.media.dataReferences)
            if (!ref.resolvedPath.empty() && Inside(ref.resolvedPath, Globals::TempFolder->Path()))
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

bool OfferSelfContained(const QString& refusal) {
    fw::Message message;
    message.icon = fw::Message::Icon::Caution;
    message.message =
        SaveFailureText(refusal) + fw::EndOfLine + QStringLiteral("Save a self-contained movie instead?");
    message.buttons = {QStringLiteral("Save Self-Contained"), QStringLiteral("Cancel")};
    return fw::ShowMessage(message) == 0;
}

bool ConfirmReplace(const fw::FolderItem& target) {
    fw::Message message;
    message.icon = fw::Message::Icon::Caution;
    message.message = QStringLiteral("\"%1\" already exists.").arg(target.DisplayName()) + fw::EndOfLine +
                      fw::EndOfLine + QStringLiteral("Do you want to replace it?");
    message.buttons = {QStringLiteral("Replace"), QStringLiteral("Cancel")};
    return fw::ShowMessage(message) == 0;
}

void Report(const FileStep& step) {
    fw::MsgBox(step.reason.isEmpty() ? SaveErrorText(step.code)
                                     : SaveFailureText(step.reason) + fw::EndOfLine +
                                           QStringLiteral("Error: ") + QString::number(step.code));
}

bool WriteReference(const fw::FolderItem& file, const SoundVolumes& volumes) {
    kits::QTPlgMovie fileMovie(file.Path().string(), true);
    kits::QTPlgMovie copy(*Globals::em, true);
    ApplyVolumes(copy.qtMovie(), volumes);
    fileMovie.qtInsertMovie(copy, true);
    if (fileMovie.qtPlgErr == 0)
        fileMovie.qtFlush();
    if (fileMovie.qtPlgErr != 0) {
        fw::MsgBox(SaveErrorText(fileMovie.qtPlgErr));
        return false;
    }
    return true;
}

bool WriteSelfContained(const fw::FolderItem& file, const mov::Movie& movie) {
    SaveProgress progress(QStringLiteral("Saving Self-Contained Movie"));
    const mov::Status status = mov::saveSelfContainedMovie(movie, file.Path().string(), progress.Callback());
    // The user who pressed Cancel needs no message; media that is gone is named.
    if (status.code == mov::couldNotResolveDataRef)
        Report({false, status.code, QString::fromStdString(status.message)});
    else if (!status && status.code != mov::userCanceledErr)
        fw::MsgBox(SaveErrorText(status.code));
    return status.ok();
}

bool WriteExport(const fw::FolderItem& file, const mov::Movie& movie) {
    std::unique_ptr<MovieExporterPort> exporter = MakeExporter();
    exporter->Progress = true;
    const bool converted = exporter->ConvertMovieToFile(movie, file, QString(), QString(), kExportFlags);
    const int32_t error = exporter->Lasterror();
    if (error == mov::userCanceledErr || error == mov::progressProcAborted)
        return false;
    if (error != 0 || !converted) {
        fw::MsgBox(SaveErrorText(error != 0 ? error : mov::ioErr));
        return false;
    }
    return true;
}

bool Write(SaveMode mode, const fw::FolderItem& file, const SoundVolumes& volumes) {
    if (mode == SaveMode::Reference)
        return WriteReference(file, volumes);
    mov::Movie movie = *Globals::em;
    ApplyVolumes(movie, volumes);
    return mode == SaveMode::SelfContained ? WriteSelfContained(file, movie) : WriteExport(file, movie);
}

void ChangeProgrammer(const char* place) {
    fw::MsgBox(QStringLiteral("Error No.99: Change Programmer. - mov,") + QLatin1String(place));
}

// The steps between the stopped player and the restored window size.
bool ChooseAndSave(const QString& modeText, const SaveWindow& window) {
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
    const QString name = ProposedFileName(*mode, Globals::emMovieName, NamePreferencesFor(*mode));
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
    if (startInFolder && folder.Directory() && !(folder == desktop))
        dialog.InitialDirectory = folder;

    std::optional<fw::FolderItem> target;
    if (*mode == SaveMode::Export) {
        target = (folder.Directory() ? folder : desktop).Child(name);
        if (target->Exists() && !target->Directory() && !ConfirmReplace(*target))
            return false;
    } else {
        const SaveDialogTexts texts = DialogTextsFor(*mode, Globals::emMovieName);
        dialog.Title = texts.title;
        dialog.PromptText = texts.prompt;
        dialog.ActionButtonCaption = texts.actionButton;
        dialog.SuggestedFileName = name;
        target = dialog.ShowModal();
    }
    if (!target || !MovieSaveToolBox(*mode, *target, window))
        return false;
    if (*mode != SaveMode::Export) {
        Globals::emMovieName = target->DisplayName();
        if (window.SetTitle)
            window.SetTitle(Globals::emMovieName);
    }
    return true;
}

}  // namespace

bool MovieSave(const QString& mode, const SaveWindow& window) {
    if (window.StopPlayer)
        window.StopPlayer();
    const bool wasSyncready = Globals::Syncready;
    Globals::Syncready = false;
    const bool saved = ChooseAndSave(mode, window);
    if (wasSyncready)
        Globals::Syncready = true;
    if (window.Resize)
        window.Resize();
    return saved;
}

bool MovieSaveToolBox(SaveMode mode, const fw::FolderItem& target, const SaveWindow& window) {
    if (!Globals::em)
        return false;
    if (mode == SaveMode::Reference) {
        const QString refusal = ReferenceRefusal(target);
        if (!refusal.isEmpty())
            return OfferSelfContained(refusal) && MovieSaveToolBox(SaveMode::SelfContained, target, window);
    }
    if (target.Directory()) {
        fw::MsgBox(SaveFailureText(QStringLiteral("\"%1\" is a folder.").arg(target.DisplayName())));
        return false;
    }
    const std::optional<fw::FolderItem> folder = target.Parent();
    std::optional<fw::FolderItem> temporary;
    const FileStep reserved =
        folder ? ReserveTemporaryFile(*folder, temporary) : FileStep{false, mov::fnfErr, {}};
    if (!reserved.ok) {
        Report(reserved);
        return false;
    }
    const SoundVolumes volumes = window.OriginalSoundVolumes ? window.OriginalSoundVolumes() : SoundVolumes{};
    if (!Write(mode, *temporary, volumes)) {
        temporary->Delete();
        return false;
    }
    // The movie under edit may take samples from the file about to be replaced: it follows
    // that file into the temporary folder.
    const std::vector<mov::DataReference*> followers = ReferencesInto(target);
    std::optional<fw::FolderItem> displaced;
    const FileStep replaced = ReplaceTarget(*temporary, target, Globals::TempFolder, displaced);
    if (!replaced.ok) {
        Report(replaced);
        temporary->Delete();
        return false;
    }
    if (displaced) {
        for (mov::DataReference* ref : followers)
            ref->resolvedPath = displaced->Path().string();
        Globals::KeepDisplacedFile(*displaced);
    }
    if (mode != SaveMode::Export)
        Globals::NoteSavedMovie(target);
    Globals::finderupdate(target);
    return true;
}

}  // namespace movie
