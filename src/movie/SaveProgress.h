#pragma once
// The progress window of a self-contained save, whose Cancel button stops the write. It goes
// through a seam that tests answer.

#include <QString>
#include <functional>
#include <memory>

#include "platform/mov/MovieFile.h"

class QProgressDialog;

namespace movie {

class SaveProgress {
  public:
    explicit SaveProgress(const QString& title);
    ~SaveProgress();
    SaveProgress(const SaveProgress&) = delete;
    SaveProgress& operator=(const SaveProgress&) = delete;

    // Shows the fraction done; false once the user has cancelled.
    bool Update(double fraction);
    // For the engine's writers.
    mov::Progress Callback() {
        return [this](double fraction) { return Update(fraction); };
    }

  private:
    std::unique_ptr<QProgressDialog> dialog_;
};

// Replaces the window: called with every fraction, returns false to cancel. Returns the
// previous handler; an empty one restores the window.
using SaveProgressHandler = std::function<bool(double fraction)>;
SaveProgressHandler SetSaveProgressHandler(SaveProgressHandler handler);

}  // namespace movie
