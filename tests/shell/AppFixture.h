#pragma once
// The program's own application object over the movie state of StateFixture, with the system's
// answers under the test's control.

#include "shell/App.h"
#include "state/StateFixture.h"

class TestApp : public App {
  public:
    bool quickTime = true;
    int32_t systemVersion = 0x1039;
    bool failSystemQuery = false;
    bool failFontCache = false;

  protected:
    bool QuickTimeInstalled() const override { return quickTime; }
    int32_t SystemVersion() const override {
        if (failSystemQuery)
            throw std::runtime_error("the system query failed");
        return systemVersion;
    }
    void WarmFontCache() override {
        if (failFontCache)
            throw std::runtime_error("no fonts");
        App::WarmFontCache();
    }
};

class AppFixture : public StateFixture {
  protected:
    void SetUp() override {
        StateFixture::SetUp();
        app = static_cast<TestApp*>(application.get());
    }
    std::unique_ptr<fw::Application> makeApplication() override { return std::make_unique<TestApp>(); }
    // Start-up as far as the movie state needs it, without the start-up checks' messages.
    void openApp() {
        app->Open();
        ASSERT_TRUE(quits.codes.empty());
        messages.shown.clear();
    }

    TestApp* app = nullptr;
};
