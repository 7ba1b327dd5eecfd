#pragma once
// The exporter's settings dialog: the export formats, the picture size (original, half or
// custom) and the quality. It is shown through a seam that tests answer.

#include <QDialog>
#include <QSize>
#include <functional>
#include <optional>

#include "platform/av/ExportFormats.h"

class QComboBox;
class QRadioButton;
class QSpinBox;

namespace fw {

class ExportSettingsDialog : public QDialog {
    Q_OBJECT
  public:
    // `natural` is the movie's picture size, shown beside "Original" and proposed as the custom size.
    explicit ExportSettingsDialog(QSize natural, QWidget* parent = nullptr);

    void SetSettings(const av::ExportSettings& settings);
    av::ExportSettings Settings() const;

  private:
    void UpdateEnabled();

    QComboBox* format_;
    QRadioButton *original_, *half_, *custom_;
    QSpinBox *width_, *height_;
    QComboBox* quality_;
};

// Shows the dialog modally, starting from `initial`; empty when the user cancels. Without a
// widget application (command-line tools) there is nobody to ask and `initial` is taken.
std::optional<av::ExportSettings> ShowExportSettings(QSize natural, const av::ExportSettings& initial);

// Replaces the dialog; returns the previous handler. An empty handler restores the dialog.
using ExportSettingsHandler =
    std::function<std::optional<av::ExportSettings>(QSize natural, const av::ExportSettings& initial)>;
ExportSettingsHandler SetExportSettingsHandler(ExportSettingsHandler handler);

}  // namespace fw
