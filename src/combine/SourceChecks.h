#pragma once
// Step 2 of the assistant: whether a chosen movie can be combined, and whether the chosen movies
// are of one kind.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/mov/Model.h"

namespace combine {

// "Select the 1st movie to combine." and so on: the open dialog's prompt for row `row`.
QString ChoosePrompt(int32_t row);
// "st", "nd", "rd" or "th" for a positive number.
QString OrdinalSuffix(int32_t number);

// The refusals of a chosen file that does not exist, and of one that opens as no movie.
QString MissingFileText();
QString NotAMovieText();

// Why the movie cannot be combined (no tracks, more than 21, more than one video track), in the
// order the checks run; nothing when it can.
std::optional<QString> SourceRefusal(const mov::Movie& movie);

// One line per track, each ending in a line end: the track's format description.
QString CharacteristicsText(mov::Movie& movie);

// Equal texts, ignoring case. A track whose format could not be read ("n/a") matches nothing,
// not even another unreadable one.
bool SameCharacteristics(const QString& a, const QString& b);

// Why the movies, of the same characteristics, cannot be joined into one track of each kind:
// a track whose time scale has no common time scale with those of the movies before it.
// Nothing when they can.
std::optional<QString> SharingRefusal(const std::vector<const mov::Movie*>& movies);

// The refusal of step 2 when a row has no movie.
QString MissingMoviesText(int32_t howMany);
// The refusal of step 2 when the movies differ, with every movie's characteristics.
QString MismatchText(const QStringList& characteristics);
// That refusal when some movie's characteristics differ from the first's; nothing when all are
// the same.
std::optional<QString> MismatchRefusal(const QStringList& characteristics);

}  // namespace combine
