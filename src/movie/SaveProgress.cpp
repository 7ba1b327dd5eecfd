/*
 * Reports the progress of a write either to an installed handler or to a modal Qt dialog, and
 * passes back whether to go on. The constructor and Update each look at the handler, so one that
 * is set at construction must stay set until the last Update.
 */
#include "movie/SaveProgress.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <algorithm>
#include <cmath>

namespace movie {
namespace {

constexpr int kSteps = 1000;

SaveProgressHandler& Handler() {
    static SaveProgressHandler handler;
    return handler;
}

}  // namespace

SaveProgress::SaveProgress(const QString& title) {
    if (Handler())
        return;
    dialog_ = std::make_unique<QProgressDialog>(title, QStringLiteral("Cancel"), 0, kSteps);
    dialog_->setWindowTitle(title);
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->setMinimumDuration(500);
    // With the defaults, reaching kSteps would reset and hide the window before this object is
    // destroyed.
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
}

// Defined here because unique_ptr needs the complete QProgressDialog type to delete it.
SaveProgress::~SaveProgress() = default;

bool SaveProgress::Update(double fraction) {
    if (Handler())
        return Handler()(fraction);
    dialog_->setValue(int(std::lround(std::clamp(fraction, 0.0, 1.0) * kSteps)));
    // The write runs on the main thread; the window and its Cancel button need the events.
    QCoreApplication::processEvents();
    return !dialog_->wasCanceled();
}

SaveProgressHandler SetSaveProgressHandler(SaveProgressHandler handler) {
    SaveProgressHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

}  // namespace movie
