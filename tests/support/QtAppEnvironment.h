#pragma once
// One Qt application object of the given kind (QGuiApplication for fonts, QApplication for
// widgets) for a whole test program, made before the first test and freed after the last.
// Register it once per program: AddQtAppEnvironment<QGuiApplication>().

#include <gtest/gtest.h>

#include <memory>

template <class App>
class QtAppEnvironment : public ::testing::Environment {
  public:
    void SetUp() override { app_ = std::make_unique<App>(argc_, argv_); }
    void TearDown() override { app_.reset(); }

  private:
    int argc_ = 1;
    char name_[8] = "korvel";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<App> app_;
};

template <class App>
bool AddQtAppEnvironment() {
    ::testing::AddGlobalTestEnvironment(new QtAppEnvironment<App>);
    return true;
}
