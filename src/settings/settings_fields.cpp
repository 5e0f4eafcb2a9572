// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_fields.h"

#include <algorithm>
#include <iterator>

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

// --- the sixty handlers, each handing its field to a shared body ---

#define ZW_DEFINE_FIELD_HANDLERS(F, ...) \
  void TForm2::F##Enter() {              \
    fieldEnter(F);                       \
  }                                      \
  void TForm2::F##Exit() {               \
    fieldExit(F);                        \
  }                                      \
  void TForm2::F##KeyDown(Word& Key) {   \
    fieldKeyDown(F, Key);                \
  }                                      \
  void TForm2::F##KeyPress(QChar& Key) { \
    fieldKeyPress(F, Key);               \
  }                                      \
  void TForm2::F##KeyUp(Word& Key) {     \
    fieldKeyUp(F, Key);                  \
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

// Black's fields have no handlers of their own names: they run the shared bodies directly.
void TForm2::bindFieldHandlers(TEdit* e) {
  e->OnEnter = [this, e] { fieldEnter(e); };
  e->OnExit = [this, e] { fieldExit(e); };
  e->OnKeyDown = [this, e](Word& Key) { fieldKeyDown(e, Key); };
  e->OnKeyPress = [this, e](QChar& Key) { fieldKeyPress(e, Key); };
  e->OnKeyUp = [this, e](Word& Key) { fieldKeyUp(e, Key); };
}

// Fields taken away run none of the window's handlers any more.
void TForm2::setSchwarzFelder(const std::array<TEdit*, kSchwarzFieldCount>& felder) {
  for (TEdit* e : schwarzFelder_)
    if (e) {
      e->OnEnter = e->OnExit = nullptr;
      e->OnKeyDown = e->OnKeyUp = nullptr;
      e->OnKeyPress = nullptr;
    }
  schwarzFelder_ = felder;
  for (TEdit* e : schwarzFelder_)
    if (e) bindFieldHandlers(e);
}

namespace {
TEdit* chainField(const TForm2& f, int i) {
  return f.*kSettingsFields[std::size_t(i)].edit;
}

// A field's kind; Black's fields are of their White counterparts' kinds.
FieldKind kindOf(const TForm2& f, const TEdit* e) {
  for (const SettingsField& field : kSettingsFields)
    if (f.*field.edit == e) return field.kind;
  for (int j = 0; j < kSchwarzFieldCount; ++j)
    if (f.schwarzFelder()[std::size_t(j)] == e)
      return kSettingsFields[fieldOf(kSchwarzSettings[j].weiss)].kind;
  Q_UNREACHABLE();
}

// The next field after E in the chain in the direction of STEP (1 or -1) that takes the focus
// (Black's fields are switched off where they do not apply); none at either end.
TEdit* neighbourInChain(const std::vector<TEdit*>& chain, const TEdit* e, int step) {
  const auto at = std::find(chain.begin(), chain.end(), e);
  if (at == chain.end()) return nullptr;
  for (auto i = (at - chain.begin()) + step; i >= 0 && i < std::ssize(chain); i += step)
    if (chain[std::size_t(i)]->isEnabled()) return chain[std::size_t(i)];
  return nullptr;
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

std::vector<TEdit*> TForm2::settingsChain() const {
  std::vector<TEdit*> chain;
  for (int i = 0; i < kSettingsFieldCount; ++i) {
    chain.push_back(chainField(*this, i));
    for (int j = 0; j < kSchwarzFieldCount; ++j)
      if (schwarzFelder_[std::size_t(j)] &&
          kSchwarzSettings[j].after == kSettingsFields[std::size_t(i)].setting)
        chain.push_back(schwarzFelder_[std::size_t(j)]);
  }
  return chain;
}

void TForm2::fieldEnter(TEdit* e) {
  setColor(e, kEditingColor);
}

void TForm2::fieldExit(TEdit* e) {
  if (kindOf(*this, e) == FieldKind::Zuege) confirmMoveCount(e);
  Alle_Vorgaben_einlesen();
}

// Tab never leaves a field.
void TForm2::fieldKeyDown(TEdit*, Word& Key) {
  if (Key == VK_TAB) Key = 0;
}

// Only digits, backspace, delete and, where a time is typed in minutes, the colon.
void TForm2::fieldKeyPress(TEdit* e, QChar& Key) {
  const char16_t c = Key.unicode();
  const bool colon = c == u':' && acceptsColon(kindOf(*this, e));
  const bool passes = (c >= u'0' && c <= u'9') || c == 8 || c == 127 || colon;
  if (!passes) Key = QChar(0);
}

// Return confirms and moves to the close button; the arrows walk the chain without wrapping.
void TForm2::fieldKeyUp(TEdit* e, Word& Key) {
  if (Key == VK_RETURN) {
    if (kindOf(*this, e) == FieldKind::Zuege) confirmMoveCount(e);
    Alle_Vorgaben_einlesen();
    Bt_Zeitvorgaben_Ende->setFocus(Qt::OtherFocusReason);
    Key = 0;
  }
  if (Key != VK_DOWN && Key != VK_UP) return;
  if (TEdit* next = neighbourInChain(settingsChain(), e, Key == VK_DOWN ? 1 : -1)) {
    next->setFocus(Qt::OtherFocusReason);
    Key = 0;
  }
}

// Reads a time field into its setting through the time text and gives it its idle colour.
void TForm2::evaluateTimeField(TEdit* TForm2::*edit) {
  const SettingsField& field = kSettingsFields[std::size_t(fieldIndex(this->*edit))];
  evaluateTimeField(this->*edit, field.setting, field.idle);
}

void TForm2::evaluateTimeField(TEdit* e, std::int32_t Spielstand::*setting, TColor idle) {
  Spielstand& s = S();
  s.Eingabe_Text = e->text();
  Zeit_Input(s.Eingabe_Text, s.Eingabe_Sek);
  e->setText(s.Eingabe_Text);
  s.*setting = s.Eingabe_Sek;
  setColor(e, idle);
  // The hourglass allowance also switches hourglass mode.
  if (setting == &Spielstand::Sanduhr_Zeit) s.Sanduhr_aktiv = s.Sanduhr_Zeit > 0 ? 1 : 0;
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

// The only road from the settings fields into the game state, kind after kind, Black's own
// fields last. A field that cannot be converted stops the reading there: earlier settings keep
// their new values and no reset follows.
void TForm2::Alle_Vorgaben_einlesen() {
  for (FieldKind kind :
       {FieldKind::Einzelwert, FieldKind::Zuege, FieldKind::Zeit, FieldKind::Inkrement})
    for (int i = 0; i < kSettingsFieldCount; ++i)
      if (kSettingsFields[std::size_t(i)].kind == kind) readSettingsField(i);
  readSchwarzSettings();
  Voreinstellungsparameter_zu_Spielbeginn_zeigen_und_zuweisen();
}

// Black's settings from its own fields, evaluated as White's; without them White's.
void TForm2::readSchwarzSettings() {
  for (int j = 0; j < kSchwarzFieldCount; ++j) {
    const SchwarzSetting& b = kSchwarzSettings[j];
    if (TEdit* e = schwarzFelder_[std::size_t(j)])
      evaluateTimeField(e, b.schwarz, kSettingsFields[fieldOf(b.weiss)].idle);
    else
      S().*b.schwarz = S().*b.weiss;
  }
}
