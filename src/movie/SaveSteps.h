#pragma once
// What the saves from the program's windows share: the message of a step that failed, the
// offer of a self-contained movie where a reference movie cannot be written, and the
// self-contained write with its progress window.

#include <QString>

#include "movie/SaveFiles.h"
#include "platform/fw/FolderItem.h"
#include "platform/mov/Model.h"

namespace movie {

void ReportSaveStep(const FileStep& step);

// Says why no reference movie can be written (`refusal`) and asks whether to save a
// self-contained movie instead; true when the user wants that.
bool OfferSelfContained(const QString& refusal);

// Writes `movie` self-contained into `file`, showing the progress; a failure other than the
// user's Cancel is told. True when written.
bool WriteSelfContained(const mov::Movie& movie, const fw::FolderItem& file);

}  // namespace movie
