#pragma once
// Records the exit codes of Quit instead of ending the event loop.

#include <vector>

#include "platform/fw/Application.h"

class QuitCapture {
  public:
    QuitCapture() {
        previous_ = fw::SetQuitHandler([this](int code) { codes.push_back(code); });
    }
    ~QuitCapture() { fw::SetQuitHandler(std::move(previous_)); }
    QuitCapture(const QuitCapture&) = delete;
    QuitCapture& operator=(const QuitCapture&) = delete;

    std::vector<int> codes;

  private:
    fw::QuitHandler previous_;
};
