/*
 * Asks for an export's format, picture size and quality, and converts between av::ExportSettings
 * and the dialog's widgets. ShowExportSettings is the way in: it loads the initial settings, runs
 * the dialog and reads the widgets back when the user accepts. The combo boxes carry the enum
 * values as item data, so the order and wording of their items do not affect the result.
 * UpdateEnabled greys what the chosen format cannot use, without changing the values held there.
 */
#include "platform/fw/ExportSettingsDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace fw {

namespace {

ExportSettingsHandler& handler() {
    static ExportSettingsHandler current;
    return current;
}

const std::pair<av::ExportQuality, const char*> kQualities[] = {
    {av::ExportQuality::Low, "Low"},
    {av::ExportQuality::Medium, "Medium"},
    {av::ExportQuality::High, "High"},
    {av::ExportQuality::Best, "Best"},
};

// QSpinBox pulls a value outside its range to the nearest limit, so a natural width of 10000
// starts at 8192.
QSpinBox* sizeBox(int value) {
    auto* box = new QSpinBox;
    box->setRange(2, 8192);
    box->setSingleStep(2);
    box->setValue(value);
    return box;
}

}  // namespace

ExportSettingsDialog::ExportSettingsDialog(QSize natural, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Export Settings"));
    format_ = new QComboBox;
    for (const av::ExportFormatInfo& info : av::exportFormats())
        format_->addItem(QString::fromStdString(info.name), int(info.format));

    original_ =
        new QRadioButton(QStringLiteral("Original (%1 x %2)").arg(natural.width()).arg(natural.height()));
    // Integer division rounds down: a width of 641 is shown as 320.
    half_ =
        new QRadioButton(QStringLiteral("Half (%1 x %2)").arg(natural.width() / 2).arg(natural.height() / 2));
    custom_ = new QRadioButton(QStringLiteral("Custom:"));
    // Each side falls back on its own when the natural size is unknown, so the boxes never start
    // from zero.
    width_ = sizeBox(natural.width() > 0 ? natural.width() : 640);
    height_ = sizeBox(natural.height() > 0 ? natural.height() : 480);
    // The three radio buttons exclude one another because the layouts give them the same parent,
    // this dialog.
    original_->setChecked(true);
    auto* customRow = new QHBoxLayout;
    customRow->addWidget(custom_);
    customRow->addWidget(width_);
    customRow->addWidget(new QLabel(QStringLiteral("x")));
    customRow->addWidget(height_);
    auto* sizes = new QVBoxLayout;
    sizes->addWidget(original_);
    sizes->addWidget(half_);
    sizes->addLayout(customRow);

    quality_ = new QComboBox;
    for (const auto& [quality, name] : kQualities)
        quality_->addItem(QString::fromLatin1(name), int(quality));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Format:"), format_);
    form->addRow(QStringLiteral("Size:"), sizes);
    form->addRow(QStringLiteral("Quality:"), quality_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Export"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // Connected only now, when every widget exists: adding the first format changes the current
    // index, and UpdateEnabled would then have used widgets not yet made. The direct call below
    // sets the starting state that those missed signals would have.
    connect(format_, &QComboBox::currentIndexChanged, this, &ExportSettingsDialog::UpdateEnabled);
    // Watching this one button is enough, since toggled fires when it is switched on and when it
    // is switched off, and moving between Original and Half does not affect the size boxes.
    connect(custom_, &QRadioButton::toggled, this, &ExportSettingsDialog::UpdateEnabled);
    UpdateEnabled();
}

void ExportSettingsDialog::SetSettings(const av::ExportSettings& s) {
    format_->setCurrentIndex(format_->findData(int(s.format)));
    (s.size == av::ExportSize::Half     ? half_
     : s.size == av::ExportSize::Custom ? custom_
                                        : original_)
        ->setChecked(true);
    // With no custom size given, the boxes keep the natural size from the constructor.
    if (!s.customSize.isEmpty()) {
        width_->setValue(s.customSize.width());
        height_->setValue(s.customSize.height());
    }
    quality_->setCurrentIndex(quality_->findData(int(s.quality)));
    // Called directly because Qt sends no change signal when the new index or button equals the
    // current one.
    UpdateEnabled();
}

av::ExportSettings ExportSettingsDialog::Settings() const {
    av::ExportSettings s;
    s.format = av::ExportFormat(format_->currentData().toInt());
    s.size = half_->isChecked()     ? av::ExportSize::Half
             : custom_->isChecked() ? av::ExportSize::Custom
                                    : av::ExportSize::Original;
    // Filled in whatever size is chosen, so readers must look at `size` first. Passing the
    // settings to SetSettings again brings the custom numbers back even if Original was selected.
    s.customSize = QSize(width_->value(), height_->value());
    s.quality = av::ExportQuality(quality_->currentData().toInt());
    return s;
}

void ExportSettingsDialog::UpdateEnabled() {
    // A sound-only format has no picture to size, and only the lossy formats have a quality.
    const av::ExportFormatInfo& info = av::formatInfo(av::ExportFormat(format_->currentData().toInt()));
    // An empty video encoder name marks a sound-only format.
    const bool picture = !info.videoEncoder.empty();
    for (QWidget* w : std::initializer_list<QWidget*>{original_, half_, custom_})
        w->setEnabled(picture);
    // The boxes need both a format with a picture and the Custom button; a greyed box still keeps
    // its number.
    width_->setEnabled(picture && custom_->isChecked());
    height_->setEnabled(picture && custom_->isChecked());
    // This follows the audio encoder alone, so a format with a picture but another audio encoder
    // has its quality greyed as well.
    quality_->setEnabled(info.audioEncoder == "aac");
}

// An empty result means the user cancelled. Without a QApplication there is nobody to ask, and the
// initial settings come back as if accepted, so the export goes ahead with them.
std::optional<av::ExportSettings> ShowExportSettings(QSize natural, const av::ExportSettings& initial) {
    if (handler())
        return handler()(natural, initial);
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return initial;
    ExportSettingsDialog dialog(natural);
    dialog.SetSettings(initial);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Settings();
}

ExportSettingsHandler SetExportSettingsHandler(ExportSettingsHandler h) {
    // The old handler is moved out before the new one is stored, so the caller can put it back
    // later.
    ExportSettingsHandler previous = std::move(handler());
    handler() = std::move(h);
    return previous;
}

}  // namespace fw
