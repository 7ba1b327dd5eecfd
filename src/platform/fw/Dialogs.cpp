/*
 * Runs the message, open and colour dialogs and turns their outcomes into a button pointer, an
 * optional file or a changed colour. The open and colour dialogs first look for an installed
 * handler, which replaces the Qt dialog completely. Without a handler and without a QApplication
 * no widget can be made, and the call ends as if the user had cancelled. The message dialog only
 * fills in a Message and leaves showing it to ShowMessage.
 */
#include "platform/fw/Dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <vector>

#include "platform/fw/FileTypes.h"

namespace fw {
namespace {

// A function-local static is constructed on first use, so a handler can be installed at any time,
// even during static initialisation.
OpenDialogHandler& OpenHandler() {
    static OpenDialogHandler handler;
    return handler;
}

// "QuickTime Video (*.mov *.qt)"; a type without extensions lists every file.
QString NameFilter(const FileType& type) {
    QStringList patterns;
    for (const QString& extension : type.extensions) {
        // The extension brings its own dot: ".mov" gives "*.mov".
        const QString pattern = u'*' + extension;
        if (!patterns.contains(pattern))
            patterns.append(pattern);
    }
    if (patterns.isEmpty())
        return QStringLiteral("All Files (*)");
    return type.name + QStringLiteral(" (") + patterns.join(u' ') + u')';
}

std::optional<QString> ShowOpenDialog(const OpenDialogRequest& request) {
    // The cast fails both when there is no application object and when it is a plain
    // QCoreApplication, which cannot show widgets.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return std::nullopt;
    QStringList filters;
    for (const FileType& type : FileTypes::FromFilter(request.filter))
        filters.append(NameFilter(type));
    QFileDialog dialog(nullptr, request.title,
                       request.initialFolder ? request.initialFolder->NativePath() : QString(),
                       filters.join(QStringLiteral(";;")));
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The prompt needs a place in the dialog, which only Qt's own dialog gives.
    if (!request.prompt.isEmpty()) {
        // This comes before the layout is looked up, because the grid belongs to Qt's own dialog.
        // The label then takes a new last row across all columns; if the layout is not a grid, the
        // prompt is left out.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
            grid->addWidget(new QLabel(request.prompt, &dialog), grid->rowCount(), 0, 1, grid->columnCount());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString path = dialog.selectedFiles().front();
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

ColorPickerHandler& PickerHandler() {
    static ColorPickerHandler handler;
    return handler;
}

}  // namespace

bool SelectColor(Color& colour, const QString& prompt) {
    std::optional<Color> chosen;
    if (PickerHandler()) {
        chosen = PickerHandler()(colour, prompt);
    } else if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        const QColor picked = QColorDialog::getColor(colour.ToQColor(), nullptr, prompt);
        // QColorDialog returns an invalid colour on Cancel, which leaves `chosen` empty and the
        // caller's colour untouched.
        if (picked.isValid())
            chosen = Color::FromQColor(picked);
    }
    if (!chosen)
        return false;
    colour = *chosen;
    return true;
}

ColorPickerHandler SetColorPickerHandler(ColorPickerHandler handler) {
    return std::exchange(PickerHandler(), std::move(handler));
}

MessageDialogButton* MessageDialog::ShowModal() {
    // Qualified because the member named Message hides the type inside this class.
    fw::Message m;
    m.icon = Icon;
    m.title = Title;
    m.message = Message;
    m.explanation = Explanation;
    std::vector<MessageDialogButton*> shown;
    // Button numbers count visible buttons only, and `shown` maps them back. With the action and
    // cancel buttons visible and the alternate hidden, cancel is number 1, and an answer of 1
    // returns &CancelButton. The default and cancel keys are matched by address, so a pointer to a
    // hidden button sets neither.
    for (MessageDialogButton* button : {&ActionButton, &AlternateActionButton, &CancelButton})
        if (button->Visible) {
            const int index = static_cast<int>(shown.size());
            if (button == DefaultButton)
                m.defaultButton = index;
            if (button == CancelKeyButton)
                m.cancelButton = index;
            shown.push_back(button);
            m.buttons.append(button->Caption);
        }
    const int pressed = ShowMessage(m);
    // A result that is no button's number means the dialog was dismissed.
    if (pressed < 0 || pressed >= static_cast<int>(shown.size()))
        return nullptr;
    return shown[pressed];
}

std::optional<FolderItem> GetOpenFolderItem(const OpenDialogRequest& request) {
    const std::optional<QString> path = OpenHandler() ? OpenHandler()(request) : ShowOpenDialog(request);
    // An empty path from a handler counts as Cancel too.
    if (!path || path->isEmpty())
        return std::nullopt;
    return FolderItem::FromNativePath(*path);
}

std::optional<FolderItem> GetOpenFolderItem(const QString& filter) {
    return GetOpenFolderItem(OpenDialogRequest{filter, {}, std::nullopt, {}});
}

OpenDialogHandler SetOpenDialogHandler(OpenDialogHandler handler) {
    return std::exchange(OpenHandler(), std::move(handler));
}

}  // namespace fw
