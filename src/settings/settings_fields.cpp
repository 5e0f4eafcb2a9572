// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_fields.h"

#include "core/convert.h"
#include "toolkit/button.h"
#include "toolkit/colors.h"
#include "toolkit/edit.h"
#include "window/game_colors.h"
#include "window/unit_Schach2.h"

const std::array<SettingsField, kSettingsFieldCount> kSettingsFields = {{
#define ZW_FIELD_ROW(F, Kind, Setting, Idle) \
  {&TForm2::F, FieldKind::Kind, &Spielstand::Setting, Idle},
    ZW_SETTINGS_FIELDS(ZW_FIELD_ROW)
#undef ZW_FIELD_ROW
}};

// --- the sixty handlers, each handing its field's place in the chain to a shared body ---

#define ZW_DEFINE_FIELD_HANDLERS(F, ...) \
  void TForm2::F##Enter() {              \
    fieldEnter(fieldIndex(F));           \
  }                                      \
  void TForm2::F##Exit() {               \
    fieldExit(fieldIndex(F));            \
  }                                      \
  void TForm2::F##KeyDown(Word& Key) {   \
    fieldKeyDown(fieldIndex(F), Key);    \
  }                                      \
  void TForm2::F##KeyPress(QChar& Key) { \
    fieldKeyPress(fieldIndex(F), Key);   \
  }                                      \
  void TForm2::F##KeyUp(Word& Key) {     \
    fieldKeyUp(fieldIndex(F), Key);      \
  }
ZW_SETTINGS_FIELDS(ZW_DEFINE_FIELD_HANDLERS)
#undef ZW_DEFINE_FIELD_HANDLERS

