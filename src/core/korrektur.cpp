// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/korrektur.h"

#include "core/int32.h"
#include "core/phase.h"
#include "core/time_text.h"

// Compares a correction with the game state, or writes it into that state. The list of changes has
// to be taken first: once the correction is applied both agree, and the list comes out empty.
QStringList korrekturAenderungen(const Spielstand& s, const Korrektur& k) {
  QStringList changes;
  const auto timeChange = [&](QChar side, std::int32_t before, std::int32_t after) {
    if (before != after) changes << QString(side) + u' ' + secondsToTimeText(after);
  };
  timeChange(u'W', s.Rest_weiss, k.restWeiss);
  timeChange(u'S', s.Rest_schwarz, k.restSchwarz);
  if (k.zugnummer != s.Zugnummer) changes << QStringLiteral("Zug %1").arg(k.zugnummer);
  return changes;
}

void korrekturAnwenden(Spielstand& s, const Korrektur& k) {
  s.Rest_weiss = k.restWeiss;
  s.Rest_schwarz = k.restSchwarz;
  // Taken before Zugnummer is overwritten: from move 12 to 14 the shift is 2, and 11 completed
  // moves become 13.
  const std::int32_t shift = wrapSub(k.zugnummer, s.Zugnummer);
  s.Zugnummer = k.zugnummer;
  s.Zuege_weiss = wrapAdd(s.Zuege_weiss, shift);
  s.Zuege_schwarz = wrapAdd(s.Zuege_schwarz, shift);
  if (shift != 0 && s.Sanduhr_aktiv == 0)
    s.Spielphase = phaseOfMove(s.Zugnummer, s.Zuege_Ph1, s.Zuege_Ph2, s.Zuege_Ph3, s.Spielphase);
}
