#pragma once
// What the two full-screen overlays share: a frameless, translucent floating window that
// never takes the focus, drawn as a dark rounded panel whose opacity follows the preference
// FullScreenOffsetDurationDisplaysOpaqueness.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>

class QWidget;

namespace movie {

// The panel's alpha for an opaqueness in per cent: Round(per cent × 2.55), within 0 to 255.
int PanelAlpha(int opaquenessPercent);
// From the preference.
int PanelAlphaFromPreference();

// The panel at the window's size: a rounded rectangle (corners 30 × 30) in black with the
// alpha, transparent outside the corners.
QImage PanelImage(QSize size, int alpha);

// Frameless, floating above the movie, translucent, shown without taking the focus.
void MakeOverlayWindow(QWidget* window);

// The overlays' lettering: Monaco, or the system's fixed-width font where it is missing.
QFont OverlayFont(int pixelSize, bool bold);

}  // namespace movie
