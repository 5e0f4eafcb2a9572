#include "toolkit/convert.h"
#include "window/unit_Schach2.h"

namespace {
constexpr TColor kSanduhrIdle = 0x36FFBF;
constexpr int kFieldCount = 12;

// Fields 0, 3 and 6 of the chain hold move counts; the others are time fields, of which the
// phase times and the three single fields accept a colon.
bool isMoveCount(int i) {
  return i < 9 && i % 3 == 0;
}
bool acceptsColon(int i) {
  return i >= 9 || i % 3 == 1;
}
}  // namespace

// --- the sixty handlers, each handing its field's place in the chain to a shared body ---

#define ZW_DEFINE_FIELD_HANDLERS(F)      \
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
#define ZW_BIND_FIELD(F)                                    \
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
  TEdit* const chain[kFieldCount] = {
#define ZW_FIELD_ENTRY(F) f.F,
      ZW_SETTINGS_FIELDS(ZW_FIELD_ENTRY)
#undef ZW_FIELD_ENTRY
  };
  return chain[i];
}

int indexInChain(const TForm2& f, const TEdit* edit) {
  for (int i = 0; i < kFieldCount; ++i)
    if (chainField(f, i) == edit) return i;
  Q_UNREACHABLE();
}

void confirmMoveCount(TEdit* edit) {
  if (edit->text().isEmpty()) edit->setText(QStringLiteral("0"));
  setColor(edit, clYellow);
}
}  // namespace

int TForm2::fieldIndex(const TEdit* edit) const {
  return indexInChain(*this, edit);
}

void TForm2::fieldEnter(int i) {
  setColor(chainField(*this, i), clRed);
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
  const bool passes =
      (c >= u'0' && c <= u'9') || c == 8 || c == 127 || (c == u':' && acceptsColon(i));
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
  if (Key == VK_DOWN && i + 1 < kFieldCount) {
    chainField(*this, i + 1)->setFocus(Qt::OtherFocusReason);
    Key = 0;
  }
  if (Key == VK_UP && i > 0) {
    chainField(*this, i - 1)->setFocus(Qt::OtherFocusReason);
    Key = 0;
  }
}

void TForm2::evaluateTimeField(TEdit* edit, std::int32_t& setting, TColor idle) {
  Spielstand& s = S();
  s.Eingabe_Text = edit->text();
  Zeit_Input(s.Eingabe_Text, s.Eingabe_Sek);
  edit->setText(s.Eingabe_Text);
  setting = s.Eingabe_Sek;
  setColor(edit, idle);
}

void TForm2::Proc_Zeit_erlaubt_Ph1() {
  evaluateTimeField(Ed_Zeit_erlaubt_Ph1, S().Zeit_Ph1, clYellow);
}
void TForm2::Proc_Zeit_erlaubt_Ph2() {
  evaluateTimeField(Ed_Zeit_erlaubt_Ph2, S().Zeit_Ph2, clYellow);
}
void TForm2::Proc_Zeit_erlaubt_Ph3() {
  evaluateTimeField(Ed_Zeit_erlaubt_Ph3, S().Zeit_Ph3, clYellow);
}
void TForm2::Proc_Inkrement_Ph_1() {
  evaluateTimeField(Ed_Inkrement_Ph_1, S().Inkrement_Ph1, clYellow);
}
void TForm2::Proc_Inkrement_Ph_2() {
  evaluateTimeField(Ed_Inkrement_Ph_2, S().Inkrement_Ph2, clYellow);
}
void TForm2::Proc_Inkrement_Ph_3() {
  evaluateTimeField(Ed_Inkrement_Ph_3, S().Inkrement_Ph3, clYellow);
}

void TForm2::Proc_Zeit_pro_Einzelzug_vorgegeben() {
  evaluateTimeField(Ed_Zeit__pro_Einzelzug_vorgegeben, S().Einzelzug_Zeit, clYellow);
}

void TForm2::Proc_Bronstein_Zeit() {
  evaluateTimeField(Ed_Bronstein__Zeitvorgabe, S().Bronstein_Zeit, clYellow);
}

void TForm2::Proc_Sanduhr_Zeit() {
  evaluateTimeField(Ed_Sanduhr__Zeitvorgabe, S().Sanduhr_Zeit, kSanduhrIdle);
  S().Sanduhr_aktiv = S().Sanduhr_Zeit > 0 ? 1 : 0;
}

// The only road from the settings fields into the game state. A field that cannot be converted
// stops the reading there: earlier settings keep their new values and no reset follows.
void TForm2::Alle_Vorgaben_einlesen() {
  Proc_Zeit_pro_Einzelzug_vorgegeben();
  Proc_Bronstein_Zeit();
  Proc_Sanduhr_Zeit();
  S().Zuege_Ph1 = StrToInt(Ed_Zuege__Vorgabe_Ph_1->text());
  S().Zuege_Ph2 = StrToInt(Ed_Zuege_Vorgabe_Ph_2->text());
  S().Zuege_Ph3 = StrToInt(Ed_Zuege_Vorgabe_Ph_3->text());
  Proc_Zeit_erlaubt_Ph1();
  Proc_Zeit_erlaubt_Ph2();
  Proc_Zeit_erlaubt_Ph3();
  Proc_Inkrement_Ph_1();
  Proc_Inkrement_Ph_2();
  Proc_Inkrement_Ph_3();
  Voreinstellungsparameter_zu_Spielbeginn_zeigen_und_zuweisen();
}
