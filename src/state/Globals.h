#pragma once
// The module that holds the one movie under edit and the state derived from it that more than
// one window reads: its file, name and frame rate, the offset unit and step, the step lists,
// the change snapshot, the temporary folder and the per-track arrays.

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/fw/FolderItem.h"
#include "platform/mov/Model.h"

namespace Globals {

// Offset and duration editing is allowed.
inline bool Syncready = false;
// The movie under edit; null while no movie is open.
inline std::shared_ptr<mov::Movie> em;
// The movie's display name: empty while no movie is open.
inline QString emMovieName;
// The file the movie was opened from (the working copy when one was made).
inline std::optional<fw::FolderItem> THEopenFile;
inline float emMovieFPS = 0;
// Per offset unit, the "*"-separated step widths and their words; empty until StepsDim.
inline std::array<QString, 3> steps;
inline std::array<QString, 3> stepsdesc;
inline std::optional<fw::FolderItem> TempFolder;
inline int32_t emOriginalBaseMovieHeight = 0;
inline int32_t emOriginalBaseMovieWidth = 0;
inline int32_t offsetunit = 0;
inline float offsetstep = 0;
// Per track, from index 1: the armed flag and the reference duration. Use the accessors.
inline std::vector<bool> memTracksArmed;
inline std::vector<double> memTracksOriginalDuration;
// The priority of the full-screen overlays' threads.
inline constexpr int32_t ThreadPriority = 4000;

// The per-track accessors. A read past the end lengthens the array and gives False or 0; a
// write lengthens it as needed. A negative track raises fw::OutOfBoundsException.
bool emTracksArmed(int32_t track);
void emTracksArmed(int32_t track, bool value);
void emTracksArmed_Reset();
double emTracksOriginalDuration(int32_t track);
void emTracksOriginalDuration(int32_t track, double value);
void emTracksOriginalDuration_Reset();
// Arms track 1 when the preference NewMovieAutoArming asks for it and the movie has more
// than one track.
void ArmFirstTrackWhenAsked();

// Fills steps and stepsdesc.
void StepsDim();
// offsetunit and offsetstep from the preferences DefaultOffsetUnit and DefaultOffsetStep. A
// unit outside 0 to 2 raises fw::OutOfBoundsException with offsetunit already set.
void SetOffsetStepAndOffsetUnit();
// Clears the per-movie state: the arrays, the frame rate, the name and the base size.
void Inforeset();
// After a track was added ("add", its new index) or deleted ("delete", its old index).
void InfoupdateAFTER(const QString& action, int32_t track);
// Closes the preferences window, which saves the preferences, and shows a new one.
void ReOpenPrefsWindow();

// The media types of the movie's tracks as text, in track order.
std::vector<std::string> MediaTypes(const mov::Movie& movie);
int32_t VideoTrackCount(const mov::Movie& movie);
int32_t AudioTrackCount(const mov::Movie& movie);
// The name of track `track` (from 1); std::out_of_range outside the tracks.
QString GetTrackName(const mov::Movie& movie, int32_t track);

// The offset-unit conversions for the movie under edit.
double timescaleTOunit(double value, int32_t unit);
std::optional<double> timescaleTOunitUnrounded(double value, int32_t unit);
std::optional<int32_t> unitTOtimescale(double value, int32_t unit);

}  // namespace Globals
