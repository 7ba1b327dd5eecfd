#pragma once
// The movie plugin kit's classes, mapped onto the movie engine. Every object keeps the error
// code of its last call in qtPlgErr (0 for success).

#include <cstdint>
#include <memory>
#include <string>

#include "platform/mov/Model.h"

namespace kits {

class QTPlgTrack {
  public:
    QTPlgTrack(mov::Movie* movie, uint32_t trackId) : movie_(movie), id_(trackId) {}
    int16_t qtTrackLayer() const;
    void setQtTrackLayer(int16_t layer);
    int32_t qtPlgErr = 0;

  private:
    mov::Movie* movie_;
    uint32_t id_;
};

class QTPlgMovie {
  public:
    // Over a movie of the program. With copy the kit works on a copy of it, else on the
    // movie itself, which must outlive this object.
    QTPlgMovie(mov::Movie& movie, bool copy);
    // On a file: a new, empty movie to be written there with create, else the movie read from it.
    QTPlgMovie(const std::string& path, bool create);

    // Appends the whole of `source` to this movie (append false inserts it at the start, which
    // the engine does not offer: featureUnsupported).
    void qtInsertMovie(const QTPlgMovie& source, bool append);
    // Writes the movie to its file as a reference movie.
    void qtFlush();

    int32_t qtTracksCount() const;
    // The track at a 0-based index; null outside.
    std::unique_ptr<QTPlgTrack> qtTrack(int32_t index);
    mov::Movie& qtMovie() { return *movie_; }

    int32_t qtPlgErr = 0;
    // What went wrong in the last call, in words (the engine's message); empty when it did not
    // say or the call succeeded.
    std::string qtPlgErrText;

  private:
    std::shared_ptr<mov::Movie> owned_;
    mov::Movie* movie_;
    std::string path_;
};

}  // namespace kits
