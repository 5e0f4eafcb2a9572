// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/int32.h"
#include "core/phase.h"
#include "core/spielstand.h"
#include "core/time_text.h"
#include "support/print.h"

// The pure parts of the clock, called as functions without a window.
namespace {
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

Spielstand phases(std::int32_t z1, std::int32_t z2, std::int32_t z3, std::int32_t t1,
                  std::int32_t t2, std::int32_t t3) {
  Spielstand s;
  s.Zuege_Ph1 = z1;
  s.Zuege_Ph2 = z2;
  s.Zuege_Ph3 = z3;
  s.Zeit_Ph1 = t1;
  s.Zeit_Ph2 = t2;
  s.Zeit_Ph3 = t3;
  return s;
}
}  // namespace

// A typed time text read and written back, as the settings fields do it.
TEST(PureTimeText, TypedTextGivesItsSecondsAndItsNormalisedText) {
  const struct {
    const char* typed;
    std::int32_t seconds;
    const char* text;
  } cases[] = {
      {"", 0, "0:00"},          {":", 0, "0:00"},         {"0", 0, "0:00"},
      {"5", 5, "0:05"},         {"90", 90, "1:30"},       {"007", 7, "0:07"},
      {"120", 120, "2:00"},     {"3600", 3600, "60:00"},  {"5:", 300, "5:00"},
      {":30", 30, "0:30"},      {"1:5", 65, "1:05"},      {"0:9", 9, "0:09"},
      {"1:75", 135, "2:15"},    {"1:60", 120, "2:00"},    {"00:00", 0, "0:00"},
      {"30:00", 1800, "30:00"}, {"90:00", 5400, "90:00"}, {"125:7", 7507, "125:07"},
      {" 1:30 ", 90, "1:30"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::int32_t seconds = timeTextSeconds(trimBlanks(QString::fromUtf8(c.typed)));
    EXPECT_EQ(seconds, c.seconds);
    EXPECT_EQ(secondsToTimeText(seconds), c.text);
  }
}

// Moves 1 to 40 are phase 1, 41 to 60 phase 2, 61 to 1059 phase 3, then phase 4 with the
// default move counts; a sum beyond 32 bits wraps, and no test holding keeps the phase.
TEST(PurePhase, PhaseOfAMoveNumber) {
  const struct {
    std::int32_t n, z1, z2, z3, current, phase;
  } cases[] = {
      {1, 40, 20, 999, 1, 1},    {40, 40, 20, 999, 1, 1}, {41, 40, 20, 999, 1, 2},
      {60, 40, 20, 999, 2, 2},   {61, 40, 20, 999, 2, 3}, {1059, 40, 20, 999, 3, 3},
      {1060, 40, 20, 999, 3, 4}, {5, 2, 1, 1, 3, 4},      {3, 2, 1, 1, 1, 2},
      {1, 0, 0, 0, 1, 4},        {1, kMax, 1, 0, 1, 4},   {kMax, kMax, kMax, kMax, 2, 4},
      {kMin, -5, 0, 0, 3, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "move " << c.n << " of " << c.z1 << "/" << c.z2 << "/" << c.z3);
    EXPECT_EQ(phaseOfMove(c.n, c.z1, c.z2, c.z3, c.current), c.phase);
  }
}

TEST(PureWrap, SumsAndDifferencesWrapLikeTheMachinesIntegers) {
  const struct {
    std::int32_t a, b, sum, difference;
  } cases[] = {
      {1, 2, 3, -1},
      {kMax, 1, kMin, kMax - 1},
      {kMin, -1, kMax, kMin + 1},
      {kMin, 1, kMin + 1, kMax},
      {kMax, kMax, -2, 0},
      {-1, kMin, kMax, kMax},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " and " << c.b);
    EXPECT_EQ(wrapAdd(c.a, c.b), c.sum);
    EXPECT_EQ(wrapSub(c.a, c.b), c.difference);
  }
}

// Move counts 2, 1, 1 and times 60, 30, 20: phase 2 begins with move 3 (with carry-over here),
// phase 3 with move 4 (without), after move 4 every move gets 999; other moves keep the values.
TEST(PurePhaseTime, GrantAtTheStartOfAnOwnMove) {
  const Spielstand s = phases(2, 1, 1, 60, 30, 20);
  const struct {
    std::int32_t n;
    bool carry2, carry3;
    std::int32_t rest, erlaubt;  // before
    std::int32_t restAfter, erlaubtAfter;
  } cases[] = {
      {1, false, false, 0, 0, 60, 60},   {2, true, true, 45, 60, 45, 60},
      {3, true, false, 50, 60, 80, 90},  {3, false, false, 50, 60, 30, 30},
      {4, false, false, 10, 90, 20, 20}, {4, false, true, 10, 90, 30, 110},
      {5, true, true, 3, 20, 999, 999},  {900, false, false, -7, 20, 999, 999},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "move " << c.n << " carry " << c.carry2 << c.carry3);
    std::int32_t rest = c.rest;
    std::int32_t erlaubt = c.erlaubt;
    grantPhaseTime(s, c.n, c.carry2, c.carry3, rest, erlaubt);
    EXPECT_EQ(rest, c.restAfter);
    EXPECT_EQ(erlaubt, c.erlaubtAfter);
  }

  // A carried time beyond 32 bits wraps.
  std::int32_t rest = kMax;
  std::int32_t erlaubt = kMax;
  grantPhaseTime(s, 3, true, false, rest, erlaubt);
  EXPECT_EQ(rest, kMin + 29);
  EXPECT_EQ(erlaubt, kMin + 29);
}

// The increment of a phase; none after the last one. With 1800 s and 30 s a move, White's 1790
// after 10 seconds of thought become 1820 with an allowance of 1830.
TEST(PureIncrement, IncrementOfAMovesPhase) {
  Spielstand s;
  s.Inkrement_Ph1 = 30;
  s.Inkrement_Ph2 = 15;
  s.Inkrement_Ph3 = kMax;
  const struct {
    std::int32_t phase, increment;
  } cases[] = {{1, 30}, {2, 15}, {3, kMax}, {4, 0}, {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phase);
    EXPECT_EQ(incrementOf(s, c.phase), c.increment);
  }

  std::int32_t rest = 1790;
  std::int32_t erlaubt = 1800;
  credit(rest, erlaubt, incrementOf(s, 1));
  EXPECT_EQ(rest, 1820);
  EXPECT_EQ(erlaubt, 1830);
  credit(rest, erlaubt, incrementOf(s, 3));
  EXPECT_EQ(rest, kMin + 1819);
}
