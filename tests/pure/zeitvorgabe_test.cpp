// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/zeitvorgabe.h"
#include "support/print.h"

namespace {
// 40 moves in 90 minutes, then 30 minutes; 30 seconds a move; a Bronstein delay of 10 seconds.
Zeitvorgabe sample() {
  Zeitvorgabe z;
  z.werte = {40, 5400, 30, 999, 1800, 30, 0, 0, 0, 0, 10, 0};
  z.uebertragPh2 = true;
  return z;
}
}  // namespace

// A control is stored by the settings' own names and read back whole.
TEST(Zeitvorgabe, StoredByTheSettingsNamesAndReadBack) {
  const NamedTexts texts = namedTextsOf(sample());
  EXPECT_EQ(texts.first(), (QPair<QString, QString>{"Zuege_Ph1", "40"}));
  EXPECT_TRUE(texts.contains({"Zeit_Ph1", "90:00"}));
  EXPECT_TRUE(texts.contains({"Bronstein_Zeit", "0:10"}));
  EXPECT_TRUE(texts.contains({"Uebertrag_Ph2", "true"}));
  EXPECT_EQ(withNamedTexts(Zeitvorgabe(), texts), sample());
}

// The last release stored the fields' object names. They still read; where a file holds both
// names of a setting, this release's entry holds, whatever their order; entries that name
// nothing or hold no value leave the base as it is.
TEST(Zeitvorgabe, TheLastReleasesNamesStillRead) {
  const NamedTexts texts = {{"Ed_Zeit_erlaubt_Ph1", "45:00"},      {"Bronstein_Zeit", "0:20"},
                            {"Ed_Bronstein__Zeitvorgabe", "0:05"}, {"Chk_Dat_Ph1", "true"},
                            {"Ed_Zuege__Vorgabe_Ph_1", "viele"},   {"Kuenftig", "1:00"}};
  const Zeitvorgabe z = withNamedTexts(sample(), texts);
  Zeitvorgabe expected = sample();
  expected.werte[1] = 2700;
  expected.werte[10] = 20;
  EXPECT_EQ(z, expected);
}

// Black's own values are stored by their own names and read back. Where Black has none, the names
// hold White's values, so that a stored control never keeps Black's values of an earlier one; and
// Black's values that are White's are no control of Black's own. A file without Black's names
// leaves Black's own values as they are.
TEST(Zeitvorgabe, BlacksOwnValuesByTheirNames) {
  Zeitvorgabe odds = sample();
  setSchwarz(odds, {300, 3, 600, 10, 0, 0});
  const NamedTexts texts = namedTextsOf(odds);
  EXPECT_TRUE(texts.contains({"Zeit_Ph1_schwarz", "5:00"}));
  EXPECT_TRUE(texts.contains({"Inkrement_Ph2_schwarz", "0:10"}));
  EXPECT_EQ(withNamedTexts(Zeitvorgabe(), texts), odds);

  EXPECT_TRUE(namedTextsOf(sample()).contains({"Zeit_Ph1_schwarz", "90:00"}));
  EXPECT_EQ(withNamedTexts(odds, namedTextsOf(sample())), sample());
  EXPECT_EQ(withNamedTexts(odds, {{"Zeit_Ph1", "45:00"}}).schwarz, odds.schwarz);
  Zeitvorgabe same = sample();
  setSchwarz(same, weissWerte(same));
  EXPECT_FALSE(same.schwarz.has_value());
}
