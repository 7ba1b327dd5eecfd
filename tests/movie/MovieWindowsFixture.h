#pragma once
// A fixture movie open as the movie under edit, with the shared state reaching the movie
// window, the information window and the console as in the program.

#include "movie/StateHooks.h"
#include "state/OpenMovieFixture.h"

class MovieWindowsFixture : public OpenMovieFixture {
  protected:
    void SetUp() override {
        OpenMovieFixture::SetUp();
        movie::InstallStateHooks();
    }
};
