#pragma once
// The progress window of an export, with a Stop button. Its updates go through a seam that
// tests answer (pressing Stop after so many frames).

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QProgressDialog;

namespace fw {

class ExportProgressWindow {
  public:
    explicit ExportProgressWindow(const QString& fileName);
    ~ExportProgressWindow();
    ExportProgressWindow(const ExportProgressWindow&) = delete;
    ExportProgressWindow& operator=(const ExportProgressWindow&) = delete;

    // Shows `done` of `total` and lets the interface run; false once Stop was pressed.
    bool Update(int64_t done, int64_t total);

  private:
    std::unique_ptr<QProgressDialog> dialog_;
};

// Takes the updates in place of the window: returns false to press Stop. Returns the previous
// handler; an empty handler restores the window.
using ExportProgressHandler = std::function<bool(int64_t done, int64_t total)>;
ExportProgressHandler SetExportProgressHandler(ExportProgressHandler handler);

}  // namespace fw
