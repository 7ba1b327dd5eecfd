/*
 * Puts the saves' shared questions and failures in message boxes and runs the self-contained write
 * under a progress window. The results are plain booleans, so a caller learns whether to continue
 * but not why a write failed.
 */
#include "movie/SaveSteps.h"

#include "movie/SaveNaming.h"
#include "movie/SaveProgress.h"
#include "platform/fw/Message.h"
#include "platform/mov/MovieFile.h"

namespace movie {

void ReportSaveStep(const FileStep& step) {
    fw::MsgBox(SaveErrorText(step.code, step.reason));
}

bool OfferSelfContained(const QString& refusal) {
    fw::Message message;
    message.icon = fw::Message::Icon::Caution;
    message.message =
        SaveFailureText(refusal) + fw::EndOfLine + QStringLiteral("Save a self-contained movie instead?");
    message.buttons = {QStringLiteral("Save Self-Contained"), QStringLiteral("Cancel")};
    // Button numbers are positions in the list above: 1 is Cancel, and 0, tested below, accepts
    // the offer.
    message.cancelButton = 1;
    return fw::ShowMessage(message) == 0;
}

bool WriteSelfContained(const mov::Movie& movie, const fw::FolderItem& file) {
    // The callback holds a pointer to this object, so it must outlive the write.
    SaveProgress progress(QStringLiteral("Saving Self-Contained Movie"));
    const mov::Status status = mov::saveSelfContainedMovie(movie, file.Path().string(), progress.Callback());
    // The user who pressed Cancel needs no message.
    if (!status && status.code != mov::userCanceledErr)
        fw::MsgBox(SaveErrorText(status.code, status.message));
    return status.ok();
}

}  // namespace movie
