#include "combine/CombineSave.h"

#include <optional>

#include "combine/Destination.h"
#include "movie/SaveFiles.h"
#include "movie/SaveNaming.h"
#include "movie/SaveProgress.h"
#include "platform/fw/Message.h"
#include "platform/mov/MovieFile.h"
#include "state/Globals.h"
#include "state/TempFolder.h"

namespace combine {
namespace {

void Report(const movie::FileStep& step) {
    fw::MsgBox(step.reason.isEmpty() ? movie::SaveErrorText(step.code)
                                     : movie::SaveFailureText(step.reason) + fw::EndOfLine +
                                           QStringLiteral("Error: ") + QString::number(step.code));
}

bool OfferSelfContained() {
    fw::Message message;
    message.icon = fw::Message::Icon::Caution;
    message.message =
        movie::SaveFailureText(QStringLiteral(
            "Some of the movies lie in Korvel's temporary folder, which is deleted at quit, so a reference "
            "movie cannot refer to them.")) +
        fw::EndOfLine + QStringLiteral("Save a self-contained movie instead?");
    message.buttons = {QStringLiteral("Save Self-Contained"), QStringLiteral("Cancel")};
    return fw::ShowMessage(message) == 0;
}

bool Write(const mov::Movie& joined, ResultKind kind, const fw::FolderItem& file) {
    mov::Status status;
    if (kind == ResultKind::Reference) {
        status = mov::saveReferenceMovie(joined, file.Path().string());
    } else {
        movie::SaveProgress progress(QStringLiteral("Saving Self-Contained Movie"));
        status = mov::saveSelfContainedMovie(joined, file.Path().string(), progress.Callback());
    }
    // The user who pressed Cancel needs no message.
    if (!status && status.code != mov::userCanceledErr)
        fw::MsgBox(movie::SaveErrorText(status.code));
    return status.ok();
}

}  // namespace

bool SaveCombinedMovie(const mov::Movie& joined, ResultKind kind, const fw::FolderItem& destination,
                       const std::vector<std::filesystem::path>& protectedFiles) {
    if (const std::optional<QString> refusal = DestinationRefusal(destination.Path(), protectedFiles)) {
        fw::MsgBox(movie::SaveFailureText(*refusal));
        return false;
    }
    if (kind == ResultKind::Reference && Globals::TempFolder && ReadsInside(joined, Globals::TempFolder->Path())) {
        if (!OfferSelfContained())
            return false;
        kind = ResultKind::SelfContained;
    }
    const std::optional<fw::FolderItem> folder = destination.Parent();
    std::optional<fw::FolderItem> temporary;
    const movie::FileStep reserved =
        folder ? movie::ReserveTemporaryFile(*folder, temporary) : movie::FileStep{false, mov::fnfErr, {}};
    if (!reserved.ok) {
        Report(reserved);
        return false;
    }
    if (!Write(joined, kind, *temporary)) {
        temporary->Delete();
        return false;
    }
    std::optional<fw::FolderItem> displaced;
    const movie::FileStep replaced = movie::ReplaceTarget(*temporary, destination, Globals::TempFolder, displaced);
    if (!replaced.ok) {
        Report(replaced);
        temporary->Delete();
        return false;
    }
    if (displaced)
        Globals::KeepDisplacedFile(*displaced);
    if (kind == ResultKind::Reference)
        Globals::NoteSavedMovie(destination);
    Globals::finderupdate(destination);
    return true;
}

}  // namespace combine
