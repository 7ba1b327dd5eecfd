#include "movie/TextInsert.h"

#include <QLabel>
#include <QPainter>

#include "state/WindowLookup.h"
#include "movie/NoticeStyle.h"
#include "movie/OverlayPanel.h"
#include "platform/fw/Message.h"
#include "platform/fw/Screens.h"

namespace {

void SetColour(QLabel* label, QRgb colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(colour));
    label->setPalette(palette);
}

QLabel* NoticeLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(movie::OverlayFont(16, true));
    SetColour(label, movie::kNoticeDefaultColour);
    return label;
}

}  // namespace

TextInsert::TextInsert() {
    movie::MakeOverlayWindow(this);
    // "Stays on top" is not enough: a window manager raises the full-screen movie window above
    // such windows, but keeps a window's transients above it.
    KeepAbove(Globals::MovieWindow());
    auto* content = new QWidget(this);
    setCentralWidget(content);
    text1_ = NoticeLabel(content);
    text2_ = NoticeLabel(content);
    resize(228, 64);
    LayOutLabels();
    ReadjustPlacement();
    fader_.Listen(this);
    hold_.setSingleShot(true);
    connect(&hold_, &QTimer::timeout, this, [this] { fader_.FadeOut(true); });
    show();
}

void TextInsert::LayOutLabels() {
    // The labels keep a 14-pixel margin on either side.
    text1_->setGeometry(14, 9, width() - 28, 20);
    text2_->setGeometry(14, 35, width() - 28, 20);
}

void TextInsert::ReadjustPlacement() {
    const fw::ScreenArea screen = fw::Screen(Globals::GetScreen(QStringLiteral("mov")));
    move(screen.Left + screen.AvailableWidth - (width() + 10), screen.Top + 10);
    pic_ = movie::PanelImage(size(), movie::PanelAlphaFromPreference());
}

void TextInsert::write(const QString& caption, const QString& value, int type) {
    // A notice that arrives while the last one fades out stays up: the fade ends here.
    if (fader_.isFading())
        fader_.FadeIn(0);
    setWindowOpacity(1);
    setVisible(true);

    QRgb colour = movie::kNoticeDefaultColour;
    if (const std::optional<movie::NoticeType> known = movie::NoticeTypeFor(type)) {
        Period = known->periodMs;
        colour = known->colour;
    } else {
        fw::MsgBox(QStringLiteral("Error No.99: Change Programmer. - textinsert,write"));
    }

    const movie::NoticeLayout layout = movie::NoticeLayoutFor(caption, value);
    for (QLabel* label : {text1_, text2_})
        label->setFont(movie::OverlayFont(layout.textSize, layout.bold));
    resize(layout.width, 64);
    LayOutLabels();
    ReadjustPlacement();

    SetColour(text1_, colour);
    SetColour(text2_, colour);
    text1_->setText(caption);
    text2_->setText(value);
    update();

    Period = movie::ClampedPeriod(Period);
    hold_.start(Period);
}

void TextInsert::WinClose() {
    Close();
}

void TextInsert::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, pic_);
}

void TextInsert::hideEvent(QHideEvent* event) {
    // A hidden or closed overlay starts no fade.
    hold_.stop();
    fw::Window::hideEvent(event);
}
