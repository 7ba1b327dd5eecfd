#pragma once
// Answers the open dialog with a path (or Cancel, when empty) and records what was asked.

#include <optional>
#include <vector>

#include "platform/fw/Dialogs.h"

class OpenDialogAnswer {
  public:
    explicit OpenDialogAnswer(std::optional<QString> answer) {
        previous_ = fw::SetOpenDialogHandler([this, answer](const fw::OpenDialogRequest& request) {
            filters.append(request.filter);
            requests.push_back(request);
            return answer;
        });
    }
    ~OpenDialogAnswer() { fw::SetOpenDialogHandler(std::move(previous_)); }
    OpenDialogAnswer(const OpenDialogAnswer&) = delete;
    OpenDialogAnswer& operator=(const OpenDialogAnswer&) = delete;

    QStringList filters;
    std::vector<fw::OpenDialogRequest> requests;

  private:
    fw::OpenDialogHandler previous_;
};
