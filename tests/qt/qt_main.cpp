// Test main for the Qt suites: one application for every test, offscreen, guarded as the
// program's own.
#include "demo/guarded_application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  orvik::demo::TGuardedApplication App(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
