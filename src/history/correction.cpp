// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLineEdit>
#include <QPushButton>

#include "core/convert.h"
#include "core/int32.h"
#include "core/journal_format.h"
#include "core/move_record.h"
#include "core/phase.h"
#include "history/correction_dialog.h"
#include "toolkit/boxes.h"
#include "window/unit_Schach2.h"

namespace {
constexpr std::int32_t kZweiMinuten = 120;
// The largest move number a record holds exactly.
constexpr std::int32_t kHoechsteZugnummer = 99999;
}  // namespace

// K in a pause: the arbiter sets either side's remaining time and the move number. The game stays
// paused; the correction becomes a record of the history of its own, so that a take-back can go
// to the state before it or after it.
void TForm2::Korrektur_in_der_Pause() {
  const Spielstand& s = S();
  if (!options().korrektur || s.Pause_aktiv != 1 || s.Zugnummer <= 0) return;
  QString weiss;
  QString schwarz;
  Sek_Anzeige(s.Rest_weiss, weiss);
  Sek_Anzeige(s.Rest_schwarz, schwarz);
  KorrekturDialog dialog(this, weiss, schwarz, QString::number(s.Zugnummer));
  auto* const w = dialog.Ed_Korrektur_weiss;
  auto* const b = dialog.Ed_Korrektur_schwarz;
  auto* const z = dialog.Ed_Korrektur_Zug;
  connect(dialog.Bt_Korrektur_plus_weiss, &QPushButton::clicked, &dialog,
          [this, w] { addTwoMinutes(w); });
  connect(dialog.Bt_Korrektur_plus_schwarz, &QPushButton::clicked, &dialog,
          [this, b] { addTwoMinutes(b); });
  connect(dialog.Bt_Korrektur_OK, &QPushButton::clicked, &dialog, [this, &dialog, w, b, z] {
    if (applyKorrektur(w, b, z)) dialog.accept();
  });
  dialog.exec();
  // Hand the keyboard back to the clock, also where no window manager does.
  if (isVisible()) activateWindow();
}

// A remaining time is read by the settings fields' evaluator and shown normalised. A text it
// refuses (a number it cannot convert, more than one colon) is answered with its message.
std::optional<std::int32_t> TForm2::korrekturZeit(QLineEdit* edit) {
  QString text = edit->text();
  const bool zuVieleDoppelpunkte = Doppelpunkt_Zeichen(text, u':') > 1;
  std::int32_t seconds = 0;
  try {
    Zeit_Input(text, seconds);
  } catch (const EConvertError& e) {
    ShowErrorReport(e.message());
    return std::nullopt;
  }
  if (zuVieleDoppelpunkte) return std::nullopt;  // the evaluator has said why
  edit->setText(text);
  return seconds;
}

// The move number is read as the move-count settings are, and must be one a record holds.
std::optional<std::int32_t> TForm2::korrekturZug(QLineEdit* edit) {
  std::int32_t zug = 0;
  try {
    zug = StrToInt(edit->text());
  } catch (const EConvertError& e) {
    ShowErrorReport(e.message());
    return std::nullopt;
  }
  if (zug < 1 || zug > kHoechsteZugnummer) {
    ShowMessage(
        QStringLiteral("Die Zugnummer muss zwischen 1 und %1 liegen.").arg(kHoechsteZugnummer));
    return std::nullopt;
  }
  return zug;
}

void TForm2::addTwoMinutes(QLineEdit* edit) {
  if (const auto seconds = korrekturZeit(edit)) {
    QString text;
    Sek_Anzeige(wrapAdd(*seconds, kZweiMinuten), text);
    edit->setText(text);
  }
}

// Takes the corrected values when every field reads; false (nothing changed) where one does not.
bool TForm2::applyKorrektur(QLineEdit* weiss, QLineEdit* schwarz, QLineEdit* zug) {
  const auto restWeiss = korrekturZeit(weiss);
  if (!restWeiss) return false;
  const auto restSchwarz = korrekturZeit(schwarz);
  if (!restSchwarz) return false;
  const auto zugnummer = korrekturZug(zug);
  if (!zugnummer) return false;

  Spielstand& s = S();
  QStringList changes;
  const auto timeChange = [&](const char* side, std::int32_t before, std::int32_t after) {
    if (before == after) return;
    QString from;
    QString to;
    Sek_Anzeige(before, from);
    Sek_Anzeige(after, to);
    changes << QString::fromUtf8(side) + u' ' + from + QStringLiteral(" -> ") + to;
  };
  timeChange("Weiß", s.Rest_weiss, *restWeiss);
  timeChange("Schwarz", s.Rest_schwarz, *restSchwarz);
  if (*zugnummer != s.Zugnummer)
    changes << QStringLiteral("Zug %1 -> %2").arg(s.Zugnummer).arg(*zugnummer);
  if (changes.isEmpty()) return true;

  s.Rest_weiss = *restWeiss;
  s.Rest_schwarz = *restSchwarz;
  // The completed moves of both sides follow the move number, so that they keep their relation.
  const std::int32_t shift = wrapSub(*zugnummer, s.Zugnummer);
  s.Zugnummer = *zugnummer;
  s.Zuege_weiss = wrapAdd(s.Zuege_weiss, shift);
  s.Zuege_schwarz = wrapAdd(s.Zuege_schwarz, shift);
  if (shift != 0 && s.Sanduhr_aktiv == 0)
    s.Spielphase = phaseOfMove(s.Zugnummer, s.Zuege_Ph1, s.Zuege_Ph2, s.Zuege_Ph3, s.Spielphase);
  Zeiten_inString_zur_Laufzeit_Auswerten_Anzeigen();
  showMoveCounters();
  Farbwarnung_anzeigen();

  const QString record = buildRecord(recordOf(s));
  const QString line = QStringLiteral("Korrektur: ") + changes.join(QStringLiteral(", "));
  addToHistory(record, line);
  journalRecord(JournalKind::Korrektur, record, line);
  return true;
}
