/*
 * Supplies the separate pieces of an overlay: window flags, a font, and a panel image whose alpha
 * comes from a percentage. It keeps no state, so a new size or preference shows only after
 * PanelImage runs again.
 */
#include "movie/OverlayPanel.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "prefs/PrefRanges.h"

namespace movie {

int PanelAlpha(int opaquenessPercent) {
    // 40 per cent gives 102, and 120 per cent gives 306, which is clamped to 255.
    return std::clamp(int(std::lround(opaquenessPercent * 2.55)), 0, 255);
}

int PanelAlphaFromPreference() {
    return PanelAlpha(prefs::OverlayOpaquenessInUse());
}

QImage PanelImage(QSize size, int alpha) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels; without this fill the area outside the rounded
    // corners would show whatever was in memory.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, alpha));
    // Corner width and height 30 are radii of 15.
    painter.drawRoundedRect(QRectF(0, 0, size.width(), size.height()), 15, 15);
    return image;
}

void MakeOverlayWindow(QWidget* window) {
    window->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint);
    window->setAttribute(Qt::WA_TranslucentBackground);
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->setMinimumSize(64, 64);
    window->setWindowTitle(QString());
}

QFont OverlayFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Monaco"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace movie
