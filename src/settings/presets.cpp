#include "settings/preset.h"
#include "window/unit_Schach2.h"

namespace {

// clang-format off
constexpr Preset kOhneZeitdruck    {"999", "999:00", "00:00", "999", "999:00", "00:00", "999", "999:00", "00:00", "05:00", "00:00", "00:00", false, false};
constexpr Preset kFischerLang      {"40", "100:00", "00:30", "20", "50:00", "00:30", "999", "15:00", "00:30", "00:00", "00:00", "00:00", false, false};
constexpr Preset kFischerNeu       {"40", "100:00", "00:30", "999", "50:00", "00:30", "0", "00:00", "00:00", "00:00", "00:00", "00:00", false, false};
constexpr Preset k90Plus15         {"40", "90:00", "00:30", "999", "15:00", "00:30", "0", "00:00", "00:00", "00:00", "00:00", "00:00", false, false};
constexpr Preset k100Plus30        {"40", "100:00", "00:30", "999", "30:00", "00:30", "0", "00:00", "00:00", "00:00", "00:00", "00:00", false, false};
constexpr Preset k120_60_30        {"40", "120:00", "00:00", "20", "60:00", "00:00", "999", "30:00", "00:00", "00:00", "00:00", "00:00", false, false};
constexpr Preset k120_60_30_15Sek  {"40", "120:00", "00:30", "999", "60:00", "00:30", "999", "15:00", "00:30", "00:00", "00:00", "00:00", false, false};
constexpr Preset kVorgabe7         {"999", "90:00", "00:30", "0", "00:00", "00:00", "0", "00:00", "00:00", "00:00", "00:00", "00:00", false, false};
constexpr Preset kFischerKurz      {"40", "90:00", "00:30", "999", "30:00", "00:30", "0", "0:00", "00:00", "00:00", "00:00", "00:00", true, true};
constexpr Preset kBlitz3           {"999", "3:00", "00:00", "0", "0:00", "00:00", "0", "0:00", "00:00", "00:04", "00:00", "00:00", false, false};
constexpr Preset kBlitz25          {"999", "30:00", "00:00", "0", "00:00", "00:00", "0", "00:00", "00:00", "00:00", "00:00", "00:00", false, false};
constexpr Preset kZuegeSonst       {"999", "30:00", "00:20", "0", "00:00", "00:00", "0", "00:00", "00:00", "00:00", "00:00", "00:00", false, false};
constexpr Preset kBronstein        {"999", "30:00", "00:00", "0", "00:00", "00:00", "0", "00:00", "00:00", "00:00", "01:00", "00:00", false, false};
constexpr Preset kSanduhr          {"999", "30:00", "00:00", "0", "00:00", "00:00", "0", "00:00", "00:00", "05:00", "00:00", "15:00", false, false};
constexpr Preset kSanduhrBronstein {"999", "30:00", "00:00", "0", "00:00", "00:00", "0", "00:00", "00:00", "05:00", "02:00", "15:00", false, false};
// clang-format on

void setText(TEdit* edit, const char* text) {
  edit->setText(QString::fromUtf8(text));
}
}  // namespace

void TForm2::applyPreset(const Preset& p) {
  setText(Ed_Sanduhr__Zeitvorgabe, p.sanduhr);
  setText(Ed_Zeit__pro_Einzelzug_vorgegeben, p.einzelzug);
  setText(Ed_Bronstein__Zeitvorgabe, p.bronstein);
  setText(Ed_Zuege__Vorgabe_Ph_1, p.z1);
  setText(Ed_Zeit_erlaubt_Ph1, p.t1);
  setText(Ed_Inkrement_Ph_1, p.i1);
  setText(Ed_Zuege_Vorgabe_Ph_2, p.z2);
  setText(Ed_Zeit_erlaubt_Ph2, p.t2);
  setText(Ed_Inkrement_Ph_2, p.i2);
  setText(Ed_Zuege_Vorgabe_Ph_3, p.z3);
  setText(Ed_Zeit_erlaubt_Ph3, p.t3);
  setText(Ed_Inkrement_Ph_3, p.i3);
  Chk_Dat_Ph1->setChecked(p.carry1);
  Chk_Dat_Ph2->setChecked(p.carry2);
  Alle_Vorgaben_einlesen();
}

