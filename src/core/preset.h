// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "core/settings_table.h"
#include "core/zeitvorgabe.h"

// A ready-made time control as the texts it writes into the settings fields, in the order of
// their chain, and the two carry-over boxes. A complete one then has the settings read;
// a per-move one only writes the per-move time, which applies at the next reading.
struct Preset {
  bool complete;
  std::array<const char*, kSettingsFieldCount> texts;  // nullptr leaves the field as it is
  bool carry1;
  bool carry2;
};

constexpr Preset complete(bool carry1, bool carry2,
                          std::array<const char*, kSettingsFieldCount> texts) {
  return {true, texts, carry1, carry2};
}

constexpr Preset perMove(const char* einzelzug) {
  Preset p{false, {}, false, false};
  p.texts[fieldOf(&Spielstand::Einzelzug_Zeit)] = einzelzug;
  return p;
}

// The time control of a complete preset.
Zeitvorgabe zeitvorgabeOf(const Preset& p);

// The seventeen ready-made time controls in their order on the page: the button, the label that
// runs the same handler, and the preset. Each row gives the handler <button>Click.
// clang-format off
#define ZW_PRESETS(X)                                                                                                                                \
  X(Bt_Zugzeit_2Min, Label42, perMove("2:00"))                                                                                                     \
  X(Bt_Zugzeit_5Min, Label43, perMove("5:00"))                                                                                                     \
  X(Bt_ohne_Zeitdruck, Label44, complete(false, false, {"999", "999:00", "00:00", "999", "999:00", "00:00", "999", "999:00", "00:00", "05:00", "00:00", "00:00"})) \
  X(Bt_Fischer_lang, Label30, complete(false, false, {"40", "100:00", "00:30", "20", "50:00", "00:30", "999", "15:00", "00:30", "00:00", "00:00", "00:00"}))    \
  X(Bt_Fischer_neu, Label31, complete(false, false, {"40", "100:00", "00:30", "999", "50:00", "00:30", "0", "00:00", "00:00", "00:00", "00:00", "00:00"}))      \
  X(Bt_90_plus15, Label35, complete(false, false, {"40", "90:00", "00:30", "999", "15:00", "00:30", "0", "00:00", "00:00", "00:00", "00:00", "00:00"}))         \
  X(Bt_100_plus30, Label32, complete(false, false, {"40", "100:00", "00:30", "999", "30:00", "00:30", "0", "00:00", "00:00", "00:00", "00:00", "00:00"}))       \
  X(Bt_120_60_30, Label36, complete(false, false, {"40", "120:00", "00:00", "20", "60:00", "00:00", "999", "30:00", "00:00", "00:00", "00:00", "00:00"}))       \
  X(Bt_120_60_30_15Sek, Label37, complete(false, false, {"40", "120:00", "00:30", "999", "60:00", "00:30", "999", "15:00", "00:30", "00:00", "00:00", "00:00"})) \
  X(Bt_Vorgabe7, Label38, complete(false, false, {"999", "90:00", "00:30", "0", "00:00", "00:00", "0", "00:00", "00:00", "00:00", "00:00", "00:00"}))          \
  X(Bt_Fischer_kurz, Label39, complete(true, true, {"40", "90:00", "00:30", "999", "30:00", "00:30", "0", "0:00", "00:00", "00:00", "00:00", "00:00"}))          \
  X(Bt_Blitz_3, Label40, complete(false, false, {"999", "3:00", "00:00", "0", "0:00", "00:00", "0", "0:00", "00:00", "00:04", "00:00", "00:00"}))              \
  X(Bt_Blitz_25, Label41, complete(false, false, {"999", "30:00", "00:00", "0", "00:00", "00:00", "0", "00:00", "00:00", "00:00", "00:00", "00:00"}))          \
  X(Bt_Zuege_sonst, Label52, complete(false, false, {"999", "30:00", "00:20", "0", "00:00", "00:00", "0", "00:00", "00:00", "00:00", "00:00", "00:00"}))       \
  X(Bt_Bronstein, Label45, complete(false, false, {"999", "30:00", "00:00", "0", "00:00", "00:00", "0", "00:00", "00:00", "00:00", "01:00", "00:00"}))         \
  X(Bt_Sanduhr_Vorgabe, Label54, complete(false, false, {"999", "30:00", "00:00", "0", "00:00", "00:00", "0", "00:00", "00:00", "05:00", "00:00", "15:00"}))   \
  X(Bt_Sanduhr_und_Bronstein, Label58, complete(false, false, {"999", "30:00", "00:00", "0", "00:00", "00:00", "0", "00:00", "00:00", "05:00", "02:00", "15:00"}))
// clang-format on

// Each preset as a constant named after its button, k<button>.
#define ZW_PRESET_VALUE(Button, Label, ...) inline constexpr Preset k##Button = __VA_ARGS__;
ZW_PRESETS(ZW_PRESET_VALUE)
#undef ZW_PRESET_VALUE
