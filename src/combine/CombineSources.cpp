// Pages 2 and 3 of the assistant: choosing each source movie and refusing one that cannot be
// combined, the check that all are of one kind, and setting each movie's IN and OUT points.

#include "combine/CombineMovies.h"
#include "combine/CombineMoviesPreview.h"
#include "combine/Points.h"
#include "combine/SourceChecks.h"
#include "platform/fw/Application.h"
#include "platform/fw/Dialogs.h"
#include "platform/fw/Message.h"
#include "state/MediaTypes.h"
#include "state/MovieOpening.h"

// Nothing is stored until the file has opened and passed SourceRefusal, so a cancelled or refused
// choice leaves the row's earlier movie intact.
void CombineMovies::s2choose_Action(int32_t row) {
    const fw::OpenDialogRequest request{MediaTypes::All(), QStringLiteral("Select a File"), std::nullopt,
                                        combine::ChoosePrompt(row)};
    std::optional<fw::FolderItem> file = fw::GetOpenFolderItem(request);
    if (!file)
        return;
    if (!file->Exists()) {
        fw::MsgBox(combine::MissingFileText());
        return;
    }
    // Copied before TryTempfile is given the file, so that the user's own choice is still known if
    // the movie is then opened from elsewhere.
    const fw::FolderItem chosen = *file;
    QString name = file->DisplayName();
    std::shared_ptr<mov::Movie> movie = Globals::OpenEditableMovie(*file);
    if (!movie) {
        Globals::TryTempfile(*file, name);
        movie = Globals::OpenEditableMovie(*file);
    }
    if (!movie) {
        fw::MsgBox(combine::NotAMovieText());
        return;
    }
    if (const std::optional<QString> refusal = combine::SourceRefusal(*movie)) {
        fw::MsgBox(*refusal);
        return;
    }
    // Rows count from 1 and serve directly as indexes; element 0 is kept for the new movie. All
    // the row's entries change together, so they describe the same file.
    const size_t i = size_t(row);
    MovieFolderItem_[i] = *file;
    MovieChosenFile_[i] = chosen;
    MovieName_[i] = name;
    MovieEditableMovie_[i] = movie;
    MovieCodecs_[i] = combine::CharacteristicsText(*movie);
    s2name_[i]->setText(name);
}

// The checks build on each other: the later ones compare movies and need every row filled. The
// first refusal is shown and ends the step.
bool CombineMovies::finishstep2() {
    for (int32_t row = 1; row <= HowMany_; ++row) {
        if (!MovieEditableMovie_[size_t(row)]) {
            fw::MsgBox(combine::MissingMoviesText(HowMany_));
            return false;
        }
        fw::YieldToOtherThreads();
    }
    // Skips element 0 and runs to the end of the vector, so the vector must hold exactly HowMany_
    // + 1 elements. For three movies that means elements 1 to 3 of four.
    if (const std::optional<QString> refusal =
            combine::MismatchRefusal(QStringList(MovieCodecs_.begin() + 1, MovieCodecs_.end()))) {
        fw::MsgBox(*refusal);
        return false;
    }
    std::vector<const mov::Movie*> movies;
    for (int32_t row = 1; row <= HowMany_; ++row)
        movies.push_back(MovieEditableMovie_[size_t(row)].get());
    if (const std::optional<QString> refusal = combine::SharingRefusal(movies)) {
        fw::MsgBox(*refusal);
        return false;
    }
    MarkFinished(2);
    return true;
}

// GetValues works on local copies, which after Cancel still hold the old points, so writing them
// back changes nothing. The window is not used after the call, as it may be gone by then.
void CombineMovies::s3set_Action(int32_t row) {
    const size_t i = size_t(row);
    double in = MovieINs_[i], out = MovieOUTs_[i];
    auto* window = new CombineMoviesPreview();
    window->GetValues(in, out, *MovieEditableMovie_[i], MovieName_[i]);
    MovieINs_[i] = in;
    MovieOUTs_[i] = out;
    ShowPoints(row);
}
