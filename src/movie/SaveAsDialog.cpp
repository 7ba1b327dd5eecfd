/*
 * Asks for a save path, either through an installed handler or through a Qt file dialog built from
 * the same settings. ShowModal picks the route on each call and turns the answer into a folder
 * item.
 */
#include "movie/SaveAsDialog.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>

namespace movie {
namespace {

SaveDialogHandler& Handler() {
    static SaveDialogHandler handler;
    return handler;
}

std::optional<QString> StandardDialog(const SaveAsDialog& settings) {
    QFileDialog dialog;
    // The prompt needs a place in the dialog, which only Qt's own dialog gives.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setWindowTitle(settings.Title);
    dialog.setLabelText(QFileDialog::Accept, settings.ActionButtonCaption);
    if (settings.InitialDirectory)
        dialog.setDirectory(settings.InitialDirectory->NativePath());
    dialog.selectFile(settings.SuggestedFileName);
    // Without a grid layout the dialog still works, only without the prompt. The row index equal
    // to rowCount adds a new row at the bottom, spanning the existing columns.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        auto* prompt = new QLabel(settings.PromptText, &dialog);
        grid->addWidget(prompt, grid->rowCount(), 0, 1, grid->columnCount());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

}  // namespace

std::optional<fw::FolderItem> SaveAsDialog::ShowModal() const {
    const std::optional<QString> path = Handler() ? Handler()(*this) : StandardDialog(*this);
    // An empty path counts as Cancel, whichever route it came from.
    if (!path || path->isEmpty())
        return std::nullopt;
    return fw::FolderItem::FromNativePath(*path);
}

SaveDialogHandler SetSaveDialogHandler(SaveDialogHandler handler) {
    // A moved-from std::function has an unspecified value, so the slot is assigned again at once.
    SaveDialogHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

}  // namespace movie
