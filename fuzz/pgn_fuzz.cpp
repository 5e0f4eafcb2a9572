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
  for (const PgnHauptzug& z : g.zuege) {
    FUZZ_CHECK(z.nachSan > before && z.nachSan <= bytes.size());
    before = z.nachSan;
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
  for (const PgnHauptzug& z : wieder.zuege) {
    int clk = 0;
    for (const PgnBefehl& b : z.befehle)
      clk += b.clk ? 1 : 0;
    FUZZ_CHECK(clk == 1 && z.befehle.size() == 2);
  }
  FUZZ_CHECK(pgnMitZeiten(mit.pgn, zeiten, QStringLiteral("5400+30")).pgn == mit.pgn);
  return 0;
}
