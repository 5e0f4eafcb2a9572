// SPDX-License-Identifier: GPL-3.0-or-later
// Every 32-bit value (the input selects it) written as the clock writes it, then read back:
// a record of four 5-character and eight 10-character fields always reads, exactly where the
// field holds the value (-9999 to 99999; -999999999 to 2147483647 and -2147483648) and
// otherwise as the digits the field kept. Its time text reads back as the value as well.
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "check.h"
#include "core/move_record.h"
#include "core/time_text.h"

namespace {
bool fieldHolds(std::int32_t v, int width) {
  if (width == 5) return v >= -9999 && v <= 99999;
  return v >= -999999999 || v == std::numeric_limits<std::int32_t>::min();
}

// The value of the last `width` digits: what a field keeps of a number too long for it.
std::int32_t keptDigits(std::int32_t v, int width) {
  const std::int64_t magnitude = std::llabs(std::int64_t(v));
  return std::int32_t(width == 5 ? magnitude % 100000 : magnitude % 10000000000LL);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < sizeof(std::int32_t)) return 0;
  std::int32_t v = 0;
  std::memcpy(&v, data, sizeof v);

  QString text;
  for (int i = 0; i < 4; ++i)
    text += Integer5(v);
  for (int i = 0; i < 8; ++i)
    text += Integer10(v);
  FUZZ_CHECK(text.size() == kRecordLength);
  MoveRecord r = parseRecord(text);  // a failure here aborts the run
  const std::array<std::int32_t, 12> read = {r.Zugnummer,      r.Am_Zug,        r.Zuege_weiss,
                                             r.Zuege_schwarz,  r.Spieldauer,    r.Gesamt_weiss,
                                             r.Gesamt_schwarz, r.Erlaubt_weiss, r.Erlaubt_schwarz,
                                             r.Rest_weiss,     r.Rest_schwarz,  r.Bronstein_Rest};
  for (std::size_t i = 0; i < read.size(); ++i) {
    const int width = i < 4 ? 5 : 10;
    FUZZ_CHECK(read[i] == (fieldHolds(v, width) ? v : keptDigits(v, width)));
  }
  FUZZ_CHECK(timeTextSeconds(secondsToTimeText(v)) == v);
  return 0;
}
