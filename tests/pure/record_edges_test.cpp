// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/convert.h"
#include "core/move_record.h"
#include "support/print.h"

// Records at the edge of the 32-bit range: what the clock writes always reads back.

namespace {
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// A value written into a 10-character field (Rest_weiss) or a 5-character one (Zugnummer)
// of a record, and read back.
std::int32_t throughWideField(std::int32_t v) {
  MoveRecord r;
  r.Rest_weiss = v;
  return parseRecord(buildRecord(r)).Rest_weiss;
}
std::int32_t throughNarrowField(std::int32_t v) {
  MoveRecord r;
  r.Zugnummer = v;
  return parseRecord(buildRecord(r)).Zugnummer;
}

// A record whose field 10 (columns 71-80) holds `field`, every other field 0.
QString recordWithField10(const QString& field) {
  return buildRecord(MoveRecord{}).replace(70, 10, field);
}
}  // namespace

TEST(RecordEdges, WrittenValuesReadBackExactlyWithinTheFieldAndWithoutFailureBeyondIt) {
  struct Case {
    std::int32_t value;
    std::int32_t wide;    // read back from a 10-character field
    std::int32_t narrow;  // read back from a 5-character field
  };
  const Case cases[] = {
      {0, 0, 0},
      {-1, -1, -1},
      {99999, 99999, 99999},
      {-9999, -9999, -9999},
      {100000, 100000, 0},      // the 5-character field keeps "00000"
      {123456, 123456, 23456},  // ... and "23456"
      {-10000, -10000, 10000},  // the sign is the first character dropped
      {-999999999, -999999999, 99999},
      {kMax, kMax, 83647},
      {-1000000000, 1000000000, 0},  // "1000000000": the 10-character field loses the sign
      {kMin + 1, kMax, 83647},
      {kMin, kMin, 83648},  // "2147483648", the one field without a sign that is no 32-bit number
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(throughWideField(c.value), c.wide);
    EXPECT_EQ(throughNarrowField(c.value), c.narrow);
  }
}

TEST(RecordEdges, OnlyTheWrittenFormOfTheSmallestValueReadsBeyondTheRange) {
  EXPECT_EQ(parseRecord(recordWithField10("2147483648")).Rest_weiss, kMin);
  EXPECT_EQ(parseRecord(recordWithField10(" 123456789")).Rest_weiss, 123456789);
  // Edited fields beyond the 32-bit range stay conversion failures.
  for (const char* field : {"2147483649", "4294967296", "9999999999"})
    EXPECT_THROW(parseRecord(recordWithField10(QString::fromLatin1(field))), EConvertError)
        << field;
}
