#pragma once
// The message dialog and the open dialog. Both go through seams that tests answer: the
// message dialog through the message seam (Message.h), the open dialog through its own.

#include <QString>
#include <functional>
#include <optional>

#include "platform/fw/Color.h"
#include "platform/fw/FolderItem.h"
#include "platform/fw/Message.h"

namespace fw {

struct MessageDialogButton {
    QString Caption;
    bool Visible = false;
};

class MessageDialog {
  public:
    MessageDialog() = default;
    MessageDialog(const MessageDialog&) = delete;
    MessageDialog& operator=(const MessageDialog&) = delete;

    fw::Message::Icon Icon = fw::Message::Icon::Note;
    QString Title;
    QString Message;
    QString Explanation;
    // Shown in this order.
    MessageDialogButton ActionButton{QStringLiteral("OK"), true};
    MessageDialogButton AlternateActionButton{QStringLiteral("Don't Save"), false};
    MessageDialogButton CancelButton{QStringLiteral("Cancel"), false};
    // The button that Return presses, and the one bound to the cancel key, which Escape and the
    // close box press: each one of the three above, or null. A hidden button takes no key; without
    // a default the first shown is the default.
    MessageDialogButton* DefaultButton = &ActionButton;
    MessageDialogButton* CancelKeyButton = &CancelButton;

    // Shows the dialog modally; returns the button pressed, or null when it was dismissed.
    MessageDialogButton* ShowModal();
};

// What an open dialog is asked to show: the declared file types of the filter text
// ("QuickTime Video;special/any;"), a title and the folder it starts in (the dialog's own
// choice when there is none).
struct OpenDialogRequest {
    QString filter;
    QString title;
    std::optional<FolderItem> initialFolder;
    QString prompt;  // a line below the files; none when empty
};

// The standard open dialog. Empty when the user cancels.
std::optional<FolderItem> GetOpenFolderItem(const OpenDialogRequest& request);
std::optional<FolderItem> GetOpenFolderItem(const QString& filter);

// Replaces the dialog: given the request, returns the chosen path or nothing for Cancel.
// Returns the previous handler; an empty one restores the standard dialog.
using OpenDialogHandler = std::function<std::optional<QString>(const OpenDialogRequest& request)>;
OpenDialogHandler SetOpenDialogHandler(OpenDialogHandler handler);

// The colour picker, starting from `colour` with `prompt`: true and the colour chosen when the
// user accepts, false (colour unchanged) when they cancel.
bool SelectColor(Color& colour, const QString& prompt);

// Replaces the picker: given the start colour and the prompt, the colour chosen or nothing.
using ColorPickerHandler = std::function<std::optional<Color>(Color start, const QString& prompt)>;
ColorPickerHandler SetColorPickerHandler(ColorPickerHandler handler);

}  // namespace fw
