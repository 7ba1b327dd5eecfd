// Step 4's destination and step 5's work: the segments joined into the working movie, and the
// working movie written to the destination.

#include "combine/CombineMovies.h"
#include "combine/CombineSave.h"
#include "combine/Destination.h"
#include "combine/Segments.h"
#include "movie/SaveAsDialog.h"
#include "platform/fw/Message.h"

// Cancelling or a refused choice leaves an earlier destination and its label in place. The same
// check runs again in SaveCombinedMovie, after links have been resolved.
void CombineMovies::s4save_Action() {
    movie::SaveAsDialog dialog;
    dialog.PromptText = QStringLiteral("Choose a destination for the Combined Movie");
    dialog.Title = QStringLiteral("Save");
    dialog.ActionButtonCaption = QStringLiteral("Save");
    dialog.SuggestedFileName = QStringLiteral("Untitled.mov");
    const std::optional<fw::FolderItem> chosen = dialog.ShowModal();
    if (!chosen)
        return;
    // Nothing is moved or written yet: the destination is only recorded.
    if (const std::optional<QString> refusal = combine::DestinationRefusal(chosen->Path(), ProtectedFiles())) {
        fw::MsgBox(*refusal);
        return;
    }
    MovieFolderItem_[0] = *chosen;
    s4name_->setText(chosen->DisplayName());
}

// Starts at 1 because element 0 holds the destination, which would otherwise be protected against
// itself. The three vectors are read with one index and must be equally long. A file may be listed
// more than once.
std::vector<std::filesystem::path> CombineMovies::ProtectedFiles() const {
    std::vector<std::filesystem::path> files;
    for (size_t i = 1; i < MovieEditableMovie_.size(); ++i) {
        // The chosen file and the opened one can differ, since s2choose_Action records them
        // separately; both are protected.
        for (const std::optional<fw::FolderItem>& file : {MovieChosenFile_[i], MovieFolderItem_[i]})
            if (file)
                files.push_back(file->Path());
        if (MovieEditableMovie_[i])
            for (const std::filesystem::path& read : combine::FilesRead(*MovieEditableMovie_[i]))
                files.push_back(read);
    }
    return files;
}

// Needs steps 2 and 3 finished. The segments hold plain pointers, which the shared pointers in
// MovieEditableMovie_ keep valid during the call. With HowMany_ = 3, movies 1 to 3 are joined in
// that order, and names[0] belongs to movie 1.
bool CombineMovies::CombineMovie() {
    std::vector<combine::Segment> segments;
    QStringList names;
    for (size_t i = 1; i <= size_t(HowMany_); ++i) {
        segments.push_back({MovieEditableMovie_[i].get(), {MovieINs_[i], MovieOUTs_[i]}});
        names.push_back(MovieName_[i]);
    }
    auto joined = std::make_shared<mov::Movie>();
    if (const std::optional<QString> failure = combine::CombineSegments(segments, names, *joined)) {
        fw::MsgBox(*failure);
        return false;
    }
    // Stored only after success, so a failed join leaves element 0 as it was.
    MovieEditableMovie_[0] = joined;
    return true;
}

// Dereferences both elements 0, so a destination must be recorded and CombineMovie must have
// succeeded first. Type 1 means self-contained; any other value gives a reference movie.
bool CombineMovies::SaveMovie() {
    const combine::ResultKind kind =
        TypeOfNewMovie_ == 1 ? combine::ResultKind::SelfContained : combine::ResultKind::Reference;
    return combine::SaveCombinedMovie(*MovieEditableMovie_[0], kind, *MovieFolderItem_[0], ProtectedFiles());
}
