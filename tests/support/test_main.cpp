// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>

#include "app/startup.h"
#include "support/clock_fixture.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests, as CTest does after each build, needs no window system.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  prepareApplication();
  QApplication app(argc, argv);
  initApplication(app);
  const UnexpectedBoxes unexpectedBoxes;
  return RUN_ALL_TESTS();
}
