// SPDX-License-Identifier: GPL-3.0-or-later
// Any text through the move-record reader: it reads all twelve fields or reports a conversion
// failure, and a record written from what it read reads back to the same values.
#include <QString>
#include <cstddef>
#include <cstdint>

#include "check.h"
#include "core/convert.h"
#include "core/move_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  MoveRecord read;
  try {
    read = parseRecord(text);
  } catch (const EConvertError&) {
    return 0;
  }
  const QString written = buildRecord(read);
  FUZZ_CHECK(written.size() == kRecordLength);
  FUZZ_CHECK(parseRecord(written) == read);
  return 0;
}
