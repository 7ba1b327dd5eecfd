#pragma once
// One Qt runtime for a whole test program, made before the first test and freed after the
// last (with every window still open). Include it from any test source that needs widgets.

#include <gtest/gtest.h>

#include <memory>

#include "platform/fw/Application.h"

class QtEnvironment : public ::testing::Environment {
  public:
    void SetUp() override { runtime_ = std::make_unique<fw::Runtime>(argc_, argv_); }
    void TearDown() override { runtime_.reset(); }

  private:
    int argc_ = 1;
    char name_[8] = "korvel";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<fw::Runtime> runtime_;
};

inline const bool kQtEnvironmentRegistered = (::testing::AddGlobalTestEnvironment(new QtEnvironment), true);
