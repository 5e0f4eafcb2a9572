// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/preset.h"

Zeitvorgabe zeitvorgabeOf(const Preset& p) {
  Zeitvorgabe z;
  for (int i = 0; i < kSettingsFieldCount; ++i)
    if (const char* text = p.texts[std::size_t(i)])
      z.werte[std::size_t(i)] = settingValue(i, QString::fromUtf8(text)).value_or(0);
  // The numbering shifts by one: carry1 is the carry-over into phase 2, carry2 the one into phase
  // 3.
  z.uebertragPh2 = p.carry1;
  z.uebertragPh3 = p.carry2;
  return z;
}