// The two per-move presets only put a text into their field; it applies at the next reading.
void TForm2::Bt_Zugzeit_2MinClick() {
  Ed_Zeit__pro_Einzelzug_vorgegeben->setText(QStringLiteral("2:00"));
}
void TForm2::Bt_Zugzeit_5MinClick() {
  Ed_Zeit__pro_Einzelzug_vorgegeben->setText(QStringLiteral("5:00"));
}
void TForm2::Bt_ohne_ZeitdruckClick() {
  applyPreset(kOhneZeitdruck);
}
void TForm2::Bt_Fischer_langClick() {
  applyPreset(kFischerLang);
}
void TForm2::Bt_Fischer_neuClick() {
  applyPreset(kFischerNeu);
}
void TForm2::Bt_90_plus15Click() {
  applyPreset(k90Plus15);
}
void TForm2::Bt_100_plus30Click() {
  applyPreset(k100Plus30);
}
void TForm2::Bt_120_60_30Click() {
  applyPreset(k120_60_30);
}
void TForm2::Bt_120_60_30_15SekClick() {
  applyPreset(k120_60_30_15Sek);
}
void TForm2::Bt_Vorgabe7Click() {
  applyPreset(kVorgabe7);
}
void TForm2::Bt_Fischer_kurzClick() {
  applyPreset(kFischerKurz);
}
void TForm2::Bt_Blitz_3Click() {
  applyPreset(kBlitz3);
}
void TForm2::Bt_Blitz_25Click() {
  applyPreset(kBlitz25);
}
void TForm2::Bt_Zuege_sonstClick() {
  applyPreset(kZuegeSonst);
}
void TForm2::Bt_BronsteinClick() {
  applyPreset(kBronstein);
}
void TForm2::Bt_Sanduhr_VorgabeClick() {
  applyPreset(kSanduhr);
}
void TForm2::Bt_Sanduhr_und_BronsteinClick() {
  applyPreset(kSanduhrBronstein);
}

// Each preset's button and its label run the same handler.
void TForm2::bindPresetHandlers() {
  const std::pair<std::pair<TButton*, TLabel*>, void (TForm2::*)()> presets[] = {
      {{Bt_Zugzeit_2Min, Label42}, &TForm2::Bt_Zugzeit_2MinClick},
      {{Bt_Zugzeit_5Min, Label43}, &TForm2::Bt_Zugzeit_5MinClick},
      {{Bt_ohne_Zeitdruck, Label44}, &TForm2::Bt_ohne_ZeitdruckClick},
      {{Bt_Fischer_lang, Label30}, &TForm2::Bt_Fischer_langClick},
      {{Bt_Fischer_neu, Label31}, &TForm2::Bt_Fischer_neuClick},
      {{Bt_90_plus15, Label35}, &TForm2::Bt_90_plus15Click},
      {{Bt_100_plus30, Label32}, &TForm2::Bt_100_plus30Click},
      {{Bt_120_60_30, Label36}, &TForm2::Bt_120_60_30Click},
      {{Bt_120_60_30_15Sek, Label37}, &TForm2::Bt_120_60_30_15SekClick},
      {{Bt_Vorgabe7, Label38}, &TForm2::Bt_Vorgabe7Click},
      {{Bt_Fischer_kurz, Label39}, &TForm2::Bt_Fischer_kurzClick},
      {{Bt_Blitz_3, Label40}, &TForm2::Bt_Blitz_3Click},
      {{Bt_Blitz_25, Label41}, &TForm2::Bt_Blitz_25Click},
      {{Bt_Zuege_sonst, Label52}, &TForm2::Bt_Zuege_sonstClick},
      {{Bt_Bronstein, Label45}, &TForm2::Bt_BronsteinClick},
      {{Bt_Sanduhr_Vorgabe, Label54}, &TForm2::Bt_Sanduhr_VorgabeClick},
      {{Bt_Sanduhr_und_Bronstein, Label58}, &TForm2::Bt_Sanduhr_und_BronsteinClick},
  };
  for (const auto& [controls, handler] : presets) {
    const auto run = [this, handler = handler] { (this->*handler)(); };
    controls.first->OnClick = run;
    controls.second->OnClick = run;
  }
}
