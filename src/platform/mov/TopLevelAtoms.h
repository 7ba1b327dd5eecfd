#pragma once
// The atoms at the top of a movie file: finding the file type and the movie atom among them.

#include <cstdint>

#include "platform/mov/FileIO.h"
#include "platform/mov/Model.h"
#include "platform/mov/Status.h"

namespace mov {

constexpr uint64_t kMaxMovieAtomSize = uint64_t(1) << 30;
constexpr size_t kMaxTopLevelAtoms = 100000;
constexpr uint64_t kMaxKeptTopLevelAtom = 1 << 20;  // larger unknown atoms are not carried along

struct TopLevelScan {
    uint64_t movieOffset = 0, movieSize = 0;  // the whole 'moov', header included
};

// Reads the top-level atoms: fills the movie's file type and kept atoms and finds 'moov'.
Status scanTopLevelAtoms(InputFile& file, Movie& movie, TopLevelScan& scan);

// The start of the files the engine writes: a QuickTime 'ftyp', then the top-level atoms the
// movie was read with that the engine does not model.
Bytes fileStart(const Movie& movie);

}  // namespace mov
