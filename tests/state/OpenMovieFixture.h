#pragma once
// The movie state after start-up with a fixture movie open as the movie under edit, for the
// windows that read it.

#include "state/MovieOpening.h"
#include "state/StateFixture.h"

class OpenMovieFixture : public StateFixture {
  protected:
    void SetUp() override {
        StateFixture::SetUp();
        openState();
    }
    void open(const char* fixture, float fps = 25) {
        Globals::em = Globals::OpenEditableMovie(fw::FolderItem::FromNativePath(Fixture(fixture)));
        ASSERT_TRUE(Globals::em);
        Globals::emMovieName = QString::fromLatin1(fixture);
        Globals::emMovieFPS = fps;
    }
};
