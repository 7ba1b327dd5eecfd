/*
 * Adds and deletes tracks and normalises an opened movie's aperture and layers. AddTrack reports
 * each failing step to the user through Failed, while the two clean-up functions stay silent and
 * turn errors and standard exceptions into false. Adding to the movie under edit and deleting a
 * track mark the document as edited; the clean-up functions do not.
 */
#include "state/MovieTracks.h"

#include <algorithm>

#include "state/ChangeSnapshot.h"
#include "state/Globals.h"
#include "state/QuickTimeLibrary.h"
#include "platform/fw/Application.h"
#include "platform/fw/Exceptions.h"
#include "platform/fw/Message.h"
#include "platform/kits/QTPlugin.h"
#include "platform/mov/MovieTracks.h"
#include "platform/mov/TrackTime.h"

namespace Globals {
namespace {

// The result is false in every case, so a caller can report and leave in one return statement.
// Without a code the message names only the step.
bool Failed(const char* step, std::optional<int32_t> code = std::nullopt) {
    QString text = QStringLiteral("Error while creating the track.") + fw::EndOfLine + fw::EndOfLine +
                   QString::fromUtf8(step);
    if (code)
        text += fw::EndOfLine + QStringLiteral("Error code: ") + QString::number(*code);
    fw::MsgBox(text);
    return false;
}

}  // namespace

bool AddTrack(const kits::QTTrack& source, kits::QTMovie destination, int64_t sourceStart,
              int64_t sourceDuration, int64_t destinationStart) {
    const kits::QTMedia media = QuickTimeLibrary::GetTrackMedia(source);
    if (!media)
        return Failed("GetTrackMedia failed.");
    // The new track is given the first data reference of the source media, so it points at the
    // same data instead of receiving a copy of the samples.
    mov::DataReference dataRef;
    mov::FourCC dataRefType = 0;
    if (const int32_t err = kits::GetMediaDataRef(media, 1, dataRef, dataRefType))
        return Failed("GetMediaDataRef failed.", err);
    kits::QTTrack newTrack;
    if (const int32_t err = kits::AddEmptyTrackToMovie(source, destination, dataRef, dataRefType, newTrack))
        return Failed("AddEmptyTrackToMovie failed.", err);
    // A zero error code alone does not prove that a track was made, so the handle is checked too
    // before samples are inserted into it.
    if (!newTrack)
        return Failed("AddEmptyTrackToMovie failed.");
    if (const int32_t err =
            kits::InsertTrackSegment(source, newTrack, sourceStart, sourceDuration, destinationStart)) {
        // An empty track left behind would be saved with the movie.
        kits::DisposeMovieTrack(newTrack);
        return Failed("InsertTrackSegment failed.", err);
    }
    // A track added to another movie (the inserter's preview) changes nothing of the user's.
    if (destination == em.get())
        Changes_MarkEdited();
    return true;
}

bool DeleteTrack(mov::Movie& movie, int32_t index) {
    // The lower bound is tested first, so a negative index never reaches the unsigned comparison.
    if (index < 1 || size_t(index) > mov::trackCount(movie))
        throw fw::NilObjectException("no track " + std::to_string(index));
    mov::deleteTrack(movie, size_t(index));
    Changes_MarkEdited();
    return true;
}

bool RemoveMovieAperture(mov::Movie* movie) {
    // A non-zero result code and a thrown standard exception both end as false.
    try {
        return kits::RemoveMovieApertureModeDimensions(movie) == 0;
    } catch (const std::exception&) {
        return false;
    }
}

bool RemoveNegativeLayerNumbers(mov::Movie& movie) {
    try {
        kits::QTPlgMovie kit(movie, false);
        std::vector<int16_t> layers;
        // Starting at 0 means that lowest goes below zero only if some layer is negative; a movie
        // whose layers are 2 and 5 is left alone.
        int16_t lowest = 0;
        for (int32_t i = 0; i < kit.qtTracksCount(); ++i) {
            layers.push_back(kit.qtTrack(i)->qtTrackLayer());
            lowest = std::min(lowest, layers.back());
            fw::YieldToOtherThreads();
        }
        if (lowest < 0)
            for (int32_t i = 0; i < kit.qtTracksCount(); ++i) {
                // Subtracting the negative minimum lifts all layers by the same amount: -2, 0 and
                // 3 become 0, 2 and 5. The values come from the first pass, so no layer is read
                // again after changes begin.
                kit.qtTrack(i)->setQtTrackLayer(int16_t(layers[size_t(i)] - lowest));
                fw::YieldToOtherThreads();
            }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace Globals
