/*
 * Derives a text track's file name from the movie's name and the mode, leaving the test for names
 * in use to the caller.
 */
#include "inserter/TrackFileName.h"

namespace inserter {

QString TrackFileStem(const QString& movieName) {
    QString stem = movieName;
    // Looks at the last four characters only: "a.mov" becomes "a", while "a.mpeg" stays whole.
    for (qsizetype i = stem.size() - 1; i >= 0 && i >= stem.size() - 4; --i)
        if (stem[i] == u'.') {
            stem.truncate(i);
            break;
        }
    return stem.left(22);
}

QString TrackFileSuffix(Mode mode) {
    switch (mode) {
        case Mode::FF354:
        case Mode::FF16:
            return QStringLiteral("_FF");
        case Mode::ST:
            return QStringLiteral("_ST");
        case Mode::FN:
            return QStringLiteral("_FN");
        case Mode::TC:
            break;
    }
    return QStringLiteral("_TC");
}

QString TrackFileName(const QString& movieName, Mode mode, const std::function<bool(const QString&)>& taken) {
    const QString base = TrackFileStem(movieName) + TrackFileSuffix(mode);
    QString name = base + QStringLiteral(".mov");
    // The first name tried has no counter; the loop ends only when `taken` returns false.
    for (int counter = 1; taken(name); ++counter)
        name = base + QString::number(counter) + QStringLiteral(".mov");
    return name;
}

}  // namespace inserter
