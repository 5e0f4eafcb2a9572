// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <cstdio>
#include <utility>

#include "core/convert.h"
#include "core/time_text.h"
#include "options/options_dialog.h"
#include "options/options_file.h"
#include "settings/settings_fields.h"
#include "toolkit/boxes.h"
#include "toolkit/button.h"
#include "toolkit/check_box.h"
#include "toolkit/edit.h"
#include "toolkit/timer.h"
#include "window/unit_Schach2.h"

namespace {
// The carry-over boxes belong to the time control as much as the fields do.
constexpr TCheckBox* TForm2::*kCarryOverBoxes[] = {&TForm2::Chk_Dat_Ph1, &TForm2::Chk_Dat_Ph2};

QString flagText(bool on) {
  return on ? QStringLiteral("true") : QStringLiteral("false");
}

}  // namespace

void TForm2::applyOptions(const Options& o) {
  const QString caption = startCaption(S().Am_Zug);
  const Options before = std::exchange(options_, o);
  renameStartCaption(caption);
  if (o.grosseUhren != before.grosseUhren) grosseUhrenSwitched();
  if (o.toene != before.toene) toeneSwitched();
  if (o.partieSichern != before.partieSichern) partieSichernSwitched();
}

void TForm2::setOption(bool Options::*option, bool on) {
  Options o = options_;
  o.*option = on;
  applyOptions(o);
}

// The options may change while no clock runs, and after a flag, when the game is decided.
bool TForm2::optionsMayChange() const {
  const Spielstand& s = S();
  return !clockRuns() || s.Rest_weiss <= 0 || s.Rest_schwarz <= 0;
}

// OK takes the options into effect at once and writes them; Abbrechen changes nothing.
void TForm2::Optionen_zeigen() {
  if (!optionsMayChange()) return;
  Dlg_Optionen dialog(options_, this);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  if (isVisible()) activateWindow();  // the keyboard back to the clock, as after every box
  if (!accepted) return;
  const Options chosen = dialog.chosen();
  applyOptions(chosen);
  if (!writeOptions(chosen, timeControlTexts())) tellOptionsFileFailure();
}

// Told once a run: the options hold for this run all the same.
void TForm2::tellOptionsFileFailure() {
  if (optionsFileFailureTold_) return;
  optionsFileFailureTold_ = true;
  ShowMessage(QStringLiteral("Die Optionen können nicht gespeichert werden (%1).\r\n"
                             "Sie gelten bis zum Ende des Programms.")
                  .arg(optionsFilePath()));
}

void TForm2::Zeitvorgabe_sichern(bool notice) {
  if (!options_.zeitvorgabeMerken || writeTimeControl(timeControlTexts())) return;
  if (notice)
    tellOptionsFileFailure();
  else
    std::fprintf(stderr, "zugwacht: Die Zeitvorgabe kann nicht gespeichert werden (%s).\n",
                 optionsFilePath().toLocal8Bit().constData());
}

TimeControlTexts TForm2::timeControlTexts() const {
  TimeControlTexts texts;
  for (const SettingsField& field : kSettingsFields) {
    const TEdit* edit = this->*field.edit;
    texts.append({edit->objectName(), edit->text()});
  }
  for (TCheckBox* TForm2::*box : kCarryOverBoxes)
    texts.append({(this->*box)->objectName(), flagText((this->*box)->isChecked())});
  return texts;
}

void TForm2::Zeitvorgabe_einsetzen(const TimeControlTexts& texts) {
  for (const auto& [name, text] : texts) {
    for (int i = 0; i < kSettingsFieldCount; ++i)
      if ((this->*kSettingsFields[std::size_t(i)].edit)->objectName() == name)
        takeStoredText(i, text);
    for (TCheckBox* TForm2::*box : kCarryOverBoxes)
      if ((this->*box)->objectName() == name && (text == flagText(true) || text == flagText(false)))
        (this->*box)->setChecked(text == flagText(true));
  }
}

// A stored text goes through the field's own evaluation, as a typed one does when the field is
// left. A text it refuses leaves the field as it was; so does one with more than one colon,
// which the evaluation answers with a message box instead of a time.
bool TForm2::takeStoredText(int i, const QString& text) {
  TEdit* const edit = this->*kSettingsFields[std::size_t(i)].edit;
  if (text.size() > edit->maxLength() || countChar(text, u':') > 1) return false;
  const QString before = edit->text();
  edit->setText(text);
  try {
    readSettingsField(i);
    return true;
  } catch (const EConvertError&) {
    edit->setText(before);
    return false;
  }
}
