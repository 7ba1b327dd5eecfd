#pragma once
// The save dialog: a title, a prompt, the action button's caption, a proposed name and a
// starting folder. It goes through a seam that tests answer.

#include <QString>
#include <functional>
#include <optional>

#include "platform/fw/FolderItem.h"

namespace movie {

class SaveAsDialog {
  public:
    QString Title;
    QString PromptText;
    QString ActionButtonCaption;
    QString SuggestedFileName;
    // Nothing leaves the starting folder to the system.
    std::optional<fw::FolderItem> InitialDirectory;

    // The chosen file, or nothing when the user cancels. The dialog itself asks before an
    // existing file is chosen.
    std::optional<fw::FolderItem> ShowModal() const;
};

// Replaces the dialog: given its settings, returns the chosen path or nothing for Cancel.
// Returns the previous handler; an empty one restores the standard dialog.
using SaveDialogHandler = std::function<std::optional<QString>(const SaveAsDialog& dialog)>;
SaveDialogHandler SetSaveDialogHandler(SaveDialogHandler handler);

}  // namespace movie
