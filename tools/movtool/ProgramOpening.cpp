/*
 * Opens a path as an editable movie, or failing that imports it and opens a working copy written
 * to a temporary folder. The object owns that folder: open creates it, keep releases it, and the
 * destructor deletes it otherwise.
 */
#include "ProgramOpening.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "platform/kits/MovieFiles.h"
#include "platform/mov/MovieFile.h"
#include "platform/mov/Status.h"

namespace fs = std::filesystem;

ProgramOpening::~ProgramOpening() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    if (!folder_.empty() && !keep_)
        fs::remove_all(folder_, ec);
}

void ProgramOpening::keep() {
    if (!folder_.empty() && !keep_)
        std::cerr << "movtool: the working copy stays in " << folder_ << "\n";
    keep_ = true;
}

mov::Status ProgramOpening::open(const std::string& path, mov::Movie& movie) {
    kits::ReaderNotes read;
    if (const auto opened = kits::OpenEditableMovie(path, &read)) {
        movie = *opened;
        return read.status;
    }
    const mov::Status& direct = read.status;
    std::string pattern = (fs::temp_directory_path() / "movtool-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable string. folder_ is set
    // only once the folder exists, and from then on the destructor also cleans up after the
    // failures below.
    if (!mkdtemp(pattern.data()))
        return direct;
    folder_ = pattern;
    kits::ImportNotes notes;
    const auto source = kits::OpenReadOnlyMovie(path, folder_, &notes);
    for (const auto& line : notes.leftOut)
        std::cerr << "movtool: left out " << line << "\n";
    // A damaged movie is told by the reader's reason, not by what the import made of it.
    if (!source)
        return read.isMovie || notes.refusal.empty() ? direct : mov::Status::error(mov::invalidMovie, notes.refusal);
    const std::string copy = (fs::path(folder_) / "kvltemp.mov").string();
    // A failure without a message gets one here, with its code kept.
    if (const mov::Status written = kits::WriteWorkingCopy(*source, copy); !written)
        return written.message.empty() ? mov::Status::error(written.code, "no working copy of \"" + path +
                                                                                "\" could be written")
                                       : written;
    return mov::openMovieFile(copy, movie);
}
