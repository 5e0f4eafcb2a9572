// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes through the PGN reader: it never fails, and where it reads a game cleanly, the game
// with the clock's times reads cleanly again, with the same moves, one %clk and one %emt after
// each, and writing the times once more changes nothing.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "check.h"
#include "core/pgn_zeiten.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const PgnGelesen g = pgnLesen(bytes);
  FUZZ_CHECK(g.fehler.isEmpty() || g.zuege.isEmpty());
  if (!g.fehler.isEmpty()) return 0;
  qsizetype before = g.anfang;
  for (qsizetype nachSan : g.zuege) {
    FUZZ_CHECK(nachSan > before && nachSan <= bytes.size());
    before = nachSan;
  }

  QList<PgnZeit> zeiten;
  for (qsizetype i = 0; i < g.zuege.size(); ++i)
    zeiten.append({std::int32_t(5400 - 61 * i), std::int32_t(7 * i)});
  const PgnMitZeiten mit = pgnMitZeiten(bytes, zeiten, QStringLiteral("5400+30"));
  FUZZ_CHECK(mit.fehler.isEmpty());
  const PgnGelesen wieder = pgnLesen(mit.pgn);
  FUZZ_CHECK(wieder.fehler.isEmpty());
  FUZZ_CHECK(wieder.zuege.size() == g.zuege.size());
  FUZZ_CHECK(wieder.hatTimeControl);
  // One %clk and one %emt after each move.
  FUZZ_CHECK(wieder.befehle.size() == 2 * wieder.zuege.size());
  for (qsizetype i = 0; i + 1 < wieder.befehle.size(); i += 2) {
    FUZZ_CHECK(wieder.befehle[i].zug == i / 2 && wieder.befehle[i + 1].zug == i / 2);
    FUZZ_CHECK(wieder.befehle[i].clk != wieder.befehle[i + 1].clk);
  }
  FUZZ_CHECK(pgnMitZeiten(mit.pgn, zeiten, QStringLiteral("5400+30")).pgn == mit.pgn);
  return 0;
}
