// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "app/startup.h"
#include "support/clock_fixture.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests, as CTest does after each build, needs no window system.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  // The options file of every test lies in a folder of the test's own, never in the home.
  const QTemporaryDir configHome;
  qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
  prepareApplication();
  QApplication app(argc, argv);
  initApplication(app);
  const UnexpectedBoxes unexpectedBoxes;
  return RUN_ALL_TESTS();
}
