// The demonstration window starts with its title and takes the files it is given.
#include "demo/main_window.h"

#include <gtest/gtest.h>

TEST(MainWindow, OpensWithItsTitle) {
  orvik::demo::TMainForm Form;
  Form.show();
  EXPECT_EQ(Form.windowTitle().toStdString(), "TOrvik demonstration application.");
  EXPECT_TRUE(Form.isVisible());
}
