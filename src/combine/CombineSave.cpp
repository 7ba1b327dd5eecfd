/*
 * Saves a joined movie by writing it to a reserved file in the target's folder and then swapping
 * that file in. SaveCombinedMovie resolves links, checks the destination and settles the kind of
 * movie before anything is written; WriteAndReplace then does the file work. Only after the swap
 * has succeeded are the global records and the Finder told about the new file.
 */
#include "combine/CombineSave.h"

#include <optional>

#include "combine/Destination.h"
#include "movie/SaveFiles.h"
#include "movie/SaveNaming.h"
#include "movie/SaveSteps.h"
#include "platform/fw/Message.h"
#include "platform/mov/MovieFile.h"
#include "state/Globals.h"
#include "state/TempFolder.h"

namespace combine {
namespace {

// WriteAndReplace shows no message when this returns false, so the reference branch reports its
// own error here.
bool Write(const mov::Movie& joined, ResultKind kind, const fw::FolderItem& file) {
    if (kind == ResultKind::SelfContained)
        return movie::WriteSelfContained(joined, file);
    const mov::Status status = mov::saveReferenceMovie(joined, file.Path().string());
    if (!status)
        fw::MsgBox(movie::SaveErrorText(status.code, status.message));
    return status.ok();
}

// One file inside a program folder is enough for true; a movie that reads no files gives false.
bool ReadsProgramFolders(const mov::Movie& movie) {
    for (const std::filesystem::path& file : FilesRead(movie))
        if (Globals::InProgramFolders(file))
            return true;
    return false;
}

// Writes into the reserved file and gives it the target's name; the reserved file goes
// whenever that fails.
bool WriteAndReplace(const mov::Movie& joined, ResultKind kind, const fw::FolderItem& target,
                     const fw::FolderItem& folder) {
    // The lock is held until the function returns, so it covers reserving, writing and replacing
    // together.
    const movie::SaveFolderLock lock(folder);
    std::optional<fw::FolderItem> temporary;
    if (const movie::FileStep step = movie::ReserveTemporaryFile(folder, temporary); !step.ok) {
        movie::ReportSaveStep(step);
        return false;
    }
    if (!Write(joined, kind, *temporary)) {
        temporary->Delete();
        return false;
    }
    // Asked before the swap, while the target's path still leads to the old file.
    const bool referenced = !Globals::SavedMoviesReferringTo(target).empty();
    // A folder for the old file is needed only if there is one; for a new name this stays empty.
    const std::optional<fw::FolderItem> displacementFolder =
        target.Exists() ? Globals::DisplacementFolderIn(folder) : std::nullopt;
    std::optional<fw::FolderItem> displaced;
    const movie::FileStep replaced = movie::ReplaceTarget(*temporary, target, displacementFolder, displaced);
    // A file that a saved reference movie reads is kept.
    if (displaced)
        Globals::KeepDisplacedFile(*displaced, referenced);
    // A displaced file has been handed over by now, even if the replacement reported a failure.
    // Only the reserved file is left to remove.
    if (!replaced.ok) {
        movie::ReportSaveStep(replaced);
        temporary->Delete();
        return false;
    }
    return true;
}

}  // namespace

bool SaveCombinedMovie(const mov::Movie& joined, ResultKind kind, const fw::FolderItem& destination,
                       const std::vector<std::filesystem::path>& protectedFiles) {
    std::optional<fw::FolderItem> resolved;
    // Links come first, so that the refusal check and the writing both work on the resolved file
    // and not on the link.
    if (const movie::FileStep step = movie::ResolveLinks(destination, resolved); !step.ok) {
        movie::ReportSaveStep(step);
        return false;
    }
    const fw::FolderItem& target = *resolved;
    if (const std::optional<QString> refusal = DestinationRefusal(target.Path(), protectedFiles)) {
        fw::MsgBox(movie::SaveFailureText(*refusal));
        return false;
    }
    // If the user accepts the offer, kind itself changes, and everything below treats the movie as
    // self-contained. If not, nothing has been written.
    if (kind == ResultKind::Reference && ReadsProgramFolders(joined)) {
        if (!movie::OfferSelfContained(QStringLiteral(
                "Some of the movies lie in Korvel's temporary folders, which are deleted at quit, so a "
                "reference movie cannot refer to them.")))
            return false;
        kind = ResultKind::SelfContained;
    }
    const std::optional<fw::FolderItem> folder = target.Parent();
    // Without a parent folder there is no place for the temporary file.
    if (!folder) {
        movie::ReportSaveStep({false, mov::fnfErr, {}});
        return false;
    }
    if (!WriteAndReplace(joined, kind, target, *folder))
        return false;
    // Records only movies that still refer to other files. One switched to self-contained above is
    // not noted.
    if (kind == ResultKind::Reference)
        Globals::NoteSavedMovie(target);
    Globals::finderupdate(target);
    return true;
}

}  // namespace combine
