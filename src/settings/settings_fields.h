// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "core/settings_table.h"
#include "core/spielstand.h"
#include "toolkit/colors.h"

class TEdit;
class TForm2;

// Kinds of settings field, in the order the settings reader reads them: the three single
// fields, then the move counts, the phase times and the increments.
enum class FieldKind { Einzelwert, Zuege, Zeit, Inkrement };

struct SettingsField {
  TEdit* TForm2::*edit;
  FieldKind kind;
  std::int32_t Spielstand::*setting;
  TColor idle;
};

// The twelve fields in the order of their arrow-key chain.
extern const std::array<SettingsField, kSettingsFieldCount> kSettingsFields;

// Move counts are typed as plain numbers and increments as plain seconds; the others take a
// colon between minutes and seconds.
constexpr bool acceptsColon(FieldKind k) {
  return k == FieldKind::Zeit || k == FieldKind::Einzelwert;
}
