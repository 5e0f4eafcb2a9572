// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "core/spielstand.h"

// The twelve settings fields in the order of their arrow-key chain: the edit, its kind, the
// setting it feeds and its idle colour. The only list of them; everything else loops over it.
#define ZW_SETTINGS_FIELDS(X)                                                \
  X(Ed_Zuege__Vorgabe_Ph_1, Zuege, Zuege_Ph1, clYellow)                      \
  X(Ed_Zeit_erlaubt_Ph1, Zeit, Zeit_Ph1, clYellow)                           \
  X(Ed_Inkrement_Ph_1, Inkrement, Inkrement_Ph1, clYellow)                   \
  X(Ed_Zuege_Vorgabe_Ph_2, Zuege, Zuege_Ph2, clYellow)                       \
  X(Ed_Zeit_erlaubt_Ph2, Zeit, Zeit_Ph2, clYellow)                           \
  X(Ed_Inkrement_Ph_2, Inkrement, Inkrement_Ph2, clYellow)                   \
  X(Ed_Zuege_Vorgabe_Ph_3, Zuege, Zuege_Ph3, clYellow)                       \
  X(Ed_Zeit_erlaubt_Ph3, Zeit, Zeit_Ph3, clYellow)                           \
  X(Ed_Inkrement_Ph_3, Inkrement, Inkrement_Ph3, clYellow)                   \
  X(Ed_Zeit__pro_Einzelzug_vorgegeben, Einzelwert, Einzelzug_Zeit, clYellow) \
  X(Ed_Bronstein__Zeitvorgabe, Einzelwert, Bronstein_Zeit, clYellow)         \
  X(Ed_Sanduhr__Zeitvorgabe, Einzelwert, Sanduhr_Zeit, kSanduhrIdle)

// The setting each field feeds, in the order of the chain.
inline constexpr std::int32_t Spielstand::*kFieldSettings[] = {
#define ZW_FIELD_SETTING(F, Kind, Setting, Idle) &Spielstand::Setting,
    ZW_SETTINGS_FIELDS(ZW_FIELD_SETTING)
#undef ZW_FIELD_SETTING
};

inline constexpr int kSettingsFieldCount = int(std::size(kFieldSettings));

// The place in the chain of the field that feeds `setting`.
constexpr std::size_t fieldOf(std::int32_t Spielstand::*setting) {
  std::size_t i = 0;
  while (kFieldSettings[i] != setting)
    ++i;
  return i;
}

// Black's own time control (time odds): a field for each phase time and increment that Black may
// be given apart from White's, in the order of the arrow-key chain. Each row: the field, Black's
// setting, White's setting beside it, and White's setting whose field Black's follow in the chain.
#define ZW_SCHWARZ_FIELDS(X)                                                        \
  X(Ed_Zeit_erlaubt_Ph1_schwarz, Zeit_Ph1_schwarz, Zeit_Ph1, Inkrement_Ph1)         \
  X(Ed_Inkrement_Ph_1_schwarz, Inkrement_Ph1_schwarz, Inkrement_Ph1, Inkrement_Ph1) \
  X(Ed_Zeit_erlaubt_Ph2_schwarz, Zeit_Ph2_schwarz, Zeit_Ph2, Inkrement_Ph2)         \
  X(Ed_Inkrement_Ph_2_schwarz, Inkrement_Ph2_schwarz, Inkrement_Ph2, Inkrement_Ph2) \
  X(Ed_Zeit_erlaubt_Ph3_schwarz, Zeit_Ph3_schwarz, Zeit_Ph3, Inkrement_Ph3)         \
  X(Ed_Inkrement_Ph_3_schwarz, Inkrement_Ph3_schwarz, Inkrement_Ph3, Inkrement_Ph3)

struct SchwarzSetting {
  const char* field;  // the object name of Black's field
  const char* name;   // Black's setting's own name
  std::int32_t Spielstand::*schwarz;
  std::int32_t Spielstand::*weiss;
  std::int32_t Spielstand::*after;
};

inline constexpr SchwarzSetting kSchwarzSettings[] = {
#define ZW_SCHWARZ_ROW(F, Schwarz, Weiss, After) \
  {#F, #Schwarz, &Spielstand::Schwarz, &Spielstand::Weiss, &Spielstand::After},
    ZW_SCHWARZ_FIELDS(ZW_SCHWARZ_ROW)
#undef ZW_SCHWARZ_ROW
};

inline constexpr int kSchwarzFieldCount = int(std::size(kSchwarzSettings));
