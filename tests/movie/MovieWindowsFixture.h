#pragma once
// A started application with a fixture movie open as the movie under edit, for the windows
// that read it.

#include "app/AppFixture.h"
#include "app/MovieOpening.h"

class MovieWindowsFixture : public AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        openApp();
    }
    void open(const char* fixture, float fps = 25) {
        Globals::em = Globals::OpenEditableMovie(fw::FolderItem::FromNativePath(Fixture(fixture)));
        ASSERT_TRUE(Globals::em);
        Globals::emMovieName = QString::fromLatin1(fixture);
        Globals::emMovieFPS = fps;
    }
};
