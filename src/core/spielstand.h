// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

// The twelve game values that one press of start records, in the order of the record's fields.
struct MoveRecord {
  std::int32_t Zugnummer = 0;
  std::int32_t Am_Zug = 0;  // 0 not started, or kWeiss / kSchwarz
  std::int32_t Zuege_weiss = 0;
  std::int32_t Zuege_schwarz = 0;
  std::int32_t Spieldauer = 0;
  std::int32_t Gesamt_weiss = 0;
  std::int32_t Gesamt_schwarz = 0;
  std::int32_t Erlaubt_weiss = 0;
  std::int32_t Erlaubt_schwarz = 0;
  std::int32_t Rest_weiss = 0;
  std::int32_t Rest_schwarz = 0;
  std::int32_t Bronstein_Rest = 0;

  bool operator==(const MoveRecord&) const = default;
};

// The side codes of Am_Zug.
inline constexpr std::int32_t kWeiss = 1;
inline constexpr std::int32_t kSchwarz = 2;

// The one record of the game: running times, counters, modes and the values of the settings.
// Every number is a signed 32-bit integer; flags hold 0 or 1; times are whole seconds (ticks).
// The recorded game values are its first part, so that a record is a plain copy of them.
struct Spielstand : MoveRecord {
  // The other game values.
  std::int32_t Zugzeit_weiss = 0;
  std::int32_t Zugzeit_schwarz = 0;
  std::int32_t Spielphase = 0;
  std::int32_t Sanduhr_aktiv = 0;
  std::int32_t Zugsperre = 0;
  std::int32_t Pause_aktiv = 0;
  std::int32_t Kleinansicht = 0;
  std::int32_t Weiss_links = 0;

  // Settings, written only by the settings reader.
  std::int32_t Zeit_Ph1 = 0;
  std::int32_t Zeit_Ph2 = 0;
  std::int32_t Zeit_Ph3 = 0;
  std::int32_t Zuege_Ph1 = 0;
  std::int32_t Zuege_Ph2 = 0;
  std::int32_t Zuege_Ph3 = 0;
  std::int32_t Inkrement_Ph1 = 0;
  std::int32_t Inkrement_Ph2 = 0;
  std::int32_t Inkrement_Ph3 = 0;
  std::int32_t Einzelzug_Zeit = 0;
  std::int32_t Bronstein_Zeit = 0;
  std::int32_t Sanduhr_Zeit = 0;
  // Black's phase times and increments: White's, unless Black is given a time control of its
  // own (a game with time odds).
  std::int32_t Zeit_Ph1_schwarz = 0;
  std::int32_t Zeit_Ph2_schwarz = 0;
  std::int32_t Zeit_Ph3_schwarz = 0;
  std::int32_t Inkrement_Ph1_schwarz = 0;
  std::int32_t Inkrement_Ph2_schwarz = 0;
  std::int32_t Inkrement_Ph3_schwarz = 0;

  // Scratch values that carry a result from one routine to its caller.
  QString Eingabe_Text;
  std::int32_t Eingabe_Sek = 0;
  QString Zeit_Text;
};