void TForm2::bindSettingsFieldHandlers() {
#define ZW_BIND_FIELD(F, ...)                               \
  F->OnEnter = [this] { F##Enter(); };                      \
  F->OnExit = [this] { F##Exit(); };                        \
  F->OnKeyDown = [this](Word& Key) { F##KeyDown(Key); };    \
  F->OnKeyPress = [this](QChar& Key) { F##KeyPress(Key); }; \
  F->OnKeyUp = [this](Word& Key) { F##KeyUp(Key); };
  ZW_SETTINGS_FIELDS(ZW_BIND_FIELD)
#undef ZW_BIND_FIELD
}

namespace {
TEdit* chainField(const TForm2& f, int i) {
  return f.*kSettingsFields[std::size_t(i)].edit;
}

bool isMoveCount(int i) {
  return kSettingsFields[std::size_t(i)].kind == FieldKind::Zuege;
}

void confirmMoveCount(TEdit* edit) {
  if (edit->text().isEmpty()) edit->setText(QStringLiteral("0"));
  setColor(edit, kReadyColor);
}
}  // namespace

int TForm2::fieldIndex(const TEdit* edit) const {
  for (int i = 0; i < kSettingsFieldCount; ++i)
    if (chainField(*this, i) == edit) return i;
  Q_UNREACHABLE();
}

void TForm2::fieldEnter(int i) {
  setColor(chainField(*this, i), kEditingColor);
}

void TForm2::fieldExit(int i) {
  if (isMoveCount(i)) confirmMoveCount(chainField(*this, i));
  Alle_Vorgaben_einlesen();
}

// Tab never leaves a field.
void TForm2::fieldKeyDown(int, Word& Key) {
  if (Key == VK_TAB) Key = 0;
}

// Only digits, backspace, delete and, where a time is typed in minutes, the colon.
void TForm2::fieldKeyPress(int i, QChar& Key) {
  const char16_t c = Key.unicode();
  const bool colon = c == u':' && acceptsColon(kSettingsFields[std::size_t(i)].kind);
  const bool passes = (c >= u'0' && c <= u'9') || c == 8 || c == 127 || colon;
  if (!passes) Key = QChar(0);
}

// Return confirms and moves to the close button; the arrows walk the chain without wrapping.
void TForm2::fieldKeyUp(int i, Word& Key) {
  if (Key == VK_RETURN) {
    if (isMoveCount(i)) confirmMoveCount(chainField(*this, i));
    Alle_Vorgaben_einlesen();
    Bt_Zeitvorgaben_Ende->setFocus(Qt::OtherFocusReason);
    Key = 0;
  }
  if (Key == VK_DOWN && i + 1 < kSettingsFieldCount) {
    chainField(*this, i + 1)->setFocus(Qt::OtherFocusReason);
    Key = 0;
  }
  if (Key == VK_UP && i > 0) {
    chainField(*this, i - 1)->setFocus(Qt::OtherFocusReason);
    Key = 0;
  }
}

// Reads a time field into its setting through the time text and gives it its idle colour.
void TForm2::evaluateTimeField(TEdit* TForm2::*edit) {
  const SettingsField& field = kSettingsFields[std::size_t(fieldIndex(this->*edit))];
  Spielstand& s = S();
  TEdit* const e = this->*edit;
  s.Eingabe_Text = e->text();
  Zeit_Input(s.Eingabe_Text, s.Eingabe_Sek);
  e->setText(s.Eingabe_Text);
  s.*field.setting = s.Eingabe_Sek;
  setColor(e, field.idle);
  // The hourglass allowance also switches hourglass mode.
  if (field.setting == &Spielstand::Sanduhr_Zeit) s.Sanduhr_aktiv = s.Sanduhr_Zeit > 0 ? 1 : 0;
}

// A move count is converted as typed; a time field is evaluated.
void TForm2::readSettingsField(int i) {
  const SettingsField& field = kSettingsFields[std::size_t(i)];
  if (field.kind == FieldKind::Zuege)
    S().*field.setting = StrToInt((this->*field.edit)->text());
  else
    evaluateTimeField(field.edit);
}

void TForm2::Proc_Zeit_erlaubt_Ph1() {
  evaluateTimeField(&TForm2::Ed_Zeit_erlaubt_Ph1);
}
void TForm2::Proc_Zeit_erlaubt_Ph2() {
  evaluateTimeField(&TForm2::Ed_Zeit_erlaubt_Ph2);
}
void TForm2::Proc_Zeit_erlaubt_Ph3() {
  evaluateTimeField(&TForm2::Ed_Zeit_erlaubt_Ph3);
}
void TForm2::Proc_Inkrement_Ph_1() {
  evaluateTimeField(&TForm2::Ed_Inkrement_Ph_1);
}
void TForm2::Proc_Inkrement_Ph_2() {
  evaluateTimeField(&TForm2::Ed_Inkrement_Ph_2);
}
void TForm2::Proc_Inkrement_Ph_3() {
  evaluateTimeField(&TForm2::Ed_Inkrement_Ph_3);
}
void TForm2::Proc_Zeit_pro_Einzelzug_vorgegeben() {
  evaluateTimeField(&TForm2::Ed_Zeit__pro_Einzelzug_vorgegeben);
}
void TForm2::Proc_Bronstein_Zeit() {
  evaluateTimeField(&TForm2::Ed_Bronstein__Zeitvorgabe);
}
void TForm2::Proc_Sanduhr_Zeit() {
  evaluateTimeField(&TForm2::Ed_Sanduhr__Zeitvorgabe);
}

// The only road from the settings fields into the game state, kind after kind. A field that
// cannot be converted stops the reading there: earlier settings keep their new values and no
// reset follows.
void TForm2::Alle_Vorgaben_einlesen() {
  for (FieldKind kind :
       {FieldKind::Einzelwert, FieldKind::Zuege, FieldKind::Zeit, FieldKind::Inkrement})
    for (int i = 0; i < kSettingsFieldCount; ++i)
      if (kSettingsFields[std::size_t(i)].kind == kind) readSettingsField(i);
  Voreinstellungsparameter_zu_Spielbeginn_zeigen_und_zuweisen();
}
