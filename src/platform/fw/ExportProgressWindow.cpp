/*
 * Shows an export's progress and passes the Stop button back as the result of Update, which the
 * exporting loop must call regularly and obey. An installed handler takes the updates instead;
 * with neither handler nor QApplication there is no window and Update lets the export continue.
 */
#include "platform/fw/ExportProgressWindow.h"

#include <QApplication>
#include <QProgressDialog>

namespace fw {

namespace {

ExportProgressHandler& handler() {
    static ExportProgressHandler current;
    return current;
}

}  // namespace

ExportProgressWindow::ExportProgressWindow(const QString& fileName) {
    if (handler() || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    dialog_ = std::make_unique<QProgressDialog>(QStringLiteral("Exporting \"%1\"").arg(fileName),
                                                QStringLiteral("Stop"), 0, 1000);
    dialog_->setWindowTitle(QStringLiteral("Export"));
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->setMinimumDuration(500);
    // Otherwise Qt would reset and hide the window on reaching the maximum; here it lasts until
    // this object is destroyed.
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setValue(0);
}

// Defined here because the header only forward-declares QProgressDialog, and unique_ptr needs the
// full type to delete it.
ExportProgressWindow::~ExportProgressWindow() = default;

bool ExportProgressWindow::Update(int64_t done, int64_t total) {
    if (handler())
        return handler()(done, total);
    if (!dialog_)
        return true;
    // The bar counts in thousandths: 30 of 120 gives 250. An unknown total of 0 stays at 0 and
    // avoids the division.
    dialog_->setValue(total > 0 ? int(done * 1000 / total) : 0);  // also lets events run
    QCoreApplication::processEvents();
    return !dialog_->wasCanceled();
}

ExportProgressHandler SetExportProgressHandler(ExportProgressHandler h) {
    ExportProgressHandler previous = std::move(handler());
    handler() = std::move(h);
    return previous;
}

}  // namespace fw
