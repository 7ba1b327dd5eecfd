#pragma once
// The name of the movie file that holds an inserted text track: the movie's name without a
// short extension, cut to 22 characters, the mode's suffix, a counter while the name is taken.

#include <QString>
#include <functional>

#include "inserter/InserterSettings.h"

namespace inserter {

// "Holiday.mov" -> "Holiday"; an extension of up to three characters goes with its dot.
QString TrackFileStem(const QString& movieName);
// "_TC", "_FF", "_ST" or "_FN".
QString TrackFileSuffix(Mode mode);
// The first of "Holiday_TC.mov", "Holiday_TC1.mov", "Holiday_TC2.mov", ... that `taken` refuses.
QString TrackFileName(const QString& movieName, Mode mode, const std::function<bool(const QString&)>& taken);

}  // namespace inserter
