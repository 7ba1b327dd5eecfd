#pragma once
// Answers the open dialog with a path (or Cancel, when empty) and records the filters asked.

#include <optional>

#include "platform/fw/Dialogs.h"

class OpenDialogAnswer {
  public:
    explicit OpenDialogAnswer(std::optional<QString> answer) {
        previous_ = fw::SetOpenDialogHandler([this, answer](const QString& filter) {
            filters.append(filter);
            return answer;
        });
    }
    ~OpenDialogAnswer() { fw::SetOpenDialogHandler(std::move(previous_)); }
    OpenDialogAnswer(const OpenDialogAnswer&) = delete;
    OpenDialogAnswer& operator=(const OpenDialogAnswer&) = delete;

    QStringList filters;

  private:
    fw::OpenDialogHandler previous_;
};
