// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/zeitvorgabe.h"

#include "settings/settings_fields.h"
#include "toolkit/check_box.h"
#include "toolkit/edit.h"
#include "window/unit_Schach2.h"

// Black's values as its own fields hold them; White's where Black has no fields.
Zeitvorgabe TForm2::Zeitvorgabe_lesen() const {
  Zeitvorgabe z = zeitvorgabeOf(S(), Chk_Dat_Ph1->isChecked(), Chk_Dat_Ph2->isChecked());
  for (int i = 0; i < kSettingsFieldCount; ++i)
    if (const auto v = settingValue(i, (this->*kSettingsFields[std::size_t(i)].edit)->text()))
      z.werte[std::size_t(i)] = *v;
  SchwarzWerte schwarz = weissWerte(z);
  for (int j = 0; j < kSchwarzFieldCount; ++j) {
    const TEdit* e = schwarzFelder_[std::size_t(j)];
    if (!e) continue;
    const int weiss = int(fieldOf(kSchwarzSettings[j].weiss));
    schwarz[std::size_t(j)] =
        settingValue(weiss, e->text()).value_or(S().*kSchwarzSettings[j].schwarz);
  }
  setSchwarz(z, schwarz);
  return z;
}

// Black's settings are White's where Black's fields were gone at the last reading.
Zeitvorgabe TForm2::Zeitvorgabe_der_Partie() const {
  Zeitvorgabe z = zeitvorgabeOf(S(), Chk_Dat_Ph1->isChecked(), Chk_Dat_Ph2->isChecked());
  SchwarzWerte schwarz{};
  for (int j = 0; j < kSchwarzFieldCount; ++j)
    schwarz[std::size_t(j)] = S().*kSchwarzSettings[j].schwarz;
  setSchwarz(z, schwarz);
  return z;
}

// Told first, so that an option can show Black's fields for a control that gives Black its own.
void TForm2::Zeitvorgabe_setzen(const Zeitvorgabe& z) {
  Q_EMIT timeControlArriving(z);
  for (int i = 0; i < kSettingsFieldCount; ++i)
    (this->*kSettingsFields[std::size_t(i)].edit)->setText(settingText(i, z.werte[std::size_t(i)]));
  const SchwarzWerte schwarz = schwarzWerte(z);
  for (int j = 0; j < kSchwarzFieldCount; ++j)
    if (TEdit* e = schwarzFelder_[std::size_t(j)])
      e->setText(settingText(int(fieldOf(kSchwarzSettings[j].weiss)), schwarz[std::size_t(j)]));
  Chk_Dat_Ph1->setChecked(z.uebertragPh2);
  Chk_Dat_Ph2->setChecked(z.uebertragPh3);
  Alle_Vorgaben_einlesen();
}
