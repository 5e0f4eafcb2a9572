// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QString>

#include "toolkit/digit_shape.h"

// Labels remember fitted sizes and keep their size by a text's shape: only texts that take the
// same room may share one.
TEST(DigitShape, OnesKeepTheirShapeOnlyNextToAnotherOne) {
  const struct {
    const char* text;
    const char* shape;
  } cases[] = {{"0:51", "0:00"}, {"11:10", "11:00"}, {"1:11", "0:11"}, {"-1:05", "-0:00"},
               {"9", "0"},       {"Weiß", ""},       {":-(", ""},      {"", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(digitShape(QString::fromUtf8(c.text)), QString::fromUtf8(c.shape));
  }
  EXPECT_TRUE(sameShape(QStringLiteral("0:50"), QStringLiteral("0:51")));
  EXPECT_FALSE(sameShape(QStringLiteral("1:10"), QStringLiteral("1:11")));
  EXPECT_FALSE(sameShape(QStringLiteral("9:59"), QStringLiteral("10:00")));
  EXPECT_FALSE(sameShape(QStringLiteral(""), QStringLiteral("")));
}
