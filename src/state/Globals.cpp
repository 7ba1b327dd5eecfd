/*
 * Keeps the shared state of the open movie in step with its tracks and the preferences. The
 * per-track arrays grow on access and are shifted or cleared when tracks change, after which the
 * windows are refreshed through hooks. The unit conversions pass the movie's time scale and frame
 * rate on to the app functions. StepsDim has to run before SetOffsetStepAndOffsetUnit, which reads
 * the step lists it fills.
 */
#include "state/Globals.h"

#include "state/MovieInfo.h"
#include "state/OffsetUnits.h"
#include "state/TrackKinds.h"
#include "state/WindowHooks.h"
#include "state/WindowLookup.h"
#include "platform/fw/Exceptions.h"
#include "platform/fw/Message.h"
#include "platform/mov/TrackGeometry.h"
#include "platform/mov/TrackTime.h"
#include "prefs/KvlPrefsManager.h"

namespace Globals {
namespace {

// Lengthens the array to hold the track, as a read or a write past its end does.
template <class T>
void Reach(std::vector<T>& array, int32_t track) {
    // The sign is checked before the cast to size_t, where a negative index would become a huge
    // size.
    if (track < 0)
        throw fw::OutOfBoundsException("per-track index " + std::to_string(track));
    // Growing to track + 1 makes the index itself valid, and new elements start as false or 0.
    // Index 0 exists but stays unused, since tracks count from 1.
    if (array.size() <= size_t(track))
        array.resize(size_t(track) + 1);
}

}  // namespace

void ArmFirstTrackWhenAsked() {
    // The accessor is used for the write because the array may still be empty, as it is right
    // after a reset.
    if (KvlPrefsManager::GetPref(QStringLiteral("NewMovieAutoArming")).toBoolean() && em &&
        mov::trackCount(*em) > 1)
        emTracksArmed(1, true);
}

bool emTracksArmed(int32_t track) {
    Reach(memTracksArmed, track);
    return memTracksArmed[size_t(track)];
}
void emTracksArmed(int32_t track, bool value) {
    Reach(memTracksArmed, track);
    memTracksArmed[size_t(track)] = value;
}
void emTracksArmed_Reset() {
    memTracksArmed.clear();
}
double emTracksOriginalDuration(int32_t track) {
    Reach(memTracksOriginalDuration, track);
    return memTracksOriginalDuration[size_t(track)];
}
void emTracksOriginalDuration(int32_t track, double value) {
    Reach(memTracksOriginalDuration, track);
    memTracksOriginalDuration[size_t(track)] = value;
}
void emTracksOriginalDuration_Reset() {
    memTracksOriginalDuration.clear();
}

void StepsDim() {
    const app::StepLists lists = app::StepsDim();
    for (size_t i = 0; i < 3; ++i) {
        steps[i] = QString::fromStdString(lists.steps[i]);
        stepsdesc[i] = QString::fromStdString(lists.stepsdesc[i]);
    }
}

void SetOffsetStepAndOffsetUnit() {
    offsetunit = KvlPrefsManager::GetPref(QStringLiteral("DefaultOffsetUnit")).toInt32();
    // The unit indexes the three step lists, so it is checked before the lookup below.
    if (offsetunit < 0 || offsetunit > 2)
        throw fw::OutOfBoundsException("Globals.steps(" + std::to_string(offsetunit) + ")");
    // Just the step widths are copied back; the descriptions in this local list stay empty.
    app::StepLists lists;
    for (size_t i = 0; i < 3; ++i)
        lists.steps[i] = steps[i].toStdString();
    const int32_t stepIndex = KvlPrefsManager::GetPref(QStringLiteral("DefaultOffsetStep")).toInt32();
    // When the list yields no step for the stored index, the step becomes 0.
    offsetstep = app::OffsetStepFromList(lists, offsetunit, stepIndex).value_or(0);
}

// The movie pointer, its file and the offset settings are left as they are; callers that close a
// movie have to deal with those themselves.
void Inforeset() {
    emTracksArmed_Reset();
    emTracksOriginalDuration_Reset();
    emMovieFPS = 0;
    emMovieName.clear();
    emOriginalBaseMovieHeight = 0;
    emOriginalBaseMovieWidth = 0;
}

// Runs after the track list has changed, so the count already includes an added track or lacks a
// deleted one. The durations are moved to match the new numbering before the windows are told to
// refresh.
void InfoupdateAFTER(const QString& action, int32_t track) {
    const int32_t count = em ? int32_t(mov::trackCount(*em)) : 0;
    if (action.compare(QStringLiteral("add"), Qt::CaseInsensitive) == 0) {
        // Going from the top down keeps each value from being overwritten before it is copied.
        // With track 2 added to make three, entry 3 takes entry 2, and Infotrack then deals with
        // track 2.
        for (int32_t i = count; i >= track + 1; --i)
            emTracksOriginalDuration(i, emTracksOriginalDuration(i - 1));
        Infotrack(track);
    } else if (action.compare(QStringLiteral("delete"), Qt::CaseInsensitive) == 0) {
        if (VideoTrackCount(*em) == 0)
            infobasics();
        // Going upwards closes the gap. With track 2 deleted and two left, entry 2 takes entry 3;
        // reading one past the count is fine because the accessor lengthens the array.
        for (int32_t i = track; i <= count; ++i)
            emTracksOriginalDuration(i, emTracksOriginalDuration(i + 1));
    } else {
        fw::MsgBox(QStringLiteral("Error No.99: Change Programmer. - Globals,InfoupdateAFTER"));
    }
    // Armed flags are not shifted like the durations: they are dropped, and track 1 is armed again
    // if the preference asks for it. This and the refresh below also run after an unknown action.
    emTracksArmed_Reset();
    ArmFirstTrackWhenAsked();
    WindowHooks::Call(WindowHooks::CloseConsole);
    WindowHooks::Call(WindowHooks::SizeMovieWindow, 0);
    WindowHooks::Call(WindowHooks::SizeMovieWindow, 1);
    WindowHooks::Call(WindowHooks::RefreshInfo);
}

void ReOpenPrefsWindow() {
    WindowHooks::Call(WindowHooks::ReopenPrefsWindow);
}

std::vector<std::string> MediaTypes(const mov::Movie& movie) {
    std::vector<std::string> types;
    for (const mov::Track& t : movie.tracks)
        types.push_back(mov::fourccText(mov::mediaType(t)));
    return types;
}

int32_t VideoTrackCount(const mov::Movie& movie) {
    return app::VideoTrackCount(MediaTypes(movie));
}

int32_t AudioTrackCount(const mov::Movie& movie) {
    return app::AudioTrackCount(MediaTypes(movie));
}

QString GetTrackName(const mov::Movie& movie, int32_t track) {
    return QString::fromStdString(app::GetTrackName(MediaTypes(movie), track));
}

// Without a movie the time scale is passed as 0, so the app function must cope with that value;
// the two conversions below do the same.
double timescaleTOunit(double value, int32_t unit) {
    return app::timescaleTOunit(value, unit, em ? int32_t(mov::movieTimeScale(*em)) : 0, emMovieFPS);
}

std::optional<double> timescaleTOunitUnrounded(double value, int32_t unit) {
    return app::timescaleTOunitUnrounded(value, unit, em ? int32_t(mov::movieTimeScale(*em)) : 0, emMovieFPS);
}

std::optional<int32_t> unitTOtimescale(double value, int32_t unit) {
    return app::unitTOtimescale(value, unit, em ? int32_t(mov::movieTimeScale(*em)) : 0, emMovieFPS);
}

}  // namespace Globals
