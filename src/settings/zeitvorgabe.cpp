// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/zeitvorgabe.h"

#include "settings/settings_fields.h"
#include "toolkit/check_box.h"
#include "toolkit/edit.h"
#include "window/unit_Schach2.h"

Zeitvorgabe TForm2::Zeitvorgabe_lesen() const {
  Zeitvorgabe z = zeitvorgabeOf(S(), Chk_Dat_Ph1->isChecked(), Chk_Dat_Ph2->isChecked());
  for (int i = 0; i < kSettingsFieldCount; ++i)
    if (const auto v = settingValue(i, (this->*kSettingsFields[std::size_t(i)].edit)->text()))
      z.werte[std::size_t(i)] = *v;
  return z;
}

void TForm2::Zeitvorgabe_setzen(const Zeitvorgabe& z) {
  for (int i = 0; i < kSettingsFieldCount; ++i)
    (this->*kSettingsFields[std::size_t(i)].edit)->setText(settingText(i, z.werte[std::size_t(i)]));
  Chk_Dat_Ph1->setChecked(z.uebertragPh2);
  Chk_Dat_Ph2->setChecked(z.uebertragPh3);
  Alle_Vorgaben_einlesen();
}
