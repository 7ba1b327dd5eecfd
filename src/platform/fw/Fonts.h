#pragma once
// The installed fonts. Font names of the other system that the program uses ("Monaco",
// "Geneva", "Lucida Grande") are substituted by the nearest installed family of their kind,
// so text set in them draws, and they are listed among the fonts, after the installed
// families, unless a family of that name is installed itself.

#include <QString>

namespace fw {

int FontCount();
// The font at index 0 to FontCount() - 1; empty outside.
QString Font(int index);

// Registers the substitutes with Qt; the runtime does it once at start.
void InstallFontSubstitutes();

}  // namespace fw
