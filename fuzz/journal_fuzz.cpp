// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes through the reader of the running game's journal: it never fails, and what it reads
// cleanly, written again, reads back the same.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "check.h"
#include "core/journal_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const JournalContent c =
      readJournal(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  FUZZ_CHECK(c.cleanLines >= 0 && c.badLines >= 0);
  if (!c.hasZeitvorgabe) return 0;
  QByteArray again = journalHeader(c.beginn, c.zeitvorgabe);
  for (const JournalEvent& e : c.events)
    again += journalLine(e);
  const JournalContent d = readJournal(again);
  FUZZ_CHECK(!d.damaged());
  FUZZ_CHECK(d.events == c.events);
  FUZZ_CHECK(d.zeitvorgabe == c.zeitvorgabe);
  FUZZ_CHECK(d.currentRecord() == c.currentRecord());
  return 0;
}
