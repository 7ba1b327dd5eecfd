#pragma once
// Opens a file the way the program does: as a movie, else through the media import and an editable
// working copy in a temporary folder of its own, which lives as long as this object (unless kept).
// The streams the import left out are printed.

#include <string>

#include "platform/mov/Model.h"
#include "platform/mov/Status.h"

class ProgramOpening {
  public:
    ProgramOpening() = default;
    ProgramOpening(const ProgramOpening&) = delete;
    ProgramOpening& operator=(const ProgramOpening&) = delete;
    ~ProgramOpening();

    mov::Status open(const std::string& path, mov::Movie& movie);
    // Leaves the temporary folder in place (a reference movie saved from the copy points into it).
    void keep();

  private:
    std::string folder_;
    bool keep_ = false;
};
