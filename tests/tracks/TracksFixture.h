#pragma once
// A fixture movie opened as the program opens it (file, name, per-track reference durations,
// frame rate, change snapshot), with the shared state reaching the movie window and the console.

#include "movie/MovieWindowsFixture.h"
#include "state/MovieInfo.h"

class TracksFixture : public MovieWindowsFixture {
  protected:
    void open(const char* fixture) {
        Globals::Inforeset();
        const fw::FolderItem file = fw::FolderItem::FromNativePath(Fixture(fixture));
        Globals::em = Globals::OpenEditableMovie(file);
        ASSERT_TRUE(Globals::em);
        Globals::Infoget(file);
        messages.shown.clear();
    }
};
