/*
 * Carries out the plugin kit's movie and track calls on engine movies and keeps their outcome in
 * the error fields. A movie object works through movie_, which points either at the caller's movie
 * or at the one held by owned_. A track object looks its track up by ID on each call.
 */
#include "platform/kits/QTPlugin.h"

#include "platform/mov/MovieFile.h"
#include "platform/mov/MovieTracks.h"
#include "platform/mov/TrackGeometry.h"
#include "platform/mov/TrackTime.h"

namespace kits {

int16_t QTPlgTrack::qtTrackLayer() const {
    const mov::Track* t = movie_ ? mov::trackWithId(*movie_, id_) : nullptr;
    return t ? mov::trackLayer(*t) : 0;
}

void QTPlgTrack::setQtTrackLayer(int16_t layer) {
    mov::Track* t = movie_ ? mov::trackWithId(*movie_, id_) : nullptr;
    qtPlgErr = t ? mov::noErr : mov::invalidTrack;
    if (t)
        mov::setTrackLayer(*t, layer);
}

QTPlgMovie::QTPlgMovie(mov::Movie& movie, bool copy) : movie_(&movie) {
    if (copy) {
        owned_ = std::make_shared<mov::Movie>(movie);
        movie_ = owned_.get();
    }
}

QTPlgMovie::QTPlgMovie(const std::string& path, bool create) : path_(path) {
    owned_ = std::make_shared<mov::Movie>();
    movie_ = owned_.get();
    // With create no file is touched here; the movie is written by qtFlush.
    if (create)
        movie_->path = path;
    else
        qtPlgErr = mov::openMovieFile(path, *movie_).code;
}

void QTPlgMovie::qtInsertMovie(const QTPlgMovie& source, bool append) {
    qtPlgErrText.clear();
    if (!append) {
        qtPlgErr = mov::featureUnsupported;
        return;
    }
    // An insert that involves an empty movie reports an error, as the program expects.
    if (source.qtPlgErr != 0 || mov::trackCount(*source.movie_) == 0) {
        // A source that failed to open is refused here too, with this code and not its own.
        qtPlgErr = mov::invalidMovie;
        return;
    }
    const mov::Status status = mov::insertMovie(*movie_, *source.movie_);
    qtPlgErr = status.code;
    qtPlgErrText = status.message;
}

void QTPlgMovie::qtFlush() {
    qtPlgErrText.clear();
    // Only the constructor that takes a path sets path_, so an object made over a movie of the
    // program ends here.
    if (path_.empty()) {
        qtPlgErr = mov::fnfErr;
        return;
    }
    const mov::Status status = mov::writeReferenceMovie(*movie_, path_);
    qtPlgErr = status.code;
    qtPlgErrText = status.message;
}

int32_t QTPlgMovie::qtTracksCount() const {
    return int32_t(mov::trackCount(*movie_));
}

std::unique_ptr<QTPlgTrack> QTPlgMovie::qtTrack(int32_t index) {
    // Index 0 becomes the engine's 1. A negative index is caught before the cast would make it
    // huge. The track object keeps a bare pointer to the movie and must not be used after the
    // movie is gone.
    const mov::Track* t = index >= 0 ? mov::trackAt(*movie_, size_t(index) + 1) : nullptr;
    if (!t)
        return nullptr;
    return std::make_unique<QTPlgTrack>(movie_, t->header.trackId);
}

}  // namespace kits
