// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/low_time.h"

// The mark is a tenth of the allowance, kept between 10 and 60 seconds.
TEST(LowTime, MarkIsATenthBetweenTenAndSixtySeconds) {
  // The pairs sit on both sides of each limit. The tenth is a whole-number division, so 109 still
  // gives 10, 110 gives 11 and 599 gives 59; a zero or negative allowance gets the lower limit.
  const std::pair<std::int32_t, std::int32_t> cases[] = {{-30, 10}, {0, 10},   {99, 10},  {100, 10},
                                                         {109, 10}, {110, 11}, {300, 30}, {599, 59},
                                                         {600, 60}, {999, 60}, {5400, 60}};
  for (const auto& [allowance, mark] : cases)
    EXPECT_EQ(lowTimeMark(allowance), mark) << "allowance " << allowance;
}

// One tick of the side whose clock runs, allowance 300 s (mark 30).
TEST(LowTime, ToneOfATick) {
  struct Case {
    const char* what;
    bool told;
    std::int32_t before, after;
    std::optional<Tone> tone;
    bool toldAfter;
  };
  // Below the mark the tone comes once, but a tick that falls from above it, 31 to 30, sounds even
  // when told is set. Zero sounds on the tick that reaches it, so 0 to -1 is silent.
  const Case cases[] = {
      {"far from the mark", false, 100, 99, std::nullopt, false},
      {"falls to the mark", false, 31, 30, Tone::KnappeZeit, true},
      {"below the mark, not yet told", false, 20, 19, Tone::KnappeZeit, true},
      {"below the mark, told", true, 20, 19, std::nullopt, true},
      {"told, but risen above the mark since", true, 31, 30, Tone::KnappeZeit, true},
      {"reaches zero", true, 1, 0, Tone::Zeitablauf, true},
      {"reaches zero, never told", false, 1, 0, Tone::Zeitablauf, true},
      {"past zero", true, 0, -1, std::nullopt, true},
      {"the clock stands at the mark (a delay)", false, 30, 30, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // toneOfTick changes told through its argument, so each case hands it a copy.
    bool told = c.told;
    EXPECT_EQ(toneOfTick(told, c.before, c.after, 300), c.tone);
    EXPECT_EQ(told, c.toldAfter);
  }
}
