// Test main for the Qt suites: one application for every test, offscreen, guarded as the
// program's own, with a state folder of its own.
#include "demo/guarded_application.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  orvik::demo::TGuardedApplication App(argc, argv);
  // Recovery files go to a state folder of the run's own.
  const QTemporaryDir State;
  qputenv("XDG_STATE_HOME", State.path().toLocal8Bit());
  // The personal word list too; the dictionaries shipped with the tests come first.
  qputenv("XDG_DATA_HOME", State.path().toLocal8Bit());
  qputenv("DICPATH", ORVIK_TEST_DATA "/spelling");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
